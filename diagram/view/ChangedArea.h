#pragma once
// Where a change of a few controls shows in the window, so that a click or an edit of one
// control repaints that control and not the whole drawing.
#include <vector>

#include "diagram/view/ControlIndex.h"

class QRegion;

namespace tarnwick {

class TdvDiagram;

// Adds to AArea (window pixels) what showed and what will show of the controls in
// ADamage: the boxes they were filed under, where they reach now, the handles and link
// point marks drawn over them in pixels, and the texts of controls nearby that run into
// that. False when the change cannot be bounded by its controls (something else paints
// over them, or a text that overflows may have changed): the whole window is repainted.
bool ChangedArea(TdvDiagram& ADiagram, TControlIndex& AIndex, const std::vector<TControlIndex::TDamage>& ADamage,
                 QRegion& AArea);

}  // namespace tarnwick
