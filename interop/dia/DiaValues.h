#pragma once
// Typed reading of a Dia object's attributes: numbers, points and rectangles (in
// centimetres, as stored), colours, strings without their # wrapping, enumerations,
// flags and text composites. A value that is missing gives the default; a value that is
// there but unreadable or wild (not finite, or far beyond any page) raises EImportError
// with the object's line.
#include <QString>
#include <optional>
#include <vector>

#include "geometry/Dot.h"
#include "interop/dia/DiaDocument.h"
#include "platform/core/Colors.h"

namespace tarnwick::interop::dia {

// Coordinates and sizes beyond this many centimetres are taken for damage.
inline constexpr double kMaxCentimetres = 1'000'000;

struct TDiaColour {
  TColor Colour = 0;
  int Alpha = 255;
};

// A text composite: the words and how they look.
struct TDiaText {
  QString String;
  QString Family;
  int Style = 0;  // Dia's font style bits: slant in 0x0C, weight in 0x70
  double Height = 0.8;
  std::optional<TDot> Pos;
  std::optional<TDiaColour> Colour;
  int Alignment = 0;  // 0 left, 1 centre, 2 right
};

class TDiaValues {
 public:
  TDiaValues(const std::vector<TDiaAttribute>& AAttributes, qint64 ALine) : FAttributes(AAttributes), FLine(ALine) {}

  const std::vector<TDiaAttribute>& Attributes() const { return FAttributes; }
  qint64 Line() const { return FLine; }
  const TDiaAttribute* Find(QLatin1String AName) const;
  bool Has(QLatin1String AName) const { return Find(AName) != nullptr; }

  double Real(QLatin1String AName, double ADefault) const;
  int Enum(QLatin1String AName, int ADefault) const;
  bool Bool(QLatin1String AName, bool ADefault) const;
  QString String(QLatin1String AName) const;
  std::optional<TDot> Point(QLatin1String AName) const;
  std::vector<TDot> Points(QLatin1String AName) const;
  // "x1,y1;x2,y2"
  std::optional<TSquare> Rectangle(QLatin1String AName) const;
  std::optional<TDiaColour> Colour(QLatin1String AName) const;
  std::optional<TDiaText> Text(QLatin1String AName) const;
  // The composites of an attribute (the members of a UML class, the ends of a line).
  std::vector<const TDiaValue*> Composites(QLatin1String AName) const;

  [[noreturn]] void Fail(const QString& AWhat) const;

  // The parts of single values, for values found by hand.
  double Number(QStringView AText, QLatin1String AName) const;
  TDot PointOf(QStringView AText, QLatin1String AName) const;

 private:
  const TDiaValue* First(QLatin1String AName) const;

  const std::vector<TDiaAttribute>& FAttributes;
  qint64 FLine;
};

// A string's text without the # marks Dia puts around it.
QString Unwrap(const QString& AText);
// "#rrggbb" or "#rrggbbaa"; no value for anything else.
std::optional<TDiaColour> ParseDiaColour(QStringView AText);

}  // namespace tarnwick::interop::dia
