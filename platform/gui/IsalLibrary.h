#pragma once
// Intel's storage acceleration library (igzip), loaded the first time a PNG is compressed
// rather than linked: it deflates a drawing's filtered rows several times faster than zlib
// at zlib's fast levels, with files as small, but a program that never exports an image
// should not map it at start-up.
#include <isa-l/igzip_lib.h>

namespace tarnwick {

// The igzip functions the compressor calls.
#define TARNWICK_ISAL_FUNCTIONS(X) X(isal_deflate_init) X(isal_deflate_reset) X(isal_deflate) X(isal_adler32)

// Each function under its own name: IsalLibrary()->isal_deflate(...).
struct TIsalLibrary {
#define TARNWICK_ISAL_MEMBER(AName) decltype(&::AName) AName = nullptr;
  TARNWICK_ISAL_FUNCTIONS(TARNWICK_ISAL_MEMBER)
#undef TARNWICK_ISAL_MEMBER
};

// Loads igzip the first time (thread-safe); null when it is missing or lacks a function,
// and the caller compresses with zlib instead.
const TIsalLibrary* IsalLibrary();

}  // namespace tarnwick
