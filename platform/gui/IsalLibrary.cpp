#include "platform/gui/IsalLibrary.h"

#include <QLibrary>
#include <optional>

namespace tarnwick {

namespace {

std::optional<TIsalLibrary> Load() {
  // The library of Debian's libisal2 package, the one the headers come with.
  QLibrary library(QStringLiteral("isal"), 2);
  if (!library.load()) return std::nullopt;
  TIsalLibrary out;
  bool complete = true;
#define TARNWICK_ISAL_RESOLVE(AName)                                          \
  out.AName = reinterpret_cast<decltype(out.AName)>(library.resolve(#AName)); \
  complete = complete && out.AName;
  TARNWICK_ISAL_FUNCTIONS(TARNWICK_ISAL_RESOLVE)
#undef TARNWICK_ISAL_RESOLVE
  // Stays loaded: QLibrary unloads only when asked to.
  if (!complete) return std::nullopt;
  return out;
}

}  // namespace

const TIsalLibrary* IsalLibrary() {
  static const std::optional<TIsalLibrary> library = Load();
  return library ? &*library : nullptr;
}

}  // namespace tarnwick
