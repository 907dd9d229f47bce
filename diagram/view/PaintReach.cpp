#include "diagram/view/PaintReach.h"

#include <algorithm>
#include <cmath>

#include "diagram/model/DiagramControl.h"
#include "diagram/model/TextCells.h"
#include "geometry/Squares.h"

namespace tarnwick {

TSquare PaintReach(TDiagramControl* AControl) {
  const bool turned = AControl->GetAngle() != 0;
  const TSquare own = turned ? AControl->SurroundRect() : AControl->ControlRect();
  TTextCells* cells = AControl->GetTextCells();
  if (!cells || cells->Count() == 0) return own;
  TSquare box = AControl->ControlRect();
  bool outside = false;
  for (int i = 0; i < cells->Count(); ++i) {
    TTextCell* cell = cells->GetItems(i);
    if (!cell->GetVisible() || (cell->GetText().isEmpty() && !cell->GetCellFrame()->GetVisible())) continue;
    const TSquare r = cell->GetDiagramRect();
    if (r.Left >= box.Left && r.Top >= box.Top && r.Right <= box.Right && r.Bottom <= box.Bottom) continue;
    box = TSquare{std::min(box.Left, r.Left), std::min(box.Top, r.Top), std::max(box.Right, r.Right),
                  std::max(box.Bottom, r.Bottom)};
    outside = true;
  }
  if (!outside) return own;
  if (turned) {
    // The cells turn with the control about its centre: whatever the angle, they stay in
    // the circle about that centre through the farthest corner.
    const TDot c = SquareCenter(AControl->ControlRect());
    const double r =
        std::max({std::hypot(box.Left - c.X, box.Top - c.Y), std::hypot(box.Right - c.X, box.Top - c.Y),
                  std::hypot(box.Left - c.X, box.Bottom - c.Y), std::hypot(box.Right - c.X, box.Bottom - c.Y)});
    box = TSquare{c.X - r, c.Y - r, c.X + r, c.Y + r};
  }
  return TSquare{std::min(box.Left, own.Left), std::min(box.Top, own.Top), std::max(box.Right, own.Right),
                 std::max(box.Bottom, own.Bottom)};
}

}  // namespace tarnwick
