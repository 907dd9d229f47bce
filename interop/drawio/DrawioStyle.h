#pragma once
// draw.io style strings ("ellipse;whiteSpace=wrap;fillColor=#dae8fc;") and labels. A
// style is a list of key=value pairs; a bare word names a style of the file's stylesheet
// and stands here as the key with the value "1" (so "ellipse" and "shape=ellipse" can be
// asked the same way through Shape()).
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Colors.h"

namespace tarnwick::interop::drawio {

class TDrawioStyle {
 public:
  TDrawioStyle() = default;
  explicit TDrawioStyle(const QString& AStyle);

  bool Has(QStringView AKey) const { return Find(AKey) != nullptr; }
  QString Value(QStringView AKey, const QString& ADefault = QString()) const;
  // A finite number, else ADefault.
  double Number(QStringView AKey, double ADefault) const;
  // "1" (or "true") is on, "0" off, anything else ADefault.
  bool Flag(QStringView AKey, bool ADefault = false) const;
  // The first bare word ("ellipse", "text", "swimlane", ...), empty when there is none.
  const QString& BaseName() const { return FBaseName; }
  // The value of shape=, else the first bare word.
  QString Shape() const;

  // A colour key: no value when the key is missing, "default" or unreadable; ANone is
  // set when the value is "none".
  std::optional<TColor> Colour(QStringView AKey, bool* ANone = nullptr) const;

 private:
  const QString* Find(QStringView AKey) const;
  std::vector<std::pair<QString, QString>> FPairs;
  QString FBaseName;
};

// A colour as draw.io writes one: #rrggbb, #rgb, light-dark(a, b) (the light one) or a
// CSS colour name; no value for anything else.
std::optional<TColor> ParseColour(QStringView AText);

// An HTML label as the plain text it shows: tags dropped, line breaks where the markup
// breaks lines, character references decoded, runs of white space as one space.
QString HtmlToPlainText(const QString& AHtml);

}  // namespace tarnwick::interop::drawio
