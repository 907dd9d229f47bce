#pragma once
// The Dia tests' way in: the Dia format of the registry, imports into the fixture's
// diagram, and gzip as Dia saves its files.
#include <zlib.h>

#include "InteropFixture.h"

namespace tarnwick::test {

struct TDiaFixture : TInteropFixture {
  static const interop::TFileFormat& Dia() {
    for (const interop::TFileFormat& f : interop::ImportFormats())
      if (QLatin1String(f.ShortName) == QLatin1String("Dia")) return f;
    throw Exception(QStringLiteral("no Dia format registered"));
  }

  interop::TImportReport ImportDia(const QByteArray& AData) { return interop::ImportDocument(*Diagram, Dia(), AData); }

  // ABytes gzip-compressed; AZeros zero bytes are added after them, fed in pieces so
  // that a file standing for hundreds of megabytes is made without holding them.
  static QByteArray Gzip(const QByteArray& ABytes, qint64 AZeros = 0) {
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, 16 + 15, 9, Z_DEFAULT_STRATEGY);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray out(1 << 20, '\0'), packed;
    const auto feed = [&](const char* AData, qint64 ASize, int AFlush) {
      z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AData));
      z.avail_in = uInt(ASize);
      do {
        z.next_out = reinterpret_cast<Bytef*>(out.data());
        z.avail_out = uInt(out.size());
        deflate(&z, AFlush);
        packed.append(out.constData(), out.size() - z.avail_out);
      } while (z.avail_out == 0);
    };
    feed(ABytes.constData(), ABytes.size(), Z_NO_FLUSH);
    for (qint64 left = AZeros; left > 0; left -= zeros.size())
      feed(zeros.constData(), std::min<qint64>(left, zeros.size()), Z_NO_FLUSH);
    feed(nullptr, 0, Z_FINISH);
    deflateEnd(&z);
    return packed;
  }
};

}  // namespace tarnwick::test
