// A line zoomed far out: its polyline as a hairline in its pen's colour, while its pen,
// arrow heads and text are too small to show more.
#include <algorithm>

#include "diagram/lines/CustomLine.h"
#include "diagram/model/ControlSketch.h"
#include "diagram/model/DiagramHost.h"
#include "platform/gui/Pen.h"

namespace tarnwick {

bool TCustomDiagramLine::Sketch(TControlSketch& ASketch) {
  // Jumps and crossing marks keep their size in pixels at any zoom: such a line shows them.
  TDiagramHost* host = GetDiagramHost();
  if (FLineJumps != ljNone || (FLineStyle == lsSideLine && host && host->GetShowCrossIndicators())) return false;
  const double scale = ASketch.Scale();
  const TPen* pen = CurrentPen();
  if (pen->GetWidth() * scale > TControlSketch::MaxPenPixels) return false;
  for (const TLineArrow* arrow : {FSourceArrow.get(), FTargetArrow.get()})
    if (arrow->GetShape() != asNone &&
        std::max(arrow->GetWidth(), arrow->GetHeight()) * scale > TControlSketch::MaxPenPixels)
      return false;
  if (!ASketch.TextLeftOut(*GetTextCells())) return false;
  CalcPoints(ActiveHandles());
  // Lines painted after this one may still jump over it.
  if (host && host->PassCrossings()) host->PassCrossings()->Add(FPoints);
  if (pen->GetStyle() == psClear || FPoints.size() < 2) return true;
  thread_local TDotArray points;
  points.resize(FPoints.size());
  std::transform(FPoints.begin(), FPoints.end(), points.begin(), [&](TDot P) { return ASketch.ToCanvas(P); });
  const QPen& qpen = pen->Handle();
  const QColor color = UsesEngine() ? TControlSketch::WithTransparency(qpen.color(), GetTransparency()) : qpen.color();
  ASketch.Polyline(points, color, qpen.style());
  return true;
}

}  // namespace tarnwick
