#pragma once
// A Dia document as the file states it: layers of objects and groups, each object with its
// type, id, typed attributes and connections, nothing interpreted yet. Reading stops at
// the first damage with the line it is on; every count is bounded.
#include <QByteArray>
#include <QString>
#include <vector>

namespace tarnwick::interop::dia {

// One typed value: <dia:real val=…/>, <dia:point val=…/>, <dia:string>#…#</dia:string>,
// <dia:font family=… style=… name=…/>, <dia:composite type=…>…</dia:composite>, …
struct TDiaAttribute;
struct TDiaValue {
  QString Kind;  // the element's local name: "real", "point", "string", "composite", ...
  QString Val;   // the val attribute, a string's text, a font's family, binary data's text
  int FontStyle = 0;
  QString FontName;
  std::vector<TDiaAttribute> Attributes;  // a composite's members
  QString CompositeType;
};

struct TDiaAttribute {
  QString Name;
  std::vector<TDiaValue> Values;
};

struct TDiaConnection {
  int Handle = 0;
  QString To;
  int Point = 0;
};

struct TDiaObject {
  QString Type, Id;
  std::vector<TDiaAttribute> Attributes;
  std::vector<TDiaConnection> Connections;
  int Layer = 0;
  int Group = -1;   // index into TDiaDocument::Groups
  qint64 Line = 0;  // where the object starts, for messages
};

struct TDiaLayer {
  QString Name;
  bool Visible = true;
};

struct TDiaDocument {
  std::vector<TDiaLayer> Layers;
  std::vector<TDiaObject> Objects;  // in the file's order: bottom first within each layer
  std::vector<int> GroupParents;    // per group, the group it is in, or -1
};

// The most objects a document may have, values an attribute may hold, and how deep
// groups and composites may nest.
inline constexpr int kMaxObjects = 1'000'000;
inline constexpr int kMaxValues = 100'000;
inline constexpr int kMaxDepth = 256;
// The most attributes and values a whole document may hold: what a drawing of some fifty
// thousand objects needs, and a bound on the memory a file of empty elements can claim.
inline constexpr int kMaxItems = 2'000'000;

// Whether the bytes are gzip data (the usual form of a saved .dia file).
bool IsGzip(const QByteArray& AData);

// Reads a Dia document, plain XML or gzip-compressed. Raises EImportError saying what is
// wrong and, for XML, on which line.
TDiaDocument ReadDiaDocument(const QByteArray& AData);

}  // namespace tarnwick::interop::dia
