/*
 * Stands in for a QPainter target that draws nothing and keeps one device-pixel rectangle around
 * everything painted. Painter state arrives through updateState, which keeps the transform, pen,
 * brush and a clip rectangle. Each draw call turns its primitive into a path or rectangle and maps
 * it to device pixels. Add then cuts it to the clip and unions it into FBounds. The device owns
 * the engine, so the bounds outlive each painter until Reset.
 */
#include "platform/gui/InkBounds.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTextItem>
#include <algorithm>
#include <cmath>
#include <optional>

namespace tarnwick {

// Claims every feature, so Qt hands each primitive over as it was drawn instead of
// turning gradients, alpha or transforms into bitmaps first.
class TInkBoundsEngine : public QPaintEngine {
 public:
  TInkBoundsEngine() : QPaintEngine(AllFeatures) {}

  // Clears the transform and clip but not FBounds or FAny, so painters that run one after another
  // add to the same result.
  bool begin(QPaintDevice*) override {
    FTransform = QTransform();
    FClipEnabled = false;
    FClip.reset();
    setActive(true);
    return true;
  }
  bool end() override {
    setActive(false);
    return true;
  }
  Type type() const override { return User; }

  // Only fields flagged dirty are replaced; the rest keep what earlier calls set.
  void updateState(const QPaintEngineState& S) override {
    const DirtyFlags flags = S.state();
    if (flags & DirtyTransform) FTransform = S.transform();
    if (flags & DirtyPen) FPen = S.pen();
    if (flags & DirtyBrush) FBrush = S.brush();
    if (flags & DirtyClipEnabled) FClipEnabled = S.isClipEnabled();
    if (flags & (DirtyClipPath | DirtyClipRegion)) {
      const QRectF logical =
          (flags & DirtyClipPath) ? S.clipPath().boundingRect() : QRectF(S.clipRegion().boundingRect());
      // The clip is kept only as a bounding rectangle, mapped by the transform, which was already
      // updated above if it changed in the same call. Example: clip (0,0,10,10) under a scale of 2
      // becomes (0,0,20,20).
      const QRectF device = FTransform.mapRect(logical);
      switch (S.clipOperation()) {
        case Qt::NoClip:
          FClip.reset();
          break;
        case Qt::IntersectClip:
          // Intersecting with no clip yet adopts the new rectangle; other operations replace it
          // outright.
          FClip = FClip ? FClip->intersected(device) : device;
          break;
        default:
          FClip = device;
          break;
      }
      FClipEnabled = S.clipOperation() != Qt::NoClip;
    }
  }

  void drawPath(const QPainterPath& APath) override { Shape(APath); }

  // A polyline is stroked only; the other modes close the path and may be filled as well, whatever
  // their fill rule, since only the bounding rectangle is used.
  void drawPolygon(const QPointF* APoints, int ACount, PolygonDrawMode AMode) override {
    if (ACount < 1) return;
    QPainterPath path;
    path.moveTo(APoints[0]);
    for (int i = 1; i < ACount; ++i) path.lineTo(APoints[i]);
    if (AMode == PolylineMode) {
      Stroke(path);
      return;
    }
    path.closeSubpath();
    Shape(path);
  }

  void drawRects(const QRectF* ARects, int ACount) override {
    for (int i = 0; i < ACount; ++i) {
      QPainterPath path;
      path.addRect(ARects[i]);
      Shape(path);
    }
  }

  void drawEllipse(const QRectF& ARect) override {
    QPainterPath path;
    path.addEllipse(ARect);
    Shape(path);
  }

  void drawLines(const QLineF* ALines, int ACount) override {
    for (int i = 0; i < ACount; ++i) {
      QPainterPath path;
      path.moveTo(ALines[i].p1());
      path.lineTo(ALines[i].p2());
      Stroke(path);
    }
  }

  // A point is a zero-length segment, so the thin-pen case in Stroke gives it a 1x1 square centred
  // on it.
  void drawPoints(const QPointF* APoints, int ACount) override {
    for (int i = 0; i < ACount; ++i) {
      QPainterPath path;
      path.moveTo(APoints[i]);
      path.lineTo(APoints[i]);
      Stroke(path);
    }
  }

  // Bitmaps count by their whole target rectangle, transparent pixels included.
  void drawPixmap(const QRectF& ARect, const QPixmap&, const QRectF&) override { Add(FTransform.mapRect(ARect)); }
  void drawImage(const QRectF& ARect, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    Add(FTransform.mapRect(ARect));
  }
  void drawTiledPixmap(const QRectF& ARect, const QPixmap&, const QPointF&) override { Add(FTransform.mapRect(ARect)); }

  void drawTextItem(const QPointF& APos, const QTextItem& AItem) override {
    const QString text = AItem.text();
    if (text.isEmpty()) return;
    const QFontMetricsF metrics(AItem.font(), paintDevice());
    // The advance box from ascent to descent, and the ink of glyphs reaching past it.
    QRectF box(0, -metrics.ascent(), metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
    box = box.united(metrics.boundingRect(text));
    Add(FTransform.mapRect(box.translated(APos)));
  }

  QRectF FBounds;
  bool FAny = false;

 private:
  // Rectangles with an infinite or NaN edge are dropped. A zero-width rectangle survives the clip
  // test, because only a reversed rectangle counts as clipped away.
  void Add(const QRectF& ADevice) {
    if (!std::isfinite(ADevice.left()) || !std::isfinite(ADevice.top()) || !std::isfinite(ADevice.right()) ||
        !std::isfinite(ADevice.bottom()))
      return;
    QRectF r = ADevice;
    if (FClipEnabled && FClip) {
      const QRectF& c = *FClip;
      r.setCoords(std::max(r.left(), c.left()), std::max(r.top(), c.top()), std::min(r.right(), c.right()),
                  std::min(r.bottom(), c.bottom()));
      if (r.left() > r.right() || r.top() > r.bottom()) return;
    }
    if (!FAny) {
      FBounds = r;
      FAny = true;
    } else {
      // QRectF::united skips rectangles without area; a stroke along an axis may have none.
      FBounds.setCoords(std::min(FBounds.left(), r.left()), std::min(FBounds.top(), r.top()),
                        std::max(FBounds.right(), r.right()), std::max(FBounds.bottom(), r.bottom()));
    }
  }

  void Shape(const QPainterPath& APath) {
    // The fill adds only when a brush is set; the outline is left to Stroke, which does nothing
    // without a pen.
    if (FBrush.style() != Qt::NoBrush) Add(FTransform.map(APath).boundingRect());
    Stroke(APath);
  }

  void Stroke(const QPainterPath& APath) {
    if (FPen.style() == Qt::NoPen || APath.isEmpty()) return;
    // Lines up to a pixel wide are drawn without joins or caps, half a pixel to each side
    // of the path; wider ones with the joins and caps of the pen.
    const double scale = std::sqrt(std::abs(FTransform.determinant()));
    const double device = FPen.isCosmetic() ? FPen.widthF() : FPen.widthF() * scale;
    if (device <= 1) {
      const QRectF r = FTransform.map(APath).boundingRect();
      Add(r.adjusted(-0.5, -0.5, 0.5, 0.5));
      return;
    }
    QPainterPathStroker stroker;
    stroker.setCapStyle(FPen.capStyle());
    stroker.setJoinStyle(FPen.joinStyle());
    stroker.setMiterLimit(FPen.miterLimit());
    if (FPen.isCosmetic()) {
      // A cosmetic pen keeps its width on the device whatever the transform.
      stroker.setWidth(device);
      // Mapped first, then stroked, so the width is in pixels.
      Add(stroker.createStroke(FTransform.map(APath)).boundingRect());
    } else {
      stroker.setWidth(FPen.widthF());
      // Stroked in logical units, then mapped, so the outline scales and shears with the
      // transform.
      Add(FTransform.map(stroker.createStroke(APath)).boundingRect());
    }
  }

  QTransform FTransform;
  QPen FPen;
  QBrush FBrush;
  bool FClipEnabled = false;
  std::optional<QRectF> FClip;  // device pixels
};

TInkBoundsDevice::TInkBoundsDevice(QSize ASize) : FSize(ASize), FEngine(std::make_unique<TInkBoundsEngine>()) {}

TInkBoundsDevice::~TInkBoundsDevice() = default;

QPaintEngine* TInkBoundsDevice::paintEngine() const { return FEngine.get(); }

// In device pixels; when nothing was painted, none is answered rather than an empty rectangle.
std::optional<QRectF> TInkBoundsDevice::Bounds() const {
  if (!FEngine->FAny) return std::nullopt;
  return FEngine->FBounds;
}

void TInkBoundsDevice::Reset() {
  FEngine->FBounds = QRectF();
  FEngine->FAny = false;
}

// Fixed at 96 dpi, with millimetres truncated: 960 pixels report 254 mm. Unlisted metrics go to
// QPaintDevice.
int TInkBoundsDevice::metric(PaintDeviceMetric AMetric) const {
  switch (AMetric) {
    case PdmWidth:
      return FSize.width();
    case PdmHeight:
      return FSize.height();
    case PdmWidthMM:
      return static_cast<int>(FSize.width() * 25.4 / 96);
    case PdmHeightMM:
      return static_cast<int>(FSize.height() * 25.4 / 96);
    case PdmNumColors:
      return 0x7FFFFFFF;
    case PdmDepth:
      return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(AMetric);
  }
}

}  // namespace tarnwick
