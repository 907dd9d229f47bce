#include "diagram/view/PaintReach.h"

#include <algorithm>
#include <cmath>

#include "diagram/model/DiagramControl.h"
#include "diagram/model/TextCells.h"
#include "diagram/model/TextLayout.h"
#include "geometry/Squares.h"
#include "platform/gui/Font.h"

namespace tarnwick {

namespace {

TSquare United(const TSquare& A, const TSquare& B) {
  return TSquare{std::min(A.Left, B.Left), std::min(A.Top, B.Top), std::max(A.Right, B.Right),
                 std::max(A.Bottom, B.Bottom)};
}

// The square about C through the farthest corner of ABox: where ABox lands turned about C
// by any angle.
TSquare TurnedAnyWay(const TSquare& ABox, TDot C) {
  const double r =
      std::max({std::hypot(ABox.Left - C.X, ABox.Top - C.Y), std::hypot(ABox.Right - C.X, ABox.Top - C.Y),
                std::hypot(ABox.Left - C.X, ABox.Bottom - C.Y), std::hypot(ABox.Right - C.X, ABox.Bottom - C.Y)});
  return TSquare{C.X - r, C.Y - r, C.X + r, C.Y + r};
}

}  // namespace

bool TextReach(TDiagramControl* AControl, TSquare& AReach) {
  TTextCells* cells = AControl->GetTextCells();
  bool any = false, turned = AControl->GetAngle() != 0;
  for (int i = 0; cells && i < cells->Count(); ++i) {
    TTextCell* cell = cells->GetItems(i);
    if (!cell->GetVisible() || cell->GetText().isEmpty()) continue;
    TSquare box = cell->GetDiagramRect();
    if (!cell->GetClip() && cell->GetFont()) {
      // A window's fonts measure in pixels, which are diagram units at 100 %; the painter
      // lays the text out the same way, with the font scaled to the zoom.
      const QFontMetrics& metrics = cell->GetFont()->Metrics();
      TTextLayoutOptions options;
      options.Alignment = cell->GetAlignment();
      options.VertAlign = cell->GetVertAlign();
      options.WordWrap = cell->GetWordWrap();
      const TTextLayout layout = LayoutText(
          cell->GetText(), box, options, [&metrics](const QString& s) { return double(metrics.horizontalAdvance(s)); },
          metrics.ascent() + metrics.descent());
      // Scaled to the zoom a font takes a whole size, up to half a point larger: a tenth
      // more, and a frame drawn round the text, cover that (what is left over is within
      // the pixels a repaint adds round everything).
      const TSquare& b = layout.Bounds;
      const double frame = cell->GetCellFrame()->GetAutoFrameMargin();
      const double mx = (b.Right - b.Left) / 20 + frame + 1, my = (b.Bottom - b.Top) / 20 + frame + 1;
      box = United(box, TSquare{b.Left - mx, b.Top - my, b.Right + mx, b.Bottom + my});
    }
    turned = turned || cell->GetAngle() != 0;
    AReach = any ? United(AReach, box) : box;
    any = true;
  }
  if (any && turned) AReach = TurnedAnyWay(AReach, SquareCenter(AControl->ControlRect()));
  return any;
}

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
  // The cells turn with the control about its centre: whatever the angle, they stay in
  // the circle about that centre through the farthest corner.
  if (turned) box = TurnedAnyWay(box, SquareCenter(AControl->ControlRect()));
  return United(box, own);
}

}  // namespace tarnwick
