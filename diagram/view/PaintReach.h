#pragma once
// How far a control's painting reaches, in diagram units, known without painting it: its
// rectangle and the text cells it writes into, which may stand outside it (a label under a
// symbol, a name beside an actor). Paint passes skip controls by it, so a label is painted
// wherever it shows, also where its control is out of view or in another export band.
#include "geometry/Dot.h"

namespace tarnwick {

class TDiagramControl;

TSquare PaintReach(TDiagramControl* AControl);

// Where the texts of a control land as they are laid out now, which is beyond their cells
// where a text does not fit and is not clipped: measured with the cells' fonts, so meant
// for the few controls a repaint of part of the window looks at. Grown for the fonts'
// rounding to whole sizes at other zooms; false when no text shows.
bool TextReach(TDiagramControl* AControl, TSquare& AReach);

}  // namespace tarnwick
