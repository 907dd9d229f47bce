// Feeds arbitrary bytes to the Dia reader, as a file that claims to be one: the gzip
// wrapper, the XML reader, the typed values and the mapping to blocks and lines.
#include "fuzz/ImportFuzzing.h"

using namespace tarnwick;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::StartImportFuzzing(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const interop::TFileFormat& format = fuzz::FormatNamed("Dia");
  fuzz::FuzzImport(data, size, format, QStringLiteral("fuzz.dia"), 1);
  return 0;
}
