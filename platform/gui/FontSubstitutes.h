#pragma once
// Documents name the fonts of the desktop they were made on. Where such a font is not
// installed, text is shown in the font made to replace it with the same widths (so lines
// break where they did), not in whatever sans-serif face comes first.
#include <QString>
#include <QStringList>

namespace tarnwick {

// Registers the replacements with Qt's font matching; safe to call more than once.
void InstallFontSubstitutes();
// The replacements for a family, best first; empty for a family without a table entry.
QStringList FontSubstitutesOf(const QString& AFamily);

}  // namespace tarnwick
