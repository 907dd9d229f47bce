#include "interop/dia/DiaDocument.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>

#include "interop/Formats.h"
#include "interop/GuardedXml.h"
#include "interop/Inflate.h"

namespace tarnwick::interop::dia {

namespace {

constexpr QLatin1String kNamespace("http://www.lysator.liu.se/~alla/dia/");

class TDocumentReader {
 public:
  explicit TDocumentReader(const QByteArray& AXml) : FXml(AXml) {}

  [[noreturn]] void Fail(const QString& AWhat) const {
    throw EImportError(QStringLiteral("line %1: %2").arg(FXml.lineNumber()).arg(AWhat));
  }

  // The next token. A document type that declares entities is refused before any of
  // them can be used: a few lines of nested entities can stand for gigabytes of text.
  QXmlStreamReader::TokenType Next() {
    const auto token = FXml.readNext();
    if (const QString refused = RefusedToken(FXml, token); !refused.isEmpty()) Fail(refused);
    if (token == QXmlStreamReader::EndDocument) Fail(QStringLiteral("the document ends too early"));
    return token;
  }

  void SkipElement() {
    for (int depth = 1; depth > 0;) {
      const auto t = Next();
      if (t == QXmlStreamReader::StartElement) ++depth;
      if (t == QXmlStreamReader::EndElement) --depth;
    }
  }

  TDiaDocument Read() {
    for (;;) {
      const auto t = FXml.readNext();
      if (t == QXmlStreamReader::DTD && !FXml.entityDeclarations().isEmpty())
        Fail(QStringLiteral("the document declares XML entities, which are not accepted"));
      if (FXml.hasError()) Fail(FXml.errorString());
      if (t == QXmlStreamReader::StartElement) break;
      if (FXml.atEnd()) Fail(QStringLiteral("the file holds no diagram"));
    }
    if (FXml.name() != QLatin1String("diagram") ||
        (FXml.namespaceUri() != kNamespace && FXml.qualifiedName() != QLatin1String("dia:diagram")))
      Fail(QStringLiteral("<%1> is not a Dia diagram (expected <dia:diagram>)").arg(FXml.qualifiedName()));
    for (int depth = 1; depth > 0;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndElement) {
        --depth;
        continue;
      }
      if (t != QXmlStreamReader::StartElement) continue;
      if (FXml.name() == QLatin1String("layer"))
        ReadLayer();
      else
        SkipElement();
    }
    return std::move(FDoc);
  }

 private:
  void Count() {
    if (++FItems > kMaxItems) Fail(QStringLiteral("the diagram has more than %1 values").arg(kMaxItems));
  }

  void ReadLayer() {
    const QXmlStreamAttributes a = FXml.attributes();
    TDiaLayer layer;
    layer.Name = a.value(QLatin1String("name")).toString();
    layer.Visible = a.value(QLatin1String("visible")) != QLatin1String("false");
    FDoc.Layers.push_back(layer);
    ReadChildren(int(FDoc.Layers.size()) - 1, -1, 0);
  }

  // The objects and groups inside a layer or a group, up to its end tag.
  void ReadChildren(int ALayer, int AGroup, int ADepth) {
    if (ADepth > kMaxDepth) Fail(QStringLiteral("groups are nested more than %1 deep").arg(kMaxDepth));
    for (;;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndElement) return;
      if (t != QXmlStreamReader::StartElement) continue;
      if (FXml.name() == QLatin1String("object")) {
        ReadObject(ALayer, AGroup);
      } else if (FXml.name() == QLatin1String("group")) {
        if (FDoc.GroupParents.size() >= size_t(kMaxObjects))
          Fail(QStringLiteral("the diagram has more than %1 groups").arg(kMaxObjects));
        FDoc.GroupParents.push_back(AGroup);
        ReadChildren(ALayer, int(FDoc.GroupParents.size()) - 1, ADepth + 1);
      } else {
        SkipElement();
      }
    }
  }

  void ReadObject(int ALayer, int AGroup) {
    if (FDoc.Objects.size() >= size_t(kMaxObjects))
      Fail(QStringLiteral("the diagram has more than %1 objects").arg(kMaxObjects));
    const QXmlStreamAttributes a = FXml.attributes();
    TDiaObject object;
    object.Line = FXml.lineNumber();
    object.Type = a.value(QLatin1String("type")).toString();
    object.Id = a.value(QLatin1String("id")).toString();
    object.Layer = ALayer;
    object.Group = AGroup;
    for (;;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndElement) break;
      if (t != QXmlStreamReader::StartElement) continue;
      if (FXml.name() == QLatin1String("attribute")) {
        object.Attributes.push_back(ReadAttribute(0));
      } else if (FXml.name() == QLatin1String("connections")) {
        ReadConnections(object);
      } else {
        SkipElement();
      }
    }
    FDoc.Objects.push_back(std::move(object));
  }

  void ReadConnections(TDiaObject& AObject) {
    for (;;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndElement) return;
      if (t != QXmlStreamReader::StartElement) continue;
      if (FXml.name() == QLatin1String("connection")) {
        if (AObject.Connections.size() >= size_t(kMaxValues))
          Fail(QStringLiteral("an object has more than %1 connections").arg(kMaxValues));
        const QXmlStreamAttributes a = FXml.attributes();
        TDiaConnection c;
        bool okHandle = false, okPoint = false;
        c.Handle = a.value(QLatin1String("handle")).toInt(&okHandle);
        c.Point = a.value(QLatin1String("connection")).toInt(&okPoint);
        c.To = a.value(QLatin1String("to")).toString();
        if (!okHandle || !okPoint || c.Handle < 0 || c.Point < 0)
          Fail(QStringLiteral("a connection with handle \"%1\" and point \"%2\" is not readable")
                   .arg(a.value(QLatin1String("handle")).left(20))
                   .arg(a.value(QLatin1String("connection")).left(20)));
        Count();
        AObject.Connections.push_back(c);
      }
      SkipElement();
    }
  }

  // At <dia:attribute>: its values up to the end tag.
  TDiaAttribute ReadAttribute(int ADepth) {
    if (ADepth > kMaxDepth) Fail(QStringLiteral("values are nested more than %1 deep").arg(kMaxDepth));
    Count();
    TDiaAttribute attribute;
    attribute.Name = FXml.attributes().value(QLatin1String("name")).toString();
    for (;;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndElement) return attribute;
      if (t != QXmlStreamReader::StartElement) continue;
      if (attribute.Values.size() >= size_t(kMaxValues))
        Fail(QStringLiteral("the attribute \"%1\" has more than %2 values")
                 .arg(attribute.Name.left(40))
                 .arg(kMaxValues));
      attribute.Values.push_back(ReadValue(ADepth));
    }
  }

  // At a value element: its kind and content up to its end tag.
  TDiaValue ReadValue(int ADepth) {
    Count();
    TDiaValue value;
    value.Kind = FXml.name().toString();
    const QXmlStreamAttributes a = FXml.attributes();
    if (value.Kind == QLatin1String("string") || value.Kind == QLatin1String("data")) {
      // Text only; an element inside a string is damage of no consequence and is dropped.
      for (int depth = 1; depth > 0;) {
        const auto t = Next();
        if (t == QXmlStreamReader::StartElement) ++depth;
        if (t == QXmlStreamReader::EndElement) --depth;
        if (t == QXmlStreamReader::Characters && depth == 1) {
          if (value.Val.size() + FXml.text().size() > kMaxImportFileBytes) Fail(QStringLiteral("a text is too long"));
          value.Val += FXml.text();
        }
      }
      return value;
    }
    if (value.Kind == QLatin1String("font")) {
      value.Val = a.value(QLatin1String("family")).toString();
      value.FontStyle = a.value(QLatin1String("style")).toInt();
      value.FontName = a.value(QLatin1String("name")).toString();
    } else {
      value.Val = a.value(QLatin1String("val")).toString();
    }
    value.CompositeType = a.value(QLatin1String("type")).toString();
    for (;;) {
      const auto t = Next();
      if (t == QXmlStreamReader::EndElement) return value;
      if (t != QXmlStreamReader::StartElement) continue;
      if (value.Kind == QLatin1String("composite") && FXml.name() == QLatin1String("attribute")) {
        if (value.Attributes.size() >= size_t(kMaxValues))
          Fail(QStringLiteral("a composite value has more than %1 members").arg(kMaxValues));
        value.Attributes.push_back(ReadAttribute(ADepth + 1));
      } else {
        SkipElement();
      }
    }
  }

  QXmlStreamReader FXml;
  TDiaDocument FDoc;
  int FItems = 0;
};

}  // namespace

bool IsGzip(const QByteArray& AData) {
  return AData.size() >= 2 && static_cast<unsigned char>(AData[0]) == 0x1f &&
         static_cast<unsigned char>(AData[1]) == 0x8b;
}

TDiaDocument ReadDiaDocument(const QByteArray& AData) {
  if (AData.size() > kMaxImportFileBytes)
    throw EImportError(QStringLiteral("the file is larger than %1 MB").arg(kMaxImportFileBytes >> 20));
  const QByteArray xml = IsGzip(AData) ? Inflate(AData, dwGzip, kMaxInflatedBytes) : AData;
  if (std::all_of(xml.begin(), xml.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }))
    throw EImportError(QStringLiteral("the file is empty"));
  return TDocumentReader(xml).Read();
}

}  // namespace tarnwick::interop::dia
