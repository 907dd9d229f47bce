/*
 * Reads typed values out of one Dia object's attribute list. TDiaValues only refers to that list,
 * so the list must outlive it and any pointer that Find or Composites hands out. Lookups take the
 * first attribute of a name and its first value. Number, Point, Points, Rectangle and Text fail
 * through Fail with the object's line when a value is present but unreadable, while Enum and Bool
 * fall back to their default.
 */
#include "interop/dia/DiaValues.h"

#include <cmath>

#include "interop/Formats.h"

namespace tarnwick::interop::dia {

namespace {

// Value of one hex digit in either case, or -1 so that ParseDiaColour can reject the whole colour.
int HexDigit(QChar C) {
  const char16_t c = C.unicode();
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

QString Unwrap(const QString& AText) {
  // The size check keeps a lone "#" as it is; "##" becomes empty and "#a#" becomes "a".
  if (AText.size() >= 2 && AText.startsWith(QLatin1Char('#')) && AText.endsWith(QLatin1Char('#')))
    return AText.mid(1, AText.size() - 2);
  return AText;
}

std::optional<TDiaColour> ParseDiaColour(QStringView AText) {
  const QStringView t = AText.trimmed();
  // Seven characters give three bytes and leave alpha at 255; nine give four, the last being
  // alpha.
  if (!t.startsWith(u'#') || (t.size() != 7 && t.size() != 9)) return std::nullopt;
  int bytes[4] = {0, 0, 0, 255};
  for (int i = 0; i < (t.size() - 1) / 2; ++i) {
    const int hi = HexDigit(t[1 + 2 * i]), lo = HexDigit(t[2 + 2 * i]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i] = hi * 16 + lo;
  }
  // Red goes to the low byte: "#ff8000" gives bytes 255, 128, 0 and the colour 0x0080FF with alpha
  // 255.
  return TDiaColour{TColor(bytes[0] | bytes[1] << 8 | bytes[2] << 16), bytes[3]};
}

const TDiaAttribute* TDiaValues::Find(QLatin1String AName) const {
  // Linear search; when a name appears twice, only the first attribute is ever seen.
  for (const TDiaAttribute& a : FAttributes)
    if (a.Name == AName) return &a;
  return nullptr;
}

const TDiaValue* TDiaValues::First(QLatin1String AName) const {
  const TDiaAttribute* a = Find(AName);
  // An attribute with no values counts as missing, so callers get their default for it.
  return a && !a->Values.empty() ? &a->Values.front() : nullptr;
}

void TDiaValues::Fail(const QString& AWhat) const {
  throw EImportError(QStringLiteral("line %1: %2").arg(FLine).arg(AWhat));
}

double TDiaValues::Number(QStringView AText, QLatin1String AName) const {
  bool ok = false;
  const double v = AText.trimmed().toDouble(&ok);
  // Only the first 40 characters of the text go into the message, so a long damaged value cannot
  // swell it.
  if (!ok) Fail(QStringLiteral("%1 \"%2\" is not a number").arg(AName).arg(AText.left(40)));
  if (!std::isfinite(v) || std::abs(v) > kMaxCentimetres)
    Fail(QStringLiteral("%1 \"%2\" is out of range").arg(AName).arg(AText.left(40)));
  return v;
}

TDot TDiaValues::PointOf(QStringView AText, QLatin1String AName) const {
  // Split at the first comma: "1.5,2" gives (1.5, 2), while "1,2,3" leaves "2,3" for the second
  // number, which fails.
  const qsizetype comma = AText.indexOf(u',');
  if (comma < 0) Fail(QStringLiteral("%1 \"%2\" is not a point").arg(AName).arg(AText.left(40)));
  return TDot{Number(AText.left(comma), AName), Number(AText.mid(comma + 1), AName)};
}

double TDiaValues::Real(QLatin1String AName, double ADefault) const {
  const TDiaValue* v = First(AName);
  // An empty value counts as missing and gives the default; any other unreadable one fails.
  return v && !v->Val.isEmpty() ? Number(v->Val, AName) : ADefault;
}

int TDiaValues::Enum(QLatin1String AName, int ADefault) const {
  const TDiaValue* v = First(AName);
  if (!v || v->Val.isEmpty()) return ADefault;
  bool ok = false;
  const int n = v->Val.trimmed().toInt(&ok);
  // Unlike Real, an unparsable enumeration quietly gives the default instead of failing.
  return ok ? n : ADefault;
}

bool TDiaValues::Bool(QLatin1String AName, bool ADefault) const {
  const TDiaValue* v = First(AName);
  if (!v) return ADefault;
  // Only the exact words true and false count; anything else gives the default.
  if (v->Val == QLatin1String("true")) return true;
  if (v->Val == QLatin1String("false")) return false;
  return ADefault;
}

QString TDiaValues::String(QLatin1String AName) const {
  const TDiaValue* v = First(AName);
  return v && v->Kind == QLatin1String("string") ? Unwrap(v->Val) : QString();
}

std::optional<TDot> TDiaValues::Point(QLatin1String AName) const {
  const TDiaValue* v = First(AName);
  if (!v || v->Kind != QLatin1String("point")) return std::nullopt;
  return PointOf(v->Val, AName);
}

std::vector<TDot> TDiaValues::Points(QLatin1String AName) const {
  std::vector<TDot> points;
  if (const TDiaAttribute* a = Find(AName))
    for (const TDiaValue& v : a->Values)
      if (v.Kind == QLatin1String("point")) points.push_back(PointOf(v.Val, AName));
  return points;
}

std::optional<TSquare> TDiaValues::Rectangle(QLatin1String AName) const {
  const TDiaValue* v = First(AName);
  if (!v || v->Kind != QLatin1String("rectangle")) return std::nullopt;
  const qsizetype semicolon = v->Val.indexOf(QLatin1Char(';'));
  if (semicolon < 0) Fail(QStringLiteral("%1 \"%2\" is not a rectangle").arg(AName).arg(v->Val.left(40)));
  const TDot a = PointOf(QStringView(v->Val).left(semicolon), AName);
  const TDot b = PointOf(QStringView(v->Val).mid(semicolon + 1), AName);
  // The corners are sorted, so "3,4;1,2" gives left 1, top 2, right 3, bottom 4.
  return TSquare{std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y)};
}

std::optional<TDiaColour> TDiaValues::Colour(QLatin1String AName) const {
  const TDiaValue* v = First(AName);
  if (!v || v->Kind != QLatin1String("color")) return std::nullopt;
  return ParseDiaColour(v->Val);
}

std::optional<TDiaText> TDiaValues::Text(QLatin1String AName) const {
  const TDiaValue* v = First(AName);
  if (!v || v->Kind != QLatin1String("composite")) return std::nullopt;
  // The members are read with the object's line, so an error inside a text still names the object.
  const TDiaValues members(v->Attributes, FLine);
  TDiaText text;
  text.String = members.String(QLatin1String("string"));
  if (const TDiaAttribute* f = members.Find(QLatin1String("font")); f && !f->Values.empty()) {
    text.Family = f->Values.front().Val;
    text.Style = f->Values.front().FontStyle;
  }
  // Height, alignment and position keep their defaults (0.8, left, none) when the composite lacks
  // them.
  text.Height = members.Real(QLatin1String("height"), text.Height);
  text.Pos = members.Point(QLatin1String("pos"));
  text.Colour = members.Colour(QLatin1String("color"));
  text.Alignment = members.Enum(QLatin1String("alignment"), 0);
  return text;
}

std::vector<const TDiaValue*> TDiaValues::Composites(QLatin1String AName) const {
  std::vector<const TDiaValue*> list;
  if (const TDiaAttribute* a = Find(AName))
    for (const TDiaValue& v : a->Values)
      if (v.Kind == QLatin1String("composite")) list.push_back(&v);
  return list;
}

}  // namespace tarnwick::interop::dia
