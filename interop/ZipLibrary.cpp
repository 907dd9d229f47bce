#include "interop/ZipLibrary.h"

#include "interop/Formats.h"
#include "platform/core/LoadedLibrary.h"

namespace tarnwick::interop {

const TZipLibrary& ZipLibrary() {
  // The library of Debian's libzip4 package, the one the headers come with.
  static const std::optional<TZipLibrary> library =
      LoadLibrarySymbols<TZipLibrary>(QStringLiteral("zip"), 4, [](TZipLibrary& out, auto resolve) {
#define TARNWICK_ZIP_RESOLVE(AName) resolve(#AName, out.AName);
        TARNWICK_ZIP_FUNCTIONS(TARNWICK_ZIP_RESOLVE)
#undef TARNWICK_ZIP_RESOLVE
      });
  if (!library) throw EImportError(QStringLiteral("the zip library (libzip) cannot be loaded"));
  return *library;
}

}  // namespace tarnwick::interop
