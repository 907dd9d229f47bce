#pragma once
// The window zoomed far out: controls that cover a few pixels give their sketch
// (ControlSketch.h), and the sketches are drawn together, one painter call per style,
// instead of one control after the other with its own tools. A control painted in full in
// between first has everything sketched before it drawn, so sketches and full paintings
// keep their order; among the sketches gathered in one go, fills come under outlines and
// lines, which at this size keeps every block and every connection in sight.
#include <QColor>
#include <QLineF>
#include <QRectF>
#include <vector>

#include "diagram/model/ControlSketch.h"

class QPainter;

namespace tarnwick {

class TFarZoomPainter final : public TControlSketch {
 public:
  // Sketches go onto APainter (canvas pixels) until End.
  void Begin(QPainter* APainter, double AScale, TDot AOrigin);
  void End();
  bool Active() const { return FPainter != nullptr; }
  // Draws and forgets what was gathered.
  void Flush();

  void Fill(std::span<const TDot> APolygon, const QColor& AColor, Qt::BrushStyle AStyle) override;
  void Outline(std::span<const TDot> APolygon, const QColor& AColor, Qt::PenStyle AStyle) override;
  void Polyline(std::span<const TDot> APoints, const QColor& AColor, Qt::PenStyle AStyle) override;

 private:
  // The shapes of one brush or one hairline pen. Batches and their storage stay from pass
  // to pass: a repaint gathers into what the one before left.
  struct TFillBatch {
    QColor Color;
    Qt::BrushStyle Style = Qt::SolidPattern;
    std::vector<QRectF> Rects;
    std::vector<QPointF> Points;
    std::vector<int> Sizes;  // the number of points of each polygon
    bool Empty() const { return Rects.empty() && Sizes.empty(); }
  };
  struct TStrokeBatch {
    QColor Color;
    Qt::PenStyle Style = Qt::SolidLine;
    std::vector<QRectF> Rects;
    std::vector<QLineF> Lines;
    bool Empty() const { return Rects.empty() && Lines.empty(); }
  };
  TFillBatch& FillFor(const QColor& AColor, Qt::BrushStyle AStyle);
  TStrokeBatch& StrokeFor(const QColor& AColor, Qt::PenStyle AStyle);
  template <class TBatch, class TSame>
  TBatch& Find(std::vector<TBatch>& ABatches, size_t& ALast, TSame&& ASame);

  QPainter* FPainter = nullptr;
  std::vector<TFillBatch> FFills;
  std::vector<TStrokeBatch> FStrokes;
  size_t FLastFill = 0, FLastStroke = 0;
  bool FAny = false;
};

}  // namespace tarnwick
