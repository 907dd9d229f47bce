#include "diagram/view/FarZoomPainter.h"

#include <QPainter>
#include <algorithm>

namespace tarnwick {

namespace {

// Beyond this many styles of one kind everything gathered is drawn and the batches are
// reused: a drawing of countless colours costs a search per shape otherwise.
constexpr size_t MaxBatches = 32;

// Outlines may close by repeating their first point; the painter closes polygons itself.
std::span<const TDot> Open(std::span<const TDot> P) {
  return P.size() > 3 && P.front() == P.back() ? P.first(P.size() - 1) : P;
}

// The polygon as a rectangle when it is one, upright: most blocks are, and a painter
// fills and frames a list of rectangles much faster than as many polygons.
bool UprightRect(std::span<const TDot> P, QRectF& ARect) {
  if (P.size() != 4) return false;
  const bool across = P[0].Y == P[1].Y && P[1].X == P[2].X && P[2].Y == P[3].Y && P[3].X == P[0].X;
  const bool down = P[0].X == P[1].X && P[1].Y == P[2].Y && P[2].X == P[3].X && P[3].Y == P[0].Y;
  if (!across && !down) return false;
  ARect = QRectF(QPointF(std::min(P[0].X, P[2].X), std::min(P[0].Y, P[2].Y)),
                 QPointF(std::max(P[0].X, P[2].X), std::max(P[0].Y, P[2].Y)));
  return true;
}

}  // namespace

void TFarZoomPainter::Begin(QPainter* APainter, double AScale, TDot AOrigin) {
  FPainter = APainter;
  SetFrame(AScale, AOrigin);
}

void TFarZoomPainter::End() {
  if (FPainter) Flush();
  FPainter = nullptr;
}

template <class TBatch, class TSame>
TBatch& TFarZoomPainter::Find(std::vector<TBatch>& ABatches, size_t& ALast, TSame&& ASame) {
  // Neighbours in the z-order mostly share a style: the last batch first.
  if (ALast < ABatches.size() && ASame(ABatches[ALast])) return ABatches[ALast];
  size_t spare = ABatches.size();
  for (size_t i = 0; i < ABatches.size(); ++i) {
    if (ASame(ABatches[i])) return ABatches[ALast = i];
    if (spare == ABatches.size() && ABatches[i].Empty()) spare = i;
  }
  if (spare == ABatches.size()) {
    if (ABatches.size() < MaxBatches) {
      ABatches.emplace_back();
    } else {
      Flush();
      spare = 0;
    }
  }
  return ABatches[ALast = spare];
}

TFarZoomPainter::TFillBatch& TFarZoomPainter::FillFor(const QColor& AColor, Qt::BrushStyle AStyle) {
  TFillBatch& b = Find(FFills, FLastFill, [&](const TFillBatch& B) { return B.Style == AStyle && B.Color == AColor; });
  b.Color = AColor;
  b.Style = AStyle;
  FAny = true;
  return b;
}

TFarZoomPainter::TStrokeBatch& TFarZoomPainter::StrokeFor(const QColor& AColor, Qt::PenStyle AStyle) {
  TStrokeBatch& b =
      Find(FStrokes, FLastStroke, [&](const TStrokeBatch& B) { return B.Style == AStyle && B.Color == AColor; });
  b.Color = AColor;
  b.Style = AStyle;
  FAny = true;
  return b;
}

void TFarZoomPainter::Fill(std::span<const TDot> APolygon, const QColor& AColor, Qt::BrushStyle AStyle) {
  const std::span<const TDot> shape = Open(APolygon);
  if (shape.size() < 3 || AColor.alpha() == 0 || AStyle == Qt::NoBrush) return;
  TFillBatch& b = FillFor(AColor, AStyle);
  QRectF r;
  if (UprightRect(shape, r)) {
    b.Rects.push_back(r);
    return;
  }
  for (const TDot& p : shape) b.Points.emplace_back(p.X, p.Y);
  b.Sizes.push_back(static_cast<int>(shape.size()));
}

void TFarZoomPainter::Outline(std::span<const TDot> APolygon, const QColor& AColor, Qt::PenStyle AStyle) {
  const std::span<const TDot> shape = Open(APolygon);
  if (shape.size() < 2 || AColor.alpha() == 0 || AStyle == Qt::NoPen) return;
  TStrokeBatch& b = StrokeFor(AColor, AStyle);
  QRectF r;
  if (UprightRect(shape, r)) {
    b.Rects.push_back(r);
    return;
  }
  for (size_t i = 0; i < shape.size(); ++i) {
    const TDot& p = shape[i];
    const TDot& q = shape[(i + 1) % shape.size()];
    b.Lines.emplace_back(p.X, p.Y, q.X, q.Y);
  }
}

void TFarZoomPainter::Polyline(std::span<const TDot> APoints, const QColor& AColor, Qt::PenStyle AStyle) {
  if (APoints.size() < 2 || AColor.alpha() == 0 || AStyle == Qt::NoPen) return;
  TStrokeBatch& b = StrokeFor(AColor, AStyle);
  for (size_t i = 1; i < APoints.size(); ++i)
    b.Lines.emplace_back(APoints[i - 1].X, APoints[i - 1].Y, APoints[i].X, APoints[i].Y);
}

void TFarZoomPainter::Flush() {
  if (!FAny || !FPainter) return;
  FAny = false;
  QPainter& p = *FPainter;
  p.save();
  // Smoothed as the engines paint: a block of a few pixels then shows as the same light
  // frame around its fill as painted in full, where whole pixels would blacken the overview.
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setPen(Qt::NoPen);
  for (TFillBatch& b : FFills) {
    if (b.Empty()) continue;
    p.setBrush(QBrush(b.Color, b.Style));
    if (!b.Rects.empty()) p.drawRects(b.Rects.data(), static_cast<int>(b.Rects.size()));
    const QPointF* at = b.Points.data();
    for (int n : b.Sizes) {
      p.drawPolygon(at, n);
      at += n;
    }
    b.Rects.clear();
    b.Points.clear();
    b.Sizes.clear();
  }
  p.setBrush(Qt::NoBrush);
  for (TStrokeBatch& b : FStrokes) {
    if (b.Empty()) continue;
    QPen pen(b.Color, 0, b.Style);
    pen.setCosmetic(true);
    p.setPen(pen);
    if (!b.Rects.empty()) p.drawRects(b.Rects.data(), static_cast<int>(b.Rects.size()));
    if (!b.Lines.empty()) p.drawLines(b.Lines.data(), static_cast<int>(b.Lines.size()));
    b.Rects.clear();
    b.Lines.clear();
  }
  p.restore();
}

}  // namespace tarnwick
