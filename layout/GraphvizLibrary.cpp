#include "layout/GraphvizLibrary.h"

#include <QLibrary>
#include <optional>

#include "platform/core/Exception.h"

namespace tarnwick {

namespace {

std::optional<TGraphvizLibrary> Load() {
  // The layout library of Debian's libgvc6 package, the one the headers come with; it
  // brings the graph library along.
  QLibrary library(QStringLiteral("gvc"), 6);
  if (!library.load()) return std::nullopt;
  TGraphvizLibrary out;
  bool complete = true;
#define TARNWICK_GRAPHVIZ_RESOLVE(AName)                                      \
  out.AName = reinterpret_cast<decltype(out.AName)>(library.resolve(#AName)); \
  complete = complete && out.AName;
  TARNWICK_GRAPHVIZ_FUNCTIONS(TARNWICK_GRAPHVIZ_RESOLVE)
  TARNWICK_GRAPHVIZ_RESOLVE(Agdirected)
#undef TARNWICK_GRAPHVIZ_RESOLVE
  // Stays loaded: QLibrary unloads only when asked to.
  if (!complete) return std::nullopt;
  return out;
}

}  // namespace

const TGraphvizLibrary& GraphvizLibrary() {
  static const std::optional<TGraphvizLibrary> library = Load();
  if (!library) throw Exception("The layout library (Graphviz) cannot be loaded.");
  return *library;
}

}  // namespace tarnwick
