/*
 * Finds the draw.io diagram XML inside a file that is plain XML, a PNG picture with an mxfile text
 * chunk, or an SVG picture with it in the root's content attribute. SniffDrawio classifies a file
 * from its start without decoding; UnwrapDrawio applies the same tests and returns the XML bytes.
 * DecodePageText then expands each page stored compressed. Every failure raises EImportError.
 */
#include "interop/drawio/DrawioContainer.h"

#include <QXmlStreamReader>
#include <cctype>
#include <cstring>

#include "interop/Formats.h"
#include "interop/Inflate.h"

namespace tarnwick::interop::drawio {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr int kPngSignatureSize = 8;

bool IsPng(const QByteArray& AData) {
  return AData.size() >= kPngSignatureSize && std::memcmp(AData.constData(), kPngSignature, kPngSignatureSize) == 0;
}

// The first bytes without a byte order mark and leading white space.
QByteArray Head(const QByteArray& AData, int ASize) {
  // Skips a UTF-8 byte order mark and then white space, so a file starting with a mark, a line
  // break and "<mxfile" still starts with '<' here.
  int start = AData.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (start < AData.size() && std::isspace(static_cast<unsigned char>(AData[start]))) ++start;
  return AData.mid(start, ASize);
}

quint32 BigEndian32(const char* P) {
  const auto* b = reinterpret_cast<const unsigned char*>(P);
  return quint32(b[0]) << 24 | quint32(b[1]) << 16 | quint32(b[2]) << 8 | quint32(b[3]);
}

// The mxfile text chunk of a PNG picture, decoded. Chunks after the first image data are
// not looked at: the diagram is written before it.
QByteArray FromPng(const QByteArray& AData) {
  qint64 at = kPngSignatureSize;
  // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte CRC, hence 12
  // bytes beyond the data.
  while (at + 12 <= AData.size()) {
    const quint32 length = BigEndian32(AData.constData() + at);
    const QByteArray type = AData.mid(at + 4, 4);
    if (length > quint32(AData.size()) || at + 12 + qint64(length) > AData.size())
      throw EImportError(QStringLiteral("the PNG picture is truncated (a %1 chunk runs past the end of the file)")
                             .arg(QString::fromLatin1(type)));
    const QByteArray body = AData.mid(at + 8, length);
    if (type == "IDAT" || type == "IEND") break;
    // Text chunks hold a keyword, a NUL and then the text; the chunk is taken only when the
    // keyword is exactly mxfile.
    const int nul = body.indexOf('\0');
    if ((type == "tEXt" || type == "zTXt") && nul >= 0 && body.left(nul) == "mxfile") {
      QByteArray text = body.mid(nul + 1);
      if (type == "zTXt") {
        // One byte of compression method (0, deflate), then zlib data.
        if (text.isEmpty() || text[0] != '\0')
          throw EImportError(QStringLiteral("the PNG picture's diagram chunk uses an unknown compression"));
        text = Inflate(text.mid(1), dwZlib, kMaxInflatedBytes);
      }
      // The chunk text is percent-encoded XML, so %3C becomes '<'.
      return QByteArray::fromPercentEncoding(text);
    }
    at += 12 + qint64(length);
  }
  throw EImportError(QStringLiteral("the PNG picture holds no draw.io diagram (no mxfile text chunk)"));
}

// The content attribute of an SVG picture's root element.
QByteArray FromSvg(const QByteArray& AData) {
  QXmlStreamReader xml(AData);
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.tokenType() == QXmlStreamReader::DTD)
      RejectEntityDeclarations(int(xml.entityDeclarations().size()), xml.lineNumber());
    if (xml.tokenType() == QXmlStreamReader::StartElement) {
      // Only the first element is looked at: it must be svg with a non-blank content attribute, or
      // the file is refused.
      const QString content = xml.attributes().value(QLatin1String("content")).toString();
      if (xml.name() != QLatin1String("svg") || content.trimmed().isEmpty())
        throw EImportError(QStringLiteral("the SVG picture holds no draw.io diagram (no content attribute)"));
      const QString trimmed = content.trimmed();
      // Some writers percent-encode the attribute as well.
      if (trimmed.startsWith(QLatin1String("%3C"), Qt::CaseInsensitive))
        return QByteArray::fromPercentEncoding(trimmed.toLatin1());
      // The XML reader has already turned &lt; into '<', so plain content needs only encoding back
      // to UTF-8.
      return trimmed.toUtf8();
    }
  }
  throw EImportError(QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString()));
}

}  // namespace

TDrawioContainer SniffDrawio(const QByteArray& AData) {
  // A type tag followed directly by the keyword is how a text chunk named mxfile looks in the raw
  // bytes; the whole file is searched, not just its head.
  if (IsPng(AData)) return AData.contains("tEXtmxfile") || AData.contains("zTXtmxfile") ? dcPng : dcNone;
  const QByteArray head = Head(AData, 4096);
  if (!head.startsWith('<')) return dcNone;
  if (head.contains("<mxfile") || head.contains("<mxGraphModel")) {
    // An SVG whose content attribute holds the diagram mentions mxfile escaped, not as a tag.
    return dcXml;
  }
  if (head.contains("<svg") && (head.contains("content=\"&lt;mxfile") || head.contains("content=\"%3Cmxfile") ||
                                head.contains("content=\"&lt;mxGraphModel")))
    return dcSvg;
  return dcNone;
}

QByteArray UnwrapDrawio(const QByteArray& AData) {
  if (IsPng(AData)) return FromPng(AData);
  const QByteArray head = Head(AData, 4096);
  // An SVG that also holds a raw mxfile or mxGraphModel tag is handed back unchanged as XML, as is
  // anything else that is not a picture.
  if (head.contains("<svg") && !head.contains("<mxfile") && !head.contains("<mxGraphModel")) return FromSvg(AData);
  return AData;
}

QByteArray DecodePageText(const QString& AText) {
  const QString text = AText.trimmed();
  // A page whose text already starts with '<' is uncompressed XML; otherwise it is base64 of raw
  // deflate data holding percent-encoded XML.
  if (text.startsWith(QLatin1Char('<'))) return text.toUtf8();
  QByteArray base64 = text.toLatin1();
  // Line breaks and spaces are dropped before the strict decode, which would otherwise reject
  // them.
  base64.replace('\n', QByteArray()).replace('\r', QByteArray()).replace(' ', QByteArray());
  const auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded) throw EImportError(QStringLiteral("the compressed page is not valid base64"));
  const QByteArray inflated = Inflate(*decoded, dwRaw, kMaxInflatedBytes);
  const QByteArray xml = QByteArray::fromPercentEncoding(inflated);
  if (!xml.trimmed().startsWith('<'))
    throw EImportError(QStringLiteral("the compressed page does not hold a diagram"));
  return xml;
}

void RejectEntityDeclarations(int ADeclarationCount, qint64 ALine) {
  if (ADeclarationCount > 0)
    throw EImportError(
        QStringLiteral("line %1: the document declares XML entities, which are not accepted").arg(ALine));
}

}  // namespace tarnwick::interop::drawio
