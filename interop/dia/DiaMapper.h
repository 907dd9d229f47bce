#pragma once
// Turns the objects of a Dia document into the neutral import model: blocks of the
// closest built-in classes, lines glued where the file connects them, texts, colours,
// groups, layers and stacking order, with centimetres converted to diagram units.
#include "interop/ImportModel.h"
#include "interop/dia/DiaDocument.h"

namespace tarnwick::interop::dia {

// Diagram units (pixels at 96 dpi) per centimetre.
inline constexpr double kUnitsPerCentimetre = 96.0 / 2.54;

TImportDocument MapDiaDocument(const TDiaDocument& ADocument, TImportReport& AReport);

}  // namespace tarnwick::interop::dia
