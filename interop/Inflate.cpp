#include "interop/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "interop/Formats.h"

namespace tarnwick::interop {

QByteArray Inflate(const QByteArray& AData, TDeflateWrapper AWrapper, qint64 ALimit) {
  z_stream z{};
  const int windowBits = AWrapper == dwRaw ? -15 : AWrapper == dwGzip ? 16 + 15 : 15;
  if (inflateInit2(&z, windowBits) != Z_OK) throw EImportError(QStringLiteral("cannot start decompressing"));
  struct TEnd {
    z_stream* Z;
    ~TEnd() { inflateEnd(Z); }
  } end{&z};

  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AData.constData()));
  z.avail_in = static_cast<uInt>(std::min<qint64>(AData.size(), UINT_MAX));
  QByteArray out;
  // Most pages grow four to ten times; start there and double, up to the limit.
  qint64 capacity = std::clamp<qint64>(qint64(AData.size()) * 4, 4096, ALimit + 1);
  out.resize(capacity);
  qint64 produced = 0;
  for (;;) {
    if (produced == capacity) {
      if (capacity > ALimit) break;
      capacity = std::min(capacity * 2, ALimit + 1);
      out.resize(capacity);
    }
    z.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
    z.avail_out = static_cast<uInt>(std::min<qint64>(capacity - produced, UINT_MAX));
    const uInt before = z.avail_out;
    const int rc = inflate(&z, Z_NO_FLUSH);
    produced += before - z.avail_out;
    if (produced > ALimit) break;
    if (rc == Z_STREAM_END) {
      out.resize(produced);
      return out;
    }
    if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR)
      throw EImportError(QStringLiteral("the compressed data is damaged"));
    // No input left and no end mark: the data was cut short.
    if (rc == Z_BUF_ERROR || (z.avail_in == 0 && z.avail_out != 0))
      throw EImportError(QStringLiteral("the compressed data is truncated"));
  }
  throw EImportError(QStringLiteral("the compressed data inflates past %1 MB").arg(ALimit >> 20));
}

}  // namespace tarnwick::interop
