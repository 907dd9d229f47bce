#pragma once
// The containers a draw.io diagram travels in, and its compressed pages. A diagram is an
// mxfile XML document; it is stored as it stands (.drawio, .xml), as the content attribute
// of an SVG picture's root element (.drawio.svg), or percent-encoded in a text chunk of a
// PNG picture (.drawio.png). Inside, each page is either XML or text: base64 of raw
// deflate of the percent-encoded page XML.
#include <QByteArray>
#include <QString>

namespace tarnwick::interop::drawio {

enum TDrawioContainer { dcNone, dcXml, dcSvg, dcPng };

// Which container the bytes look like, from their first bytes; dcNone when they do not
// hold a draw.io diagram at all (an SVG or PNG without one is still dcNone).
TDrawioContainer SniffDrawio(const QByteArray& AData);

// The mxfile (or bare mxGraphModel) XML inside any container. Raises EImportError when
// the container is damaged or holds no diagram.
QByteArray UnwrapDrawio(const QByteArray& AData);

// The XML of a page stored as text: plain XML as it stands, else base64, raw deflate
// and percent-encoding undone. Raises EImportError on any damage and when the page
// inflates past the import limit.
QByteArray DecodePageText(const QString& AText);

// Rejects an XML document that declares entities: expanded, a few lines of them can
// stand for gigabytes of text. Called on the DTD token of a stream reader.
void RejectEntityDeclarations(int ADeclarationCount, qint64 ALine);

}  // namespace tarnwick::interop::drawio
