#pragma once
// A paint device that draws nothing and keeps the rectangle everything painted on it would
// cover: strokes with their width, caps and joins, fills, bitmaps and text, each cut to
// the clip in force. An export uses it to frame an image by what its controls paint rather
// than by their rectangles, which leave out labels, arrow heads, shadows and pen widths.
#include <QPaintDevice>
#include <QRectF>
#include <memory>
#include <optional>

namespace tarnwick {

class TInkBoundsEngine;

class TInkBoundsDevice : public QPaintDevice {
 public:
  // ASize is what the device reports as its size; painting beyond it still counts.
  explicit TInkBoundsDevice(QSize ASize = QSize(1 << 20, 1 << 20));
  ~TInkBoundsDevice() override;
  QPaintEngine* paintEngine() const override;

  // The device rectangle covered so far; none when nothing was painted.
  std::optional<QRectF> Bounds() const;
  void Reset();

 protected:
  int metric(PaintDeviceMetric AMetric) const override;

 private:
  QSize FSize;
  std::unique_ptr<TInkBoundsEngine> FEngine;
};

}  // namespace tarnwick
