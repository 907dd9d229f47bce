#include "interop/ZipLibrary.h"

#include <QLibrary>
#include <optional>

#include "interop/Formats.h"

namespace tarnwick::interop {

namespace {

std::optional<TZipLibrary> Load() {
  // The library of Debian's libzip4 package, the one the headers come with.
  QLibrary library(QStringLiteral("zip"), 4);
  if (!library.load()) return std::nullopt;
  TZipLibrary out;
  bool complete = true;
#define TARNWICK_ZIP_RESOLVE(AName)                                           \
  out.AName = reinterpret_cast<decltype(out.AName)>(library.resolve(#AName)); \
  complete = complete && out.AName;
  TARNWICK_ZIP_FUNCTIONS(TARNWICK_ZIP_RESOLVE)
#undef TARNWICK_ZIP_RESOLVE
  // Stays loaded: QLibrary unloads only when asked to.
  if (!complete) return std::nullopt;
  return out;
}

}  // namespace

const TZipLibrary& ZipLibrary() {
  static const std::optional<TZipLibrary> library = Load();
  if (!library) throw EImportError(QStringLiteral("the zip library (libzip) cannot be loaded"));
  return *library;
}

}  // namespace tarnwick::interop
