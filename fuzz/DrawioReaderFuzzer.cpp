// Feeds arbitrary bytes to the draw.io reader, as a file that claims to be one: every
// container, page decoder, XML and style parser and the mapping to blocks and lines.
#include "fuzz/ImportFuzzing.h"

using namespace tarnwick;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  fuzz::StartImportFuzzing(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const interop::TFileFormat& format = fuzz::FormatNamed("draw.io");
  // The first page and the second, so multi-page inputs reach a page after another.
  fuzz::FuzzImport(data, size, format, QStringLiteral("fuzz.drawio"), 2);
  return 0;
}
