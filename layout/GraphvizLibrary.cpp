#include "layout/GraphvizLibrary.h"

#include "platform/core/Exception.h"
#include "platform/core/LoadedLibrary.h"

namespace tarnwick {

const TGraphvizLibrary& GraphvizLibrary() {
  // The layout library of Debian's libgvc6 package, the one the headers come with; it
  // brings the graph library along.
  static const std::optional<TGraphvizLibrary> library =
      LoadLibrarySymbols<TGraphvizLibrary>(QStringLiteral("gvc"), 6, [](TGraphvizLibrary& out, auto resolve) {
#define TARNWICK_GRAPHVIZ_RESOLVE(AName) resolve(#AName, out.AName);
        TARNWICK_GRAPHVIZ_FUNCTIONS(TARNWICK_GRAPHVIZ_RESOLVE)
        TARNWICK_GRAPHVIZ_RESOLVE(Agdirected)
#undef TARNWICK_GRAPHVIZ_RESOLVE
      });
  if (!library) throw Exception("The layout library (Graphviz) cannot be loaded.");
  return *library;
}

}  // namespace tarnwick
