#pragma once
// How far a control's painting reaches, in diagram units, known without painting it: its
// rectangle, the text cells it writes into, which may stand outside it (a label under a
// symbol, a name beside an actor), and its texts where they run beyond their cells (too
// long and not clipped), grown for the fonts' rounding to whole sizes at other zooms.
// Paint passes and the spatial index find controls by it, so a label is painted wherever
// it shows, also where its control is out of view or in another export band.
#include "geometry/Dot.h"

namespace tarnwick {

class TDiagramControl;

TSquare PaintReach(TDiagramControl* AControl);

}  // namespace tarnwick
