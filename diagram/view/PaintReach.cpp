#include "diagram/view/PaintReach.h"

#include <QFontMetricsF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "diagram/model/DiagramControl.h"
#include "diagram/model/TextCellPainter.h"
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

// Measures texts to find where they may reach, for every control of a drawing: once
// for each when a huge one is first shown, so without shaping where that is safe. A
// text of printable Latin-1 characters is given the sum of its characters' own
// advances, which shaping it with kerning off (as these fonts are made) can only narrow,
// by ligatures; any other text is measured as the painter measures it. The font is one
// object made like each cell's in turn: a font of each cell's own would give every
// control of a huge drawing a font handle, spread through the heap among the controls.
class TReachMeasure {
 public:
  // Returns the font's line height.
  double UseFontOf(TFont& ACellFont) {
    if (FFont->GetPixelsPerInch() != ACellFont.GetPixelsPerInch()) {
      FFont = MakeOwned<TFont>();
      FFont->SetPixelsPerInch(ACellFont.GetPixelsPerInch());
    }
    FFont->Assign(&ACellFont);
    if (!FAdvancesOf || !(*FAdvancesOf == FFont->Handle())) {
      FAdvancesOf = FFont->Handle();
      FMetrics.emplace(*FAdvancesOf);
      FAdvances.fill(-1);
      // Asking a font's metrics for its ascent finds its engine again every time.
      const QFontMetrics& metrics = FFont->Metrics();
      FLineHeight = metrics.ascent() + metrics.descent();
    }
    return FLineHeight;
  }

  // Never less than the painter's width for the font last used.
  double Width(const QString& AText) {
    double sum = 0;
    for (QChar c : AText) {
      const char16_t u = c.unicode();
      if (u < 0x20 || (u >= 0x7F && u < 0xA0) || u > 0xFF) return TextWidthOf(*FFont, AText);
      float& advance = FAdvances[u];
      if (advance < 0) advance = static_cast<float>(FMetrics->horizontalAdvance(c));
      sum += advance;
    }
    // The painter rounds its width to whole pixels.
    return std::ceil(sum) + 1;
  }

 private:
  TOwned<TFont> FFont = MakeOwned<TFont>();
  std::optional<QFont> FAdvancesOf;
  std::optional<QFontMetricsF> FMetrics;
  std::array<float, 256> FAdvances{};
  double FLineHeight = 0;
};

TReachMeasure& ReachMeasure() {
  static TReachMeasure measure;
  return measure;
}

// Where the texts of a control land as they are laid out now, which is beyond their cells
// where a text does not fit and is not clipped; false when no text shows.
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
      TReachMeasure& measure = ReachMeasure();
      const double lineHeight = measure.UseFontOf(*cell->GetFont());
      TTextLayoutOptions options;
      options.Alignment = cell->GetAlignment();
      options.VertAlign = cell->GetVertAlign();
      options.WordWrap = cell->GetWordWrap();
      const TTextLayout layout = LayoutText(
          cell->GetText(), box, options, [&measure](const QString& s) { return measure.Width(s); },
          lineHeight);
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

}  // namespace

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
  TSquare reach = own;
  // The cells turn with the control about its centre: whatever the angle, they stay in
  // the circle about that centre through the farthest corner.
  if (outside) reach = United(turned ? TurnedAnyWay(box, SquareCenter(AControl->ControlRect())) : box, own);
  // A text too long for its cell and not clipped runs beyond it, as far as it goes.
  if (TSquare text; TextReach(AControl, text)) reach = United(reach, text);
  return reach;
}

}  // namespace tarnwick
