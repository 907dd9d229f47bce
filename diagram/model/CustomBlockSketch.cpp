// A block at a few pixels: its outline polygon filled with each colour its paint sequence
// lays on it (shadow, fill, gradient, pattern) and stroked with its pen's colour, handed to
// the sketch of a window zoomed far out.
#include <algorithm>

#include "diagram/model/BlockPaintSequence.h"
#include "diagram/model/ControlSketch.h"
#include "diagram/model/CustomBlock.h"
#include "diagram/model/Gradient.h"
#include "diagram/model/Shadow.h"
#include "platform/gui/Brush.h"
#include "platform/gui/ColorUtils.h"
#include "platform/gui/Pen.h"

namespace tarnwick {

namespace {

// The paint sequence onto the sketch. Pictures are left out: at this size they would be
// a blur of a few pixels inside the outline, and decoding them costs far more.
class TSketchBlockPainter final : public TBlockPaintBackEnd {
 public:
  TSketchBlockPainter(TControlSketch& ASketch, std::span<const TDot> AOutline, int ATransparency)
      : FSketch(ASketch), FOutline(AOutline), FTransparency(ATransparency) {}

  void Shadow(const TBlockShadow& AShadow) override {
    thread_local TDotArray moved;
    const double dx = AShadow.GetHOffset() * FSketch.Scale(), dy = AShadow.GetVOffset() * FSketch.Scale();
    moved.assign(FOutline.begin(), FOutline.end());
    for (TDot& p : moved) p = TDot{p.X + dx, p.Y + dy};
    const int t = FTransparency < 0 ? 0 : ShadowPaintTransparency(AShadow.GetTransparency(), FTransparency);
    FSketch.Fill(moved, TControlSketch::WithTransparency(ColorToQColor(AShadow.GetColor()), t), Qt::SolidPattern);
  }
  void Fill(TColor AColor) override { FSketch.Fill(FOutline, Painted(ColorToQColor(AColor)), Qt::SolidPattern); }
  // A gradient a few pixels wide shows about the colour halfway through it.
  void Gradient(const TDiagramGradient& AGradient) override {
    const QColor a = ColorToQColor(AGradient.GetStartColor()), b = ColorToQColor(AGradient.GetEndColor());
    const QColor mid((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2);
    FSketch.Fill(FOutline, Painted(mid), Qt::SolidPattern);
  }
  // A hatch keeps its lines; a bitmap pattern shows as its colour.
  void Pattern(TBrush* ABrush) override {
    const QBrush& brush = ABrush->Handle();
    const Qt::BrushStyle style = brush.style() == Qt::TexturePattern ? Qt::SolidPattern : brush.style();
    FSketch.Fill(FOutline, Painted(brush.color()), style);
  }
  void BeginPictures() override {}
  void Picture(int, TGraphic*, int) override {}
  void EndPictures() override {}
  void Outline(TPen* APen) override {
    if (APen->GetStyle() == psClear) return;
    const QPen& pen = APen->Handle();
    FSketch.Outline(FOutline, Painted(pen.color()), pen.style());
  }

 private:
  // ATransparency < 0: the legacy canvas, which paints without transparency.
  QColor Painted(QColor AColor) const {
    return FTransparency < 0 ? AColor : TControlSketch::WithTransparency(AColor, FTransparency);
  }

  TControlSketch& FSketch;
  std::span<const TDot> FOutline;
  int FTransparency;
};

}  // namespace

bool TCustomDiagramBlock::Sketch(TControlSketch& ASketch) {
  const double scale = ASketch.Scale();
  if (std::max(FWidth, FHeight) * scale > TControlSketch::MaxBlockPixels) return false;
  if (FPen->GetStyle() != psClear && FPen->GetWidth() * scale > TControlSketch::MaxPenPixels) return false;
  if (!ASketch.TextLeftOut(*GetTextCells())) return false;
  // The outline the legacy canvas draws, which every block class states: the same shape
  // whichever engine paints the block in full.
  thread_local TDotArray outline;
  LegacySurroundPts(outline);
  for (TDot& p : outline) p = ASketch.ToCanvas(p);
  TSketchBlockPainter painter(ASketch, outline, UsesEngine() ? GetTransparency() : -1);
  PaintBody(painter);
  return true;
}

}  // namespace tarnwick
