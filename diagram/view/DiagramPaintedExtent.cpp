// What the diagram paints, as a rectangle: exports are framed and prints paginated by it.
// A control's rectangle is not enough: a label may stand outside its block, arrow heads
// and pens reach past a line's points, shadows fall beside a block; and controls on hidden
// layers paint nothing at all.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "diagram/model/DiagramControl.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramExporter.h"
#include "diagram/view/DiagramSelection.h"
#include "diagram/view/DiagramViewport.h"
#include "diagram/view/PaintReach.h"
#include "graphics/DgrPaintEngine.h"
#include "graphics/EngineFactory.h"
#include "platform/core/ScopeGuard.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/InkBounds.h"

namespace tarnwick {

namespace {

// Drawings up to this many controls are measured by painting every control. Larger ones
// paint only the controls near the edges of their rectangles: no control further inside
// than Reach paints past the others (a label longer than that hanging out of a block in
// the middle of a drawing is the exception this accepts), and measuring all of a drawing
// of a hundred thousand controls would cost an export a good part of its painting again.
constexpr int MeasureAllUpTo = 2000;
constexpr double Reach = 256;

void Unite(TSquare& AInto, bool& AAny, const TSquare& R) {
  if (!AAny) {
    AInto = R;
    AAny = true;
    return;
  }
  AInto.Left = std::min(AInto.Left, R.Left);
  AInto.Top = std::min(AInto.Top, R.Top);
  AInto.Right = std::max(AInto.Right, R.Right);
  AInto.Bottom = std::max(AInto.Bottom, R.Bottom);
}

bool Finite(const TSquare& R) {
  return std::isfinite(R.Left) && std::isfinite(R.Top) && std::isfinite(R.Right) && std::isfinite(R.Bottom);
}

// The control's rectangle and the cells it writes into, without painting anything.
TSquare QuickBox(TDiagramControl* C) {
  TSquare box = C->SurroundRect();
  bool any = true;
  Unite(box, any, PaintReach(C));
  return box;
}

}  // namespace

std::optional<TSquare> TDiagramExporter::PaintedExtent(TdvDiagram& ADiagram, double AZoom) {
  const double zoom = AZoom > 0 && std::isfinite(AZoom) ? AZoom : 1.0;
  std::vector<TDiagramControl*> painted;
  std::vector<TSquare> boxes;
  for (TDiagramControl* c : ADiagram.FControls->FDControls) {
    // A group paints only through its members, which the list holds as well.
    if (c->IsGroup() || !c->IsVisible() || c->GetIntPaintMode() == pmCursorOnly) continue;
    const TSquare box = QuickBox(c);
    if (!Finite(box)) continue;
    painted.push_back(c);
    boxes.push_back(box);
  }
  if (painted.empty()) return std::nullopt;

  TSquare outer;
  bool any = false;
  for (const TSquare& b : boxes) Unite(outer, any, b);
  const bool all = painted.size() <= MeasureAllUpTo;

  TSquare result;
  any = false;
  std::vector<TDiagramControl*> measured;
  for (size_t i = 0; i < painted.size(); ++i) {
    const TSquare& b = boxes[i];
    // The control's own rectangle always counts, painted or not, as it always has.
    Unite(result, any, painted[i]->SurroundRect());
    const bool nearEdge = b.Left - Reach < outer.Left || b.Top - Reach < outer.Top || b.Right + Reach > outer.Right ||
                          b.Bottom + Reach > outer.Bottom;
    if (all || nearEdge || painted[i]->GetAngle() != 0)
      measured.push_back(painted[i]);
    else
      Unite(result, any, b);
  }

  // The controls paint as in an export at the zoom, onto a device that only measures;
  // a selected line's pen may be wider than its own, and an export shows none.
  const TSelectionHiddenForOutput hidden(*ADiagram.FSelection);
  TDiagramViewport& view = *ADiagram.FViewport;
  const TPaintStyle style = view.FPaintStyle;
  const TDot offset = view.FPreviewOffset;
  const float convX = view.FPrintConvX, convY = view.FPrintConvY;
  const double oldZoom = SwapZoomRatio(ADiagram, zoom);
  TScopeExit restore([&] {
    SwapZoomRatio(ADiagram, oldZoom);
    view.SetPaintPass(style, offset, convX, convY);
  });
  view.SetPaintPass(psBitmap, TDot{0, 0}, 1, 1);
  TInkBoundsDevice device;
  {
    QPainter painter(&device);
    TCanvas canvas(&painter);
    TOwned<TDgrPaintEngine> engine;
    if (ADiagram.GetGraphicLib() != dglGDI) {
      const TDgrGraphicLib lib =
          ADiagram.GetGraphicLib() == dglDirect2D && !IsDirect2DSupported() ? dglGDIPlus : ADiagram.GetGraphicLib();
      engine.reset(CreateDgrPaintEngine(lib, &canvas, TRect{0, 0, device.width(), device.height()}));
      if (engine) {
        engine->SetSmoothMode(ADiagram.GetSmoothMode());
        engine->SetTextRenderingMode(ADiagram.GetTextRenderingMode());
        engine->BeginDraw();
        engine->ResetTransform();
        engine->ScaleTransform(zoom, zoom);
      }
    }
    for (TDiagramControl* c : measured) {
      const bool hadCaches = c->DgrDrawerMade();
      c->CalcSize(&canvas);
      c->Paint(&canvas, engine.get(), false, false);
      // Caches made only to measure are not kept on a large drawing's every edge control.
      if (!hadCaches) c->FreeDgrDrawer();
    }
    if (engine) engine->EndDraw();
  }
  if (const std::optional<QRectF> ink = device.Bounds())
    Unite(result, any, TSquare{ink->left() / zoom, ink->top() / zoom, ink->right() / zoom, ink->bottom() / zoom});
  return result;
}

}  // namespace tarnwick
