#include "diagram/view/DControlGlyph.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "diagram/lines/CustomLine.h"
#include "diagram/model/CustomBlock.h"
#include "diagram/model/DiagramBlock.h"
#include "diagram/model/RegDControls.h"
#include "diagram/model/TextBlock.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/Diagram.h"
#include "platform/core/Exception.h"
#include "platform/core/Math.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ColorUtils.h"
#include "platform/gui/Font.h"
#include "platform/gui/Picture.h"

namespace tarnwick {

namespace {

// The background of drawn glyphs and so their transparent colour: a colour no control
// paints by default, so neither white fills nor black outlines turn see-through.
constexpr TColor GlyphBackground = 0x00FF00FF;  // magenta, 0x00BBGGRR
// The side of the square a line is inserted into, in diagram units.
constexpr int LineGlyphUnits = 40;

QHash<QString, QImage>& GlyphResources() {
  static QHash<QString, QImage> resources;
  return resources;
}

QString ResourceKey(const QString& AName) { return AName.toUpper(); }

// Named and drawn glyphs leave out the colour of their bottom-left pixel.
void MakeTransparent(TBitmap& AGlyph) {
  AGlyph.SetTransparentMode(tmAuto);
  AGlyph.SetTransparent(true);
}

// The box a block is drawn into: the glyph's square less its margin, narrowed to the
// block's own proportions (within limits: a very flat block would vanish into a line).
TSquare GlyphBox(double AWidth, double AHeight) {
  constexpr double Side = 18, Centre = 12;
  double w = Side, h = Side;
  if (AWidth > 0 && AHeight > 0) {
    const double aspect = std::clamp(AWidth / AHeight, 1 / 2.5, 2.5);
    if (aspect > 1.2) h = Round(Side / aspect);
    if (aspect < 1 / 1.2) w = Round(Side * aspect);
  }
  if (w == Side && h == Side) return TSquare{3, 3, 20, 20};
  const double left = Round(Centre - w / 2), top = Round(Centre - h / 2);
  return TSquare{left, top, left + w, top + h};
}

bool FindThenMakeTransparent(const QString& AName, TBitmap& AGlyph) {
  if (!FindGlyphResource(AName, AGlyph)) return false;
  MakeTransparent(AGlyph);
  return true;
}

}  // namespace

void RegisterGlyphResource(const QString& AName, const TBitmap& ABitmap) {
  if (ABitmap.GetEmpty())
    GlyphResources().remove(ResourceKey(AName));
  else
    GlyphResources().insert(ResourceKey(AName), ABitmap.GetImage());
}

bool FindGlyphResource(const QString& AName, TBitmap& AGlyph) {
  const auto found = GlyphResources().constFind(ResourceKey(AName));
  if (found != GlyphResources().constEnd()) {
    AGlyph.SetImage(*found);
    return true;
  }
  for (const char* ext : {".bmp", ".png"}) {
    const QString path = QStringLiteral(":/tarnwick/glyphs/") + ResourceKey(AName) + QLatin1String(ext);
    if (!QFile::exists(path)) continue;
    const QImage image(path);
    if (image.isNull()) continue;
    AGlyph.SetImage(image);
    return true;
  }
  return false;
}

namespace {

// Paints an instance of AClass APixels square over ABackground; a null image when the class
// makes no control or cannot paint.
QImage PaintGlyph(const TClassInfo& AClass, const QString& AControlID, int APixels, TColor ABackground) {
  if (!AClass.CanCreate() || !AClass.InheritsFrom(TDiagramControl::StaticClassInfo())) return {};
  try {
    // The control is placed and painted the way a user's insertion and an image export
    // would, on a diagram of its own that takes it along when it goes.
    TOwned<TdvDiagram> diagram = MakeOwned<TdvDiagram>(nullptr);
    diagram->SetExportBackgroundColor(ABackground);
    TDiagramControl* control = diagram->CreateDControl(&AClass, AControlID);
    if (!control) return {};
    // A line is drawn longer than the glyph's side and painted smaller, so its arrow heads
    // (15 units, about the glyph's side) keep the proportions they have on a diagram and
    // leave the line, its dashes and its route in view.
    const int units = control->IsLine() ? LineGlyphUnits : DControlGlyphSize;
    const double scale = double(APixels) / units;
    // A margin keeps the outline off the edges, so the bottom-left pixel is background.
    // Lines rise from bottom left to top right through the middles of pixels, so their
    // upright and level runs are sharp; blocks fill the square.
    const int margin = std::max(1, APixels / 8);
    const double nearEnd = (margin + 0.5) / scale, farEnd = (APixels - 1 - margin + 0.5) / scale;
    TControlInsertInfo info;
    info.Diagram = diagram.get();
    info.Action = iaInserted;
    info.P1 = control->IsLine() ? TDot{nearEnd, farEnd} : TDot{3, 3};
    info.P2 = control->IsLine() ? TDot{farEnd, nearEnd} : TDot{20, 20};
    auto* block = dynamic_cast<TCustomDiagramBlock*>(control);
    if (block) {
      // A block keeps the proportions it is inserted with, so a wide shape (a terminal's
      // stadium, say) does not turn into a circle in the square.
      const TSquare box = GlyphBox(block->GetWidth(), block->GetHeight());
      info.P1 = TDot{box.Left, box.Top};
      info.P2 = TDot{box.Right, box.Bottom};
    }
    control->UpdateInsert(info);
    // A block that is only text would show its words broken over lines too narrow for
    // them: it shows large letters on one line instead.
    if (block && AClass.InheritsFrom(TTextBlock::StaticClassInfo()) && block->HasDefaultTextCell()) {
      TTextCell* cell = block->DefaultTextCell();
      cell->SetWordWrap(false);
      cell->SetClip(false);
      cell->SetText(QStringLiteral("Aa"));
      cell->SetDControlFont(false);
      cell->GetFont()->SetHeight(-13);
      cell->GetFont()->SetStyle(TFontStyles{fsBold});
    }
    control->SetDiagram(diagram.get());
    control->SetSelected(false);
    // A line's labels (a stereotype, say) would be a smudge at this size; its arrows and
    // pen tell the kinds apart.
    if (control->IsLine()) {
      if (TTextCells* cells = control->GetTextCells())
        for (int i = 0; i < cells->Count(); ++i) cells->GetItems(i)->SetVisible(false);
      // Painted smaller, the pen keeps at least a pixel's width, or the line would fade.
      if (auto* line = dynamic_cast<TCustomDiagramLine*>(control))
        line->GetPen()->SetWidth(std::max(line->GetPen()->GetWidth(), static_cast<int>(std::ceil(1 / scale))));
    }

    // A control that sizes itself (to its text, say) may not fit the square: it is drawn
    // whole and scaled down. Nearest pixels keep the background colour exact, so it stays
    // transparent.
    const TSquare r = control->SurroundRect();
    const int side = std::clamp(static_cast<int>(std::ceil(std::max(r.Right, r.Bottom))) + 3, units, 8 * units);
    // The diagram is painted zoomed to the glyph's pixels, so lines and text are drawn at
    // the pixels they show at rather than blown up or squeezed.
    diagram->SetZoom(static_cast<int>(Round(100 * scale)));
    const int pixels = static_cast<int>(std::ceil(side * scale));
    const QColor background = ColorToQColor(ABackground);
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    {
      QPainter painter(&image);
      TCanvas canvas(&painter);
      diagram->PaintAs(canvas, psBitmap, TDot{0, 0});
    }
    if (side > units) {
      // Scaled into the square less a one-pixel frame, so the corner pixel that names the
      // transparent colour is background whatever the control draws at its edges.
      const int frame = std::max(1, APixels / DControlGlyphSize);
      const QImage scaled =
          image.scaled(APixels - 2 * frame, APixels - 2 * frame, Qt::IgnoreAspectRatio, Qt::FastTransformation);
      image = QImage(APixels, APixels, QImage::Format_ARGB32_Premultiplied);
      image.fill(background);
      QPainter framed(&image);
      framed.drawImage(frame, frame, scaled);
    }
    return image.copy(0, 0, APixels, APixels);
  } catch (const Exception&) {
    // A control that cannot be made or painted alone gets the generic glyph instead.
    return {};
  }
}

}  // namespace

bool DrawDControlGlyph(const TClassInfo& AClass, TBitmap& AGlyph, int AScale, const QString& AControlID) {
  AScale = std::clamp(AScale, 1, 4);
  const QImage image = PaintGlyph(AClass, AControlID, DControlGlyphSize * AScale, GlyphBackground);
  if (image.isNull()) return false;
  AGlyph.SetImage(image);
  MakeTransparent(AGlyph);
  return true;
}

QImage DrawDControlGlyphImage(const TClassInfo& AClass, const QString& AControlID, int APixels) {
  if (APixels < 1) return {};
  // Painted once over white and once over black: where the two differ the glyph lets the
  // background through, by as much as they differ.
  const QImage white = PaintGlyph(AClass, AControlID, APixels, clWhite).convertToFormat(QImage::Format_ARGB32);
  const QImage black = PaintGlyph(AClass, AControlID, APixels, clBlack).convertToFormat(QImage::Format_ARGB32);
  if (white.isNull() || black.isNull() || white.size() != black.size()) return {};
  QImage result(white.size(), QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    const auto* w = reinterpret_cast<const QRgb*>(white.constScanLine(y));
    const auto* b = reinterpret_cast<const QRgb*>(black.constScanLine(y));
    auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      const int through = std::max({qRed(w[x]) - qRed(b[x]), qGreen(w[x]) - qGreen(b[x]), qBlue(w[x]) - qBlue(b[x])});
      const int alpha = std::clamp(255 - through, 0, 255);
      // Over black the colour shows premultiplied by its cover.
      const auto unpremultiply = [alpha](int AValue) { return alpha ? std::min(255, AValue * 255 / alpha) : 0; };
      out[x] = qRgba(unpremultiply(qRed(b[x])), unpremultiply(qGreen(b[x])), unpremultiply(qBlue(b[x])), alpha);
    }
  }
  return result;
}

void GetDControlGlyph(const TRegDControl* AEntry, TBitmap& AGlyph, int AScale) {
  // An entry told to use a picture it does not have would show an empty button: it is
  // looked up like any other.
  if (AEntry && AEntry->GetUseGlyph() && !AEntry->GetGlyph()->GetEmpty()) {
    AGlyph.Assign(AEntry->GetGlyph()->GetGraphic());
    return;
  }
  if (AEntry) {
    if (FindThenMakeTransparent(QStringLiteral("BLK_") + AEntry->GetDControlID(), AGlyph)) return;
    if (const TClassInfo* cls = AEntry->GetDControlClass()) {
      if (FindThenMakeTransparent(QStringLiteral("BLK_") + cls->ClassName(), AGlyph)) return;
      if (DrawDControlGlyph(*cls, AGlyph, AScale, AEntry->GetDControlID())) return;
    }
  }
  if (FindThenMakeTransparent(QStringLiteral("BLK_TCUSTOMDIAGRAMBLOCK"), AGlyph)) return;
  DrawDControlGlyph(TDiagramBlock::StaticClassInfo(), AGlyph, AScale);
}

}  // namespace tarnwick
