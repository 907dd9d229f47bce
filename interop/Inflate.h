#pragma once
// Decompression with a ceiling: a few kilobytes of deflate data can stand for gigabytes,
// so every decompression of file content stops at a limit instead of allocating it.
#include <QByteArray>

namespace tarnwick::interop {

enum TDeflateWrapper { dwRaw, dwZlib, dwGzip };

// Inflates AData. Raises EImportError when the data is damaged or truncated, or when the
// result would grow past ALimit bytes.
QByteArray Inflate(const QByteArray& AData, TDeflateWrapper AWrapper, qint64 ALimit);

}  // namespace tarnwick::interop
