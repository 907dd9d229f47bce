#pragma once
// How far a control's painting reaches, in diagram units, known without painting it: its
// rectangle and the text cells it writes into, which may stand outside it (a label under a
// symbol, a name beside an actor). Paint passes skip controls by it, so a label is painted
// wherever it shows, also where its control is out of view or in another export band.
#include "geometry/Dot.h"

namespace tarnwick {

class TDiagramControl;

TSquare PaintReach(TDiagramControl* AControl);

}  // namespace tarnwick
