#include "diagram/view/ChangedArea.h"

#include <QRegion>
#include <algorithm>
#include <cmath>

#include "diagram/lines/CustomLine.h"
#include "diagram/model/DiagramControl.h"
#include "diagram/model/PaintDetail.h"
#include "diagram/view/Diagram.h"
#include "geometry/Predicates.h"

namespace tarnwick {

namespace {

// How far round a changed control a line jumping over it may draw, in window pixels.
constexpr double JumpPixels = 48;

TSquare Grown(const TSquare& R, double AMargin) {
  return TSquare{R.Left - AMargin, R.Top - AMargin, R.Right + AMargin, R.Bottom + AMargin};
}

bool Jumps(TDiagramControl* C) {
  auto* line = C->IsLine() ? dynamic_cast<TCustomDiagramLine*>(C) : nullptr;
  return line && line->GetLineJumps() != ljNone;
}

// The application draws blocks, shapes, link points or the whole picture itself: what it
// draws, and where, is unknown.
bool ApplicationPaints(const TdvDiagram& D) {
  return D.OnDrawBlock || D.OnDrawShape || D.OnAfterDrawBlock || D.OnDrawLinkPoint || D.OnBeforePaint ||
         D.OnAfterPaint;
}

class TAreaBuilder {
 public:
  TAreaBuilder(TdvDiagram& ADiagram, QRegion& AArea) : FDiagram(ADiagram), FArea(AArea) {
    // Handles and link point marks are drawn in pixels round their points (half a handle
    // is at most four pixels at the screen's scale), with a pen and anti-aliasing beyond.
    FMarks = std::ceil(4 * std::max(1.0, ADiagram.GetScreenDPIRatio())) + 6;
  }

  // ABox in diagram units, added as the window pixels it covers.
  void Add(const TSquare& ABox) {
    const TSquare r = FDiagram.ClientToCanvas(ABox);
    const TSquare g = Grown(TSquare{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                                    std::max(r.Top, r.Bottom)},
                            FMarks);
    if (!(std::isfinite(g.Left) && std::isfinite(g.Top) && std::isfinite(g.Right) && std::isfinite(g.Bottom))) {
      FUnbounded = true;
      return;
    }
    const double limit = 1e8;
    const auto px = [limit](double v) { return static_cast<int>(std::clamp(v, -limit, limit)); };
    const int left = px(std::floor(g.Left)), top = px(std::floor(g.Top));
    FArea += QRect(left, top, px(std::ceil(g.Right)) - left + 1, px(std::ceil(g.Bottom)) - top + 1);
    FUnion = FAny ? TSquare{std::min(FUnion.Left, ABox.Left), std::min(FUnion.Top, ABox.Top),
                            std::max(FUnion.Right, ABox.Right), std::max(FUnion.Bottom, ABox.Bottom)}
                  : ABox;
    FAny = true;
  }

  // The pixels round the marks, in diagram units at AScale pixels per unit.
  double MarksIn(double AScale) const { return FMarks / AScale; }
  bool Unbounded() const { return FUnbounded; }
  bool Any() const { return FAny; }
  const TSquare& Union() const { return FUnion; }

 private:
  TdvDiagram& FDiagram;
  QRegion& FArea;
  double FMarks = 0;
  bool FUnbounded = false;
  bool FAny = false;
  TSquare FUnion{};
};

}  // namespace

bool ChangedArea(TdvDiagram& ADiagram, TControlIndex& AIndex, const std::vector<TControlIndex::TDamage>& ADamage,
                 QRegion& AArea) {
  if (ApplicationPaints(ADiagram) || ADiagram.GetShowCrossIndicators()) return false;
  const double scale =
      std::max(1e-6, std::abs(ADiagram.ClientToCanvas(TDot{1, 0}).X - ADiagram.ClientToCanvas(TDot{0, 0}).X));
  // Zoomed far out a control is a few pixels among thousands.
  if (scale < TPaintDetail::MinMarkerScale) return false;
  TAreaBuilder area(ADiagram, AArea);
  for (const TControlIndex::TDamage& d : ADamage) {
    // What the window showed of it, and where it reaches now.
    if (d.Filed) area.Add(d.Box);
    if (!d.Control) continue;
    if (Jumps(d.Control)) return false;
    area.Add(TControlIndex::ReachOf(d.Control));
  }
  if (area.Unbounded()) return false;
  if (!area.Any()) return true;
  // Lines that jump over a changed line draw their arcs round the crossings, as wide as
  // their own pens make them.
  for (TDiagramControl* c : AIndex.Overlapping(Grown(area.Union(), JumpPixels / scale)))
    if (Jumps(c)) return false;
  return !area.Unbounded();
}

}  // namespace tarnwick
