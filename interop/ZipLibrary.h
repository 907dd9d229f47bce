#pragma once
// libzip, loaded when the first zip package is opened rather than linked: a program then
// starts without it and the cryptography library it brings along (together about 1.5 MB
// mapped), which only office-style packages such as Visio's need.
#include <zip.h>

namespace tarnwick::interop {

// The libzip functions the zip packages call.
#define TARNWICK_ZIP_FUNCTIONS(X)                                                                                 \
  X(zip_discard) X(zip_error_code_zip) X(zip_error_fini) X(zip_error_init) X(zip_error_init_with_code)            \
  X(zip_error_strerror) X(zip_fclose) X(zip_file_get_error) X(zip_fopen_index) X(zip_fread) X(zip_get_error)      \
  X(zip_get_name) X(zip_get_num_entries) X(zip_name_locate) X(zip_open_from_source) X(zip_source_buffer_create) \
  X(zip_source_free) X(zip_stat_index)

// Each function under its own name: ZipLibrary().zip_fread(...).
struct TZipLibrary {
#define TARNWICK_ZIP_MEMBER(AName) decltype(&::AName) AName = nullptr;
  TARNWICK_ZIP_FUNCTIONS(TARNWICK_ZIP_MEMBER)
#undef TARNWICK_ZIP_MEMBER
};

// Loads libzip the first time; raises EImportError when it is missing or lacks a function.
const TZipLibrary& ZipLibrary();

}  // namespace tarnwick::interop
