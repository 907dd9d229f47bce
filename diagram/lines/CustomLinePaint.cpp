// Painting a line: its polyline with the current pen, crossing hops of side lines, the
// arrow heads at both ends and the text cells. The canvas path works in integer canvas
// pixels, the engine path in diagram units.
#include <algorithm>
#include <cmath>

#include "diagram/lines/CrossingHops.h"
#include "diagram/lines/CustomLine.h"
#include "diagram/lines/LineCrossings.h"
#include "diagram/model/DiagramHost.h"
#include "diagram/model/TextCellPainter.h"
#include "geometry/Conversions.h"
#include "graphics/DgrBlockDrawer.h"
#include "graphics/DgrPath.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Pen.h"

namespace tarnwick {

namespace {

// The points after the start of a cubic curve given in canvas pixels, in as few equal steps
// as keep within a quarter of a pixel of it: a step strays at most 3/4 of the larger second
// difference of the control points over the square of the step count. A jump's arc of
// radius 2 pixels takes four segments, one of radius 4 six, a larger one more.
TDotArray FlattenedCubic(const TDot (&Q)[4]) {
  auto bend = [](TDot A, TDot B, TDot C) { return std::hypot(A.X - 2 * B.X + C.X, A.Y - 2 * B.Y + C.Y); };
  const double wanted = std::ceil(std::sqrt(3 * std::max(bend(Q[0], Q[1], Q[2]), bend(Q[1], Q[2], Q[3]))));
  const int steps = std::isfinite(wanted) ? static_cast<int>(std::clamp(wanted, 1.0, 64.0)) : 1;
  TDotArray out;
  out.reserve(static_cast<size_t>(steps));
  for (int k = 1; k <= steps; ++k) {
    const double t = double(k) / steps, m = 1 - t;
    const double b0 = m * m * m, b1 = 3 * m * m * t, b2 = 3 * m * t * t, b3 = t * t * t;
    out.push_back(TDot{b0 * Q[0].X + b1 * Q[1].X + b2 * Q[2].X + b3 * Q[3].X,
                       b0 * Q[0].Y + b1 * Q[1].Y + b2 * Q[2].Y + b3 * Q[3].Y});
  }
  return out;
}

}  // namespace

void TCustomDiagramLine::Draw(const TDiagramDrawInfo& AInfo) {
  if (GetDrawer()) SetupDrawer(GetDrawer());
  if (AInfo.Canvas) {
    AInfo.Canvas->SetPen(CurrentPen());
    AInfo.Canvas->GetBrush()->SetStyle(bsClear);
  }
  // In a drag's preview the line shows its preview handles.
  DrawLinePath(AInfo, ActiveHandles(), true);
  // Lines painted after this one jump over it.
  if (TDiagramHost* host = GetDiagramHost(); host && host->PassCrossings()) host->PassCrossings()->Add(FPoints);
  if (AInfo.Canvas) DrawTextCells(AInfo.Canvas, this);
}

void TCustomDiagramLine::DrawLinePath(const TDiagramDrawInfo& AInfo, TStretchHandles* AHandles, bool AWithArrows) {
  CalcPoints(AHandles);
  // The engine needs the pass's paint engine; without one (a line painted on its own
  // canvas, a drag outline) the drawer has no surface and the canvas path paints.
  if (UsesEngine() && AInfo.DgrDrawer && GetPassEngine())
    DrawLinePathEngine(AInfo, AHandles, AWithArrows);
  else
    DrawLinePathCanvas(AInfo, AWithArrows);
}

TDotArray TCustomDiagramLine::PaintedPoints() {
  TDiagramHost* host = GetDiagramHost();
  if (FLineStyle != lsSideLine || !host || !host->GetShowCrossIndicators() || FPoints.empty()) return FPoints;
  TDotArray pts{FPoints[0]};
  for (size_t i = 1; i < FPoints.size(); ++i) {
    TDotArray bumps;
    CollectHops(static_cast<int>(i), bumps);
    pts.insert(pts.end(), bumps.begin(), bumps.end());
    pts.push_back(FPoints[i]);
  }
  return pts;
}

const TDotArray& TCustomDiagramLine::PaintedPieces(TDotArray& AScratch, double APixelsPerUnit) {
  if (FLineJumps != ljNone && GetDiagramHost()) return JumpedPieces(APixelsPerUnit);
  AScratch = PaintedPoints();
  AScratch.push_back(PieceEnd);
  return AScratch;
}

void TCustomDiagramLine::DrawLinePathEngine(const TDiagramDrawInfo& AInfo, TStretchHandles*, bool AWithArrows) {
  TDgrBlockDrawer* drawer = AInfo.DgrDrawer;
  TDgrGraphicsPath* path = GetTempPath();
  if (!drawer || !path) return;
  // Arcs and curves are already flattened into Points by CalcPoints, so one polyline
  // paints every style exactly where hit testing finds it. The points are diagram units
  // and the pass's engine transform alone takes them to the canvas: the drawer's
  // source-to-destination mapping is for shapes drawn in their own coordinates and is
  // never applied here (no TransformPath), which also keeps an unchanged path unmapped.
  // The pieces one after the other, each closed by PieceEnd: the key that
  // tells whether the path changed.
  TDgrCanvas* canvas = drawer->GetCanvas();
  TDotArray scratch;
  const TDotArray& key = PaintedPieces(scratch, canvas->RasterPixelsPerUnit());
  if (key.size() >= 3) {
    // Rebuilding the path makes some engines build a new native path; an unchanged line
    // keeps the one it has. A new or emptied path holds no points and is built again.
    if (!(key == FEnginePathPoints) || path->GetPointCount() == 0) {
      path->Reset();
      const bool figures = std::count_if(key.begin(), key.end(), [](TDot P) { return P == PieceEnd; }) > 1;
      TDotArray piece;
      bool started = false;
      // Each piece is a figure of its own; its straight runs and curves continue it.
      auto startPiece = [&] {
        if (!started && figures) path->StartFigure();
        started = true;
      };
      for (size_t i = 0; i < key.size(); ++i) {
        const TDot p = key[i];
        if (p == PieceCurve && i + 3 < key.size() && !piece.empty()) {
          startPiece();
          if (piece.size() > 1) path->AddLines(piece);
          const TDot from = piece.back(), c1 = key[i + 1], c2 = key[i + 2], to = key[i + 3];
          path->AddBezier(from.X, from.Y, c1.X, c1.Y, c2.X, c2.Y, to.X, to.Y);
          piece.assign(1, to);
          i += 3;
        } else if (p == PieceEnd) {
          startPiece();
          path->AddLines(piece);
          piece.clear();
          started = false;
        } else {
          piece.push_back(p);
        }
      }
      FEnginePathPoints = key;
    }
    FEngineTools.UsePen(canvas->GetPen(), CurrentPen(), GetTransparency());
    canvas->DrawPath(path);
  }
  if (AWithArrows) DrawArrows(AInfo);
}

void TCustomDiagramLine::DrawLinePathCanvas(const TDiagramDrawInfo& AInfo, bool AWithArrows) {
  TCanvas* canvas = AInfo.Canvas;
  if (!canvas || FPoints.empty()) return;
  TDiagramHost* host = GetDiagramHost();
  auto onCanvas = [host](TDot P) { return host ? host->ClientToCanvas(P) : P; };
  TDotArray scratch;
  const TDotArray& pieces = PaintedPieces(scratch);
  bool start = true;
  TDot current;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const TDot d = pieces[i];
    if (d == PieceEnd) {
      start = true;
      continue;
    }
    if (d == PieceCurve && i + 3 < pieces.size() && !start) {
      // The canvas draws straight segments only: the curve is flattened where it is drawn,
      // finer the larger it shows.
      const TDot q[4] = {onCanvas(current), onCanvas(pieces[i + 1]), onCanvas(pieces[i + 2]), onCanvas(pieces[i + 3])};
      for (const TDot& f : FlattenedCubic(q)) {
        const TPoint p = DotToPoint(f);
        canvas->LineTo(p.X, p.Y);
      }
      current = pieces[i + 3];
      i += 3;
      continue;
    }
    const TPoint p = DotToPoint(onCanvas(d));
    if (start) canvas->MoveTo(p.X, p.Y);
    else canvas->LineTo(p.X, p.Y);
    current = d;
    start = false;
  }
  if (AWithArrows) DrawArrows(AInfo);
}

void TCustomDiagramLine::CollectHops(int ASegment, TDotArray& AHops) {
  TDiagramHost* host = GetDiagramHost();
  if (!host) return;
  const TDot p1 = FPoints[static_cast<size_t>(ASegment - 1)], p2 = FPoints[static_cast<size_t>(ASegment)];
  THelperLine helper;
  // Only side lines below this one in the z-order: the upper of two crossing lines hops.
  for (int c = 0; c < host->DControlCount(); ++c) {
    TDiagramControl* control = host->GetDControls(c);
    if (control == this) break;
    auto* other = dynamic_cast<TCustomDiagramLine*>(control);
    if (!other || other->GetLineStyle() != lsSideLine) continue;
    other->CalcPoints(other->GetHandles());
    const TDotArray& q = other->GetPoints();
    for (size_t k = 1; k < q.size(); ++k) AddCrossingHops(p1, p2, q[k - 1], q[k], helper);
  }
  helper.SortByDistance(p1);
  AHops = std::move(helper.Points);
}

void TCustomDiagramLine::DrawArrows(const TDiagramDrawInfo& AInfo) {
  const size_t n = FPoints.size();
  if (n < 2) return;
  TDiagramHost* host = GetDiagramHost();
  double scale = 1;
  if (host) {
    const TPoint a = DotToPoint(host->ClientToCanvas(TDot{100, 100})), o = DotToPoint(host->ClientToCanvas(TDot{0, 0}));
    scale = (a.Y - o.Y) / 100.0;
  }
  auto paint = [&](TLineArrow* AArrow, TDot AFrom, TDot ATo) {
    AArrow->SetDrawPoints(AFrom, ATo);
    TArrowDrawInfo draw;
    draw.From = host ? host->ClientToCanvas(AFrom) : AFrom;
    draw.To = host ? host->ClientToCanvas(ATo) : ATo;
    draw.Scale = scale;
    AArrow->DrawArrow(AInfo, draw);
  };
  // Each head takes the outermost pair of points that differ, so a doubled end point
  // still gives it a direction; when all points coincide there is none and no head.
  for (size_t k = 0; k + 1 < n; ++k)
    if (!(FPoints[k] == FPoints[k + 1])) {
      paint(FSourceArrow.get(), FPoints[k + 1], FPoints[k]);
      break;
    }
  for (size_t k = n - 1; k > 0; --k)
    if (!(FPoints[k - 1] == FPoints[k])) {
      paint(FTargetArrow.get(), FPoints[k - 1], FPoints[k]);
      break;
    }
}

}  // namespace tarnwick
