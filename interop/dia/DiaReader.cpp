#include "interop/dia/DiaReader.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "interop/dia/DiaDocument.h"
#include "interop/dia/DiaMapper.h"

namespace tarnwick::interop::dia {

namespace {

constexpr int kHeadBytes = 4096;

// The first few kilobytes of gzip data, as far as they can be inflated: enough to see
// whether a file is a Dia diagram without inflating all of it.
QByteArray InflatedHead(const QByteArray& AData) {
  z_stream z{};
  if (inflateInit2(&z, 16 + 15) != Z_OK) return {};
  QByteArray out(kHeadBytes, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AData.constData()));
  z.avail_in = static_cast<uInt>(std::min<qint64>(AData.size(), UINT_MAX));
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = kHeadBytes;
  inflate(&z, Z_SYNC_FLUSH);
  out.resize(kHeadBytes - int(z.avail_out));
  inflateEnd(&z);
  return out;
}

bool LooksLikeDia(const QByteArray& AHead) {
  return AHead.contains("<dia:diagram") || AHead.contains("http://www.lysator.liu.se/~alla/dia/");
}

}  // namespace

int TDiaReader::Confidence(const QByteArray& AData, const QString& AFileName) const {
  const bool named = AFileName.endsWith(QLatin1String(".dia"), Qt::CaseInsensitive);
  const QByteArray head = IsGzip(AData) ? InflatedHead(AData) : AData.left(kHeadBytes);
  if (LooksLikeDia(head)) return 90 + (named ? 1 : 0);
  // Compressed data named as a diagram whose start cannot be read is still given to this
  // reader, so that the user hears what is wrong with it rather than that it is unknown.
  if (IsGzip(AData) && named) return 10;
  return 0;
}

TImportDocument TDiaReader::Read(const QByteArray& AData, const TImportOptions& AOptions,
                                 TImportReport& AReport) const {
  if (AOptions.Page != 0)
    throw EImportError(QStringLiteral("the file has 1 page; there is no page %1").arg(AOptions.Page + 1));
  const TDiaDocument document = ReadDiaDocument(AData);
  AReport.PageNames = QStringList{QString()};
  AReport.Page = 0;
  return MapDiaDocument(document, AReport);
}

}  // namespace tarnwick::interop::dia
