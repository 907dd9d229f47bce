#pragma once
// Other editors' files are XML from anywhere. A reader takes its tokens through this check:
// a document type that declares entities is refused before any of them can be used (a few
// lines of nested entities can stand for gigabytes of text), as are references to entities
// and malformed XML.
#include <QString>
#include <QXmlStreamReader>

namespace tarnwick::interop {

// Why the token just read is refused, or an empty string when it may be read.
inline QString RefusedToken(const QXmlStreamReader& AXml, QXmlStreamReader::TokenType AToken) {
  if (AToken == QXmlStreamReader::DTD && !AXml.entityDeclarations().isEmpty())
    return QStringLiteral("the document declares XML entities, which are not accepted");
  if (AToken == QXmlStreamReader::EntityReference) return QStringLiteral("unknown entity &%1;").arg(AXml.name());
  if (AXml.hasError()) return AXml.errorString();
  return {};
}

}  // namespace tarnwick::interop
