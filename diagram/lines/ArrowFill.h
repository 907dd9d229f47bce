#pragma once
// The fill a line class gives its heads when it styles them. A head's fill colour is written
// to a document whenever a reader could not get it back by building the same line: always
// when it is not white, and white only when the class's own styling left the head another
// colour.
#include "platform/core/Colors.h"

namespace tarnwick {

class TLineArrow;

void SetStyledArrowFill(TLineArrow* AArrow, TColor AColor);

}  // namespace tarnwick
