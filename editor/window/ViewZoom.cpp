#include "editor/window/ViewZoom.h"

#include <QRectF>
#include <algorithm>

#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramRuler.h"
#include "platform/core/Math.h"

namespace tarnwick {

namespace {

// Room left around a fitted drawing, in diagram units.
constexpr double FitMargin = 20;

// The part of the window the drawing shows in, in canvas pixels: right of and below the
// rulers, left of and above the scroll bars.
QRectF DrawingArea(TdvDiagram& ADiagram) {
  const int right = ADiagram.GetHorzScrollBar()->GetVisibleExtent();
  const int bottom = ADiagram.GetVertScrollBar()->GetVisibleExtent();
  const double left = ADiagram.GetLeftRuler()->VisibleSize(), top = ADiagram.GetTopRuler()->VisibleSize();
  return QRectF(QPointF(left, top), QPointF(right > 0 ? right : ADiagram.GetClientWidth(),
                                            bottom > 0 ? bottom : ADiagram.GetClientHeight()));
}

// The largest whole percentage that shows ARect (with a margin) in the drawing area,
// centred there.
void Fit(TdvDiagram& ADiagram, TSquare ARect) {
  ARect.Left -= FitMargin;
  ARect.Top -= FitMargin;
  ARect.Right += FitMargin;
  ARect.Bottom += FitMargin;
  const QRectF area = DrawingArea(ADiagram);
  if (area.width() <= 0 || area.height() <= 0) return;
  const double ratio = std::min(area.width() / (ARect.Right - ARect.Left), area.height() / (ARect.Bottom - ARect.Top));
  ADiagram.SetZoom(std::clamp(Trunc(ratio * 100), 1, 1000));
  ADiagram.UpdateScrollBars();
  const TDot centre = ADiagram.ClientToCanvas(TDot{(ARect.Left + ARect.Right) / 2, (ARect.Top + ARect.Bottom) / 2});
  const QPointF target = DrawingArea(ADiagram).center();
  TDiagramScrollBar* horz = ADiagram.GetHorzScrollBar();
  TDiagramScrollBar* vert = ADiagram.GetVertScrollBar();
  horz->SetPosition(horz->GetPosition() + Round(centre.X - target.x()));
  vert->SetPosition(vert->GetPosition() + Round(centre.Y - target.y()));
  ADiagram.UpdateScrollBars();
  ADiagram.RequestRedraw();
}

}  // namespace

void ZoomAbout(TdvDiagram& ADiagram, int AZoom, TPoint ACanvasPos) {
  const TDot at{double(ACanvasPos.X), double(ACanvasPos.Y)};
  const TDot under = ADiagram.CanvasToClient(at);
  ADiagram.SetZoom(AZoom);
  // The point moved with the new scale; scrolling by how far brings it back.
  const TDot now = ADiagram.ClientToCanvas(under);
  TDiagramScrollBar* horz = ADiagram.GetHorzScrollBar();
  TDiagramScrollBar* vert = ADiagram.GetVertScrollBar();
  horz->SetPosition(horz->GetPosition() + Round(now.X - at.X));
  vert->SetPosition(vert->GetPosition() + Round(now.Y - at.Y));
  ADiagram.UpdateScrollBars();
  ADiagram.RequestRedraw();
}

void ZoomWheelAboutMouse(TdvDiagram& ADiagram, std::function<void()> AZoomed) {
  ADiagram.OnMouseWheel = [&ADiagram, AZoomed](TObject*, TShiftState AShift, int AWheelDelta, TPoint AMousePos,
                                               bool& AHandled) {
    if (!AShift.Contains(ssCtrl) || !ADiagram.GetWheelZoom() || AWheelDelta == 0) return;
    const int step = ADiagram.GetWheelZoomIncrement();
    const int zoom = AWheelDelta < 0 ? std::max(ADiagram.GetZoom() - step, ADiagram.GetWheelZoomMin())
                                     : std::min(ADiagram.GetZoom() + step, ADiagram.GetWheelZoomMax());
    ZoomAbout(ADiagram, zoom, AMousePos);
    AHandled = true;
    if (AZoomed) AZoomed();
  };
}

void FitDrawing(TdvDiagram& ADiagram) {
  const TSquare content = ADiagram.ContentBounds();
  if (content.Right <= content.Left && content.Bottom <= content.Top) return;
  Fit(ADiagram, content);
}

void ShowDrawing(TdvDiagram& ADiagram) {
  const TSquare content = ADiagram.ContentBounds();
  if (content.Right <= content.Left && content.Bottom <= content.Top) return;
  ADiagram.UpdateScrollBars();
  const QRectF area = DrawingArea(ADiagram);
  const TDot from = ADiagram.ClientToCanvas(TDot{content.Left - FitMargin, content.Top - FitMargin});
  const TDot to = ADiagram.ClientToCanvas(TDot{content.Right + FitMargin, content.Bottom + FitMargin});
  if (to.X - from.X > area.width() || to.Y - from.Y > area.height()) {
    FitDrawing(ADiagram);
    return;
  }
  // Already whole in the window: leave the view as the user knows it.
  if (from.X >= area.left() && from.Y >= area.top() && to.X <= area.right() && to.Y <= area.bottom()) return;
  TDiagramScrollBar* horz = ADiagram.GetHorzScrollBar();
  TDiagramScrollBar* vert = ADiagram.GetVertScrollBar();
  horz->SetPosition(horz->GetPosition() + Round(from.X - area.left()));
  vert->SetPosition(vert->GetPosition() + Round(from.Y - area.top()));
  ADiagram.UpdateScrollBars();
  ADiagram.RequestRedraw();
}

void FitPage(TdvDiagram& ADiagram) {
  const TPageGrid grid = ADiagram.CalcPageGrid(false);
  const double ratio = ADiagram.GetZoomRatio();
  if (grid.PageWidth <= 0 || grid.PageHeight <= 0 || ratio <= 0) return;
  Fit(ADiagram, TSquare{0, 0, grid.PageWidth / ratio, grid.PageHeight / ratio});
}

}  // namespace tarnwick
