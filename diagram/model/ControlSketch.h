#pragma once
// A control as plain shapes in its colours, for a window zoomed so far out that the
// control covers a few pixels. Painted in full there, a control costs as much as at full
// size (tools set up, shapes built, text laid out) and shows no more than its filled
// outline and its lines; the window gathers these shapes from thousands of controls and
// draws those of one style in one go. Points are canvas pixels.
#include <QColor>
#include <Qt>
#include <span>

#include "geometry/Dot.h"

namespace tarnwick {

class TTextCells;

class TControlSketch {
 public:
  // A block is sketched while neither side shows longer than this.
  static constexpr double MaxBlockPixels = 8;
  // Text is left out while its line is lower than this: it would be a bar of at most
  // half a pixel (see TPaintDetail). A control with larger text is painted in full.
  static constexpr double MaxTextPixels = 1;
  // Pens and arrow heads up to this many pixels are sketched, a pen as a hairline.
  static constexpr double MaxPenPixels = 1.5;

  virtual ~TControlSketch() = default;

  double Scale() const { return FScale; }
  TDot ToCanvas(TDot P) const { return TDot{FOrigin.X + P.X * FScale, FOrigin.Y + P.Y * FScale}; }

  // Whether none of the cells shows anything a sketch leaves out: text large enough to be
  // more than a sliver, or a frame.
  bool TextLeftOut(const TTextCells& ACells) const;
  // The colour as painted through an engine, which lays the control's transparency on it.
  static QColor WithTransparency(QColor AColor, int ATransparency);

  // The closed polygon filled with a brush of AColor in AStyle (solid or a hatch), no
  // outline.
  virtual void Fill(std::span<const TDot> APolygon, const QColor& AColor, Qt::BrushStyle AStyle) = 0;
  // The closed polygon outlined with a hairline, not filled.
  virtual void Outline(std::span<const TDot> APolygon, const QColor& AColor, Qt::PenStyle AStyle) = 0;
  // The open polyline stroked as a hairline.
  virtual void Polyline(std::span<const TDot> APoints, const QColor& AColor, Qt::PenStyle AStyle) = 0;

 protected:
  // AScale: canvas pixels per diagram unit; AOrigin: where the diagram's origin shows.
  void SetFrame(double AScale, TDot AOrigin) {
    FScale = AScale;
    FOrigin = AOrigin;
  }

 private:
  double FScale = 1;
  TDot FOrigin;
};

}  // namespace tarnwick
