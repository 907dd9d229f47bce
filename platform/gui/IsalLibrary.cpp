#include "platform/gui/IsalLibrary.h"

#include "platform/core/LoadedLibrary.h"

namespace tarnwick {

const TIsalLibrary* IsalLibrary() {
  // The library of Debian's libisal2 package, the one the headers come with.
  static const std::optional<TIsalLibrary> library =
      LoadLibrarySymbols<TIsalLibrary>(QStringLiteral("isal"), 2, [](TIsalLibrary& out, auto resolve) {
#define TARNWICK_ISAL_RESOLVE(AName) resolve(#AName, out.AName);
        TARNWICK_ISAL_FUNCTIONS(TARNWICK_ISAL_RESOLVE)
#undef TARNWICK_ISAL_RESOLVE
      });
  return library ? &*library : nullptr;
}

}  // namespace tarnwick
