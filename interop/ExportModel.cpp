#include "interop/ExportModel.h"

#include <QHash>
#include <cmath>
#include <numbers>

#include "blocks/umlclass/UmlClassBlocks.h"
#include "diagram/lines/CustomLine.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/model/BlockOutline.h"
#include "diagram/model/CustomBlock.h"
#include "diagram/model/Gradient.h"
#include "diagram/model/Layers.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/PolygonBlock.h"
#include "diagram/model/Shadow.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/Diagram.h"
#include "platform/core/Stream.h"
#include "platform/gui/Brush.h"
#include "platform/gui/ColorUtils.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"
#include "platform/gui/Picture.h"

namespace tarnwick::interop {

namespace {

// A curve is handed on as this many points along it at most: enough for the other
// editor to draw it smoothly through them, few enough to edit.
constexpr int kMaxCurveSamples = 12;

// Records a block's outline in fractions of its original rectangle.
class TOutlineRecorder final : public TOutlineSink {
 public:
  TOutlineRecorder(const TSquare& AOriginal, const TSquare& ABounds) : FOriginal(AOriginal), FBounds(ABounds) {}

  void Rectangle(const TSquare& R) override { Add(TOutlineFigure::ofRectangle, R); }
  void Ellipse(const TSquare& R) override { Add(TOutlineFigure::ofEllipse, R); }
  void RoundRect(const TSquare& R, double CW, double CH) override {
    TOutlineFigure& f = Add(TOutlineFigure::ofRoundRect, R);
    f.CornerX = CW / Width(FOriginal);
    f.CornerY = CH / Height(FOriginal);
  }
  void FixedRoundRect(const TSquare& R, double ACorner) override {
    // The corner is in diagram units; a corner of 0 asks for the fullest rounding.
    TOutlineFigure& f = Add(TOutlineFigure::ofRoundRect, R);
    const double corner = ACorner > 0 ? 2 * ACorner : std::min(Width(FBounds), Height(FBounds));
    f.CornerX = corner / Width(FBounds);
    f.CornerY = corner / Height(FBounds);
  }
  void Polygon(std::span<const TDot> APoints) override {
    TOutlineFigure f;
    f.Kind = TOutlineFigure::ofPolygon;
    for (TDot p : APoints) f.Points.push_back(Fraction(p));
    if (f.Points.size() >= 2) Figures.push_back(std::move(f));
  }

  std::vector<TOutlineFigure> Figures;

 private:
  static double Width(const TSquare& R) { return std::max(R.Right - R.Left, 1e-9); }
  static double Height(const TSquare& R) { return std::max(R.Bottom - R.Top, 1e-9); }
  TDot Fraction(TDot P) const {
    return {(P.X - FOriginal.Left) / Width(FOriginal), (P.Y - FOriginal.Top) / Height(FOriginal)};
  }
  TOutlineFigure& Add(TOutlineFigure::TKind AKind, const TSquare& R) {
    TOutlineFigure f;
    f.Kind = AKind;
    const TDot a = Fraction({R.Left, R.Top}), b = Fraction({R.Right, R.Bottom});
    f.Box = TSquare{a.X, a.Y, b.X, b.Y};
    Figures.push_back(std::move(f));
    return Figures.back();
  }

  TSquare FOriginal, FBounds;
};

TImportStyle OutlineStyle(const TPen& APen, int ATransparency) {
  TImportStyle st;
  st.Stroke = ColorToRGB(APen.GetColor());
  st.NoStroke = APen.GetStyle() == psClear;
  st.StrokeWidth = std::max(1, APen.GetWidth());
  st.Dash = st.NoStroke ? psSolid : APen.GetStyle();
  st.Transparency = std::clamp(ATransparency, 0, 100);
  return st;
}

// The formats give a block or a line one text: the others its cells hold are counted.
void NoteOtherTexts(TDiagramControl& AControl, TImportReport& AReport) {
  TTextCells* cells = AControl.GetTextCells();
  TTextCell* main = AControl.HasDefaultTextCell() ? AControl.DefaultTextCell() : nullptr;
  for (int i = 0; i < cells->Count(); ++i) {
    TTextCell* cell = cells->GetItems(i);
    if (cell != main && !cell->GetText().trimmed().isEmpty())
      AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "second text of a block or line left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "further texts of blocks and lines left out"),
                   AControl.ClassName());
  }
}

TImportText TextOf(TDiagramControl& AControl) {
  TImportText t;
  if (!AControl.HasDefaultTextCell()) {
    const TFont* font = AControl.GetFont();
    t.PixelHeight = font->PixelHeight();
    t.FontFamily = font->GetName();
    t.Color = ColorToRGB(font->GetColor());
    return t;
  }
  TTextCell* cell = AControl.DefaultTextCell();
  const TFont* font = cell->GetDControlFont() ? AControl.GetFont() : cell->GetFont();
  t.Text = cell->GetText();
  t.PixelHeight = font->PixelHeight();
  t.FontFamily = font->GetName();
  t.Color = ColorToRGB(font->GetColor());
  t.Bold = font->GetStyle().Contains(fsBold);
  t.Italic = font->GetStyle().Contains(fsItalic);
  t.Underline = font->GetStyle().Contains(fsUnderline);
  t.Align = cell->GetAlignment();
  t.VertAlign = cell->GetVertAlign();
  t.WordWrap = cell->GetWordWrap();
  return t;
}

TImportMember MemberOf(TUMLVisibility AVisibility) {
  TImportMember m;
  m.Visibility = AVisibility == uvPrivate ? QLatin1Char('-') : AVisibility == uvProtected ? QLatin1Char('#') : QLatin1Char('+');
  return m;
}

void DescribeClass(const TUMLBaseClassBlock& AClass, TImportBlock& B) {
  B.Text.Text = AClass.GetItemName();
  TUMLAttributes* attributes = AClass.GetAttributes();
  for (int i = 0; i < attributes->Count(); ++i) {
    const auto* a = static_cast<const TUMLAttribute*>(attributes->GetItems(i));
    TImportMember m = MemberOf(a->GetVisibility());
    m.Name = a->GetName();
    m.Type = a->GetTypeName();
    B.Members.push_back(m);
  }
  TUMLOperations* operations = AClass.GetOperations();
  for (int i = 0; i < operations->Count(); ++i) {
    const auto* o = static_cast<const TUMLOperation*>(operations->GetItems(i));
    TImportMember m = MemberOf(o->GetVisibility());
    m.Name = o->GetName();
    m.Type = o->GetReturnType();
    m.IsOperation = true;
    QStringList params;
    TUMLParameters* ps = o->GetParameters();
    for (int k = 0; k < ps->Count(); ++k) {
      const auto* p = static_cast<const TUMLParameter*>(ps->GetItems(k));
      params << (p->GetParamType().isEmpty() ? p->GetName() : p->GetName() + QStringLiteral(": ") + p->GetParamType());
    }
    m.Parameters = params.join(QStringLiteral(", "));
    B.Members.push_back(m);
  }
}

TDot CentreOf(const TSquare& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// P turned by AAngle degrees clockwise (y down) about C.
TDot Turn(TDot P, TDot C, double AAngle) {
  if (AAngle == 0) return P;
  const double a = AAngle * std::numbers::pi / 180, s = std::sin(a), c = std::cos(a);
  const double x = P.X - C.X, y = P.Y - C.Y;
  return {C.X + x * c - y * s, C.Y + x * s + y * c};
}

class TDescriber {
 public:
  TDescriber(const TdvDiagram& ADiagram, TImportReport& AReport) : FDiagram(ADiagram), FReport(AReport) {}

  TExportDocument Describe() {
    TDiagramLayers* layers = FDiagram.GetLayers();
    for (int i = 0; i < layers->Count(); ++i) {
      const TDiagramLayer* l = layers->GetItems(i);
      FDoc.Layers.push_back({l->GetLayerName(), l->GetVisible(), !l->GetEditable()});
      FLayerIndex.insert(l, i);
    }
    for (int i = 0; i < FDiagram.DControlCount(); ++i) {
      TDiagramControl* c = FDiagram.GetDControls(i);
      if (c->IsGroup()) continue;
      if (auto* block = dynamic_cast<TCustomDiagramBlock*>(c)) {
        FBlockIndex.insert(block, int(FDoc.Blocks.size()));
        FDoc.Order.push_back({false, int(FDoc.Blocks.size())});
        FDoc.Blocks.push_back(BlockOf(*block));
      } else if (auto* line = dynamic_cast<TCustomDiagramLine*>(c)) {
        FDoc.Order.push_back({true, int(FDoc.Lines.size())});
        FLines.push_back(line);
        FDoc.Lines.emplace_back();
      } else {
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "object that is neither block nor line left out"),
                     QT_TRANSLATE_NOOP("TImportReport", "objects that are neither blocks nor lines left out"),
                     c->ClassName());
      }
    }
    // Lines last: their ends refer to blocks by index.
    for (size_t i = 0; i < FLines.size(); ++i) FDoc.Lines[i] = LineOf(*FLines[i]);
    GroupBounds();
    return std::move(FDoc);
  }

 private:
  int LayerOf(const TDiagramControl& C) const { return FLayerIndex.value(C.GetLayerObj(), -1); }

  int GroupOf(const TDiagramControl& C) {
    TDiagramControl* group = C.GetGroupBlock();
    if (!group) return -1;
    if (auto it = FGroupIndex.constFind(group); it != FGroupIndex.constEnd()) return *it;
    // The parent is numbered first: a group's parent always comes before it.
    const int parent = GroupOf(*group);
    const int index = int(FDoc.Groups.size());
    FDoc.Groups.push_back({parent});
    FGroupIndex.insert(group, index);
    return index;
  }

  TImportBlock BlockOf(TCustomDiagramBlock& ABlock) {
    TImportBlock b;
    b.ClassName = ABlock.ClassName();
    b.Shape = ABlock.GetShape();
    b.Bounds = ABlock.GetBoundsRect();
    b.Angle = ABlock.GetAngle();
    b.FlipH = ABlock.GetHorizontalFlip();
    b.FlipV = ABlock.GetVerticalFlip();
    b.Style = OutlineStyle(*ABlock.GetPen(), ABlock.GetTransparency());
    b.Style.NoFill = ABlock.GetTransparent();
    if (!b.Style.NoFill) b.Style.Fill = ColorToRGB(ABlock.GetColor());
    const TDiagramGradient* gradient = ABlock.GetGradient();
    if (gradient->GetVisible() && !b.Style.NoFill) {
      b.Style.Fill = ColorToRGB(gradient->GetStartColor());
      b.Style.GradientEnd = ColorToRGB(gradient->GetEndColor());
      b.Style.GradientDirection = gradient->GetDirection();
    }
    b.Style.Shadow = ABlock.GetShadow()->GetVisible();
    b.Text = TextOf(ABlock);
    if (auto* uml = dynamic_cast<TUMLBaseClassBlock*>(&ABlock))
      DescribeClass(*uml, b);
    else
      NoteOtherTexts(ABlock, FReport);
    if (!ABlock.GetPicture()->GetEmpty()) {
      TMemoryStream stream;
      ABlock.GetPicture()->SaveToStream(stream);
      b.Picture = stream.Bytes();
    }
    b.Group = GroupOf(ABlock);
    b.Layer = LayerOf(ABlock);
    b.Visible = ABlock.GetVisible();
    b.Background = ABlock.GetIsBackgroundControl();
    TOutlineRecorder outline(ABlock.GetOriginalRect(), b.Bounds);
    ABlock.BuildOutline(outline);
    if (outline.Figures.empty()) OutlineFromSurround(ABlock, b, outline.Figures);
    if (outline.Figures.size() == 1 && outline.Figures[0].Kind == TOutlineFigure::ofPolygon)
      b.Polygon = outline.Figures[0].Points;
    FDoc.Outlines.push_back(std::move(outline.Figures));
    return b;
  }

  // A block that draws its outline itself (a polygon) still states it for hit testing:
  // the polygon in diagram units, taken back to fractions of the unturned, unflipped box.
  static void OutlineFromSurround(TCustomDiagramBlock& ABlock, const TImportBlock& B, std::vector<TOutlineFigure>& AOut) {
    TDotArray pts;
    double angle = B.Angle;
    if (auto* polygon = dynamic_cast<TCustomPolygonBlock*>(&ABlock)) {
      // Its vertices as they stand before the turn (the hit-test outline is empty while an
      // engine draws it).
      pts = polygon->GetPolygon()->Dots();
      angle = 0;
    } else {
      ABlock.GetSurroundPts(pts);
    }
    if (pts.size() > 1 && pts.front() == pts.back()) pts.pop_back();
    const TSquare& r = B.Bounds;
    const double w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (pts.size() < 3 || w <= 0 || h <= 0) return;
    TOutlineFigure f;
    f.Kind = TOutlineFigure::ofPolygon;
    for (TDot p : pts) {
      const TDot q = Turn(p, CentreOf(r), -angle);
      const double x = (q.X - r.Left) / w, y = (q.Y - r.Top) / h;
      f.Points.push_back({B.FlipH ? 1 - x : x, B.FlipV ? 1 - y : y});
    }
    AOut.push_back(std::move(f));
  }

  TImportEnd EndOf(TLinkPoint* AEnd, TDot APoint, const TLineArrow& AArrow, TColor AStroke) {
    TImportEnd e;
    e.Point = APoint;
    e.Arrow = AArrow.GetShape();
    // A hollow head is one filled with white where the line is not white itself.
    const TColor fill = ColorToRGB(AArrow.GetBrush()->GetColor());
    e.ArrowFilled = fill != clWhite || AStroke == clWhite;
    TLinkPoint* at = AEnd ? AEnd->GetAnchorLink() : nullptr;
    if (!at) return e;
    auto* block = dynamic_cast<TCustomDiagramBlock*>(at->GetDControl());
    const auto index = FBlockIndex.constFind(block);
    if (!block || index == FBlockIndex.constEnd()) {
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "line end glued to another line left free"),
                   QT_TRANSLATE_NOOP("TImportReport", "line ends glued to other lines left free"));
      return e;
    }
    e.Block = *index;
    // Where on the block, as fractions of its unturned box.
    const TSquare r = block->GetBoundsRect();
    const TDot p = Turn(at->DiagramPoint(), CentreOf(r), -block->GetAngle());
    const double w = r.Right - r.Left, h = r.Bottom - r.Top;
    if (w > 0 && h > 0) e.Relative = TDot{(p.X - r.Left) / w, (p.Y - r.Top) / h};
    return e;
  }

  TImportLine LineOf(TCustomDiagramLine& ALine) {
    TImportLine l;
    l.LineStyle = ALine.GetLineStyle();
    l.Style = OutlineStyle(*ALine.GetPen(), ALine.GetTransparency());
    const TColor stroke = l.Style.Stroke.value_or(clBlack);
    const TDotArray& pts = ALine.GetPoints();
    const TDot first = pts.empty() ? TDot{} : pts.front(), last = pts.empty() ? TDot{} : pts.back();
    l.Source = EndOf(ALine.GetSourceLinkPoint(), first, *ALine.GetSourceArrow(), stroke);
    l.Target = EndOf(ALine.GetTargetLinkPoint(), last, *ALine.GetTargetArrow(), stroke);
    if (pts.size() > 2) {
      const bool curve = l.LineStyle == lsBezier || l.LineStyle == lsParabolicArc || l.LineStyle == lsCircularArc;
      const size_t inner = pts.size() - 2;
      const size_t take = curve ? std::min<size_t>(inner, kMaxCurveSamples) : inner;
      // A curve's samples sit in the middle of equal runs of its points.
      for (size_t k = 0; k < take; ++k) l.Waypoints.push_back(pts[1 + (2 * k + 1) * inner / (2 * take)]);
    }
    l.Text = TextOf(ALine);
    NoteOtherTexts(ALine, FReport);
    l.Group = GroupOf(ALine);
    l.Layer = LayerOf(ALine);
    l.Visible = ALine.GetVisible();
    return l;
  }

  void GroupBounds() {
    FDoc.GroupBounds.assign(FDoc.Groups.size(), TSquare{INFINITY, INFINITY, -INFINITY, -INFINITY});
    const auto grow = [&](int AGroup, const TSquare& R) {
      for (int g : GroupChain(FDoc, AGroup)) {
        TSquare& b = FDoc.GroupBounds[size_t(g)];
        b = TSquare{std::min(b.Left, R.Left), std::min(b.Top, R.Top), std::max(b.Right, R.Right), std::max(b.Bottom, R.Bottom)};
      }
    };
    for (const TImportBlock& b : FDoc.Blocks) grow(b.Group, b.Bounds);
    for (const TImportLine& l : FDoc.Lines) {
      TSquare r{l.Source.Point.X, l.Source.Point.Y, l.Source.Point.X, l.Source.Point.Y};
      for (TDot p : l.Waypoints) r = TSquare{std::min(r.Left, p.X), std::min(r.Top, p.Y), std::max(r.Right, p.X), std::max(r.Bottom, p.Y)};
      const TDot t = l.Target.Point;
      r = TSquare{std::min(r.Left, t.X), std::min(r.Top, t.Y), std::max(r.Right, t.X), std::max(r.Bottom, t.Y)};
      grow(l.Group, r);
    }
    for (TSquare& b : FDoc.GroupBounds)
      if (!std::isfinite(b.Left)) b = TSquare{};
  }

  const TdvDiagram& FDiagram;
  TImportReport& FReport;
  TExportDocument FDoc;
  QHash<const TDiagramLayer*, int> FLayerIndex;
  QHash<const TDiagramControl*, int> FGroupIndex;
  QHash<const TCustomDiagramBlock*, int> FBlockIndex;
  std::vector<TCustomDiagramLine*> FLines;
};

}  // namespace

TExportDocument DescribeDiagram(const TdvDiagram& ADiagram, TImportReport& AReport) {
  return TDescriber(ADiagram, AReport).Describe();
}

QString HexColour(TColor AColour) {
  const TColor c = ColorToRGB(AColour);
  return QStringLiteral("#%1%2%3")
      .arg(c & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((c >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
      .toUpper();
}

QString Coordinate(double AValue) {
  if (!std::isfinite(AValue)) return QStringLiteral("0");
  const double rounded = std::round(AValue * 100) / 100;
  QString s = QString::number(rounded == 0 ? 0.0 : rounded, 'f', 2);
  while (s.endsWith(QLatin1Char('0'))) s.chop(1);
  if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  return s;
}

std::vector<int> GroupChain(const TImportDocument& ADocument, int AGroup) {
  std::vector<int> chain;
  for (int g = AGroup; g >= 0 && g < int(ADocument.Groups.size()) && chain.size() <= ADocument.Groups.size();
       g = ADocument.Groups[size_t(g)].Parent)
    chain.insert(chain.begin(), g);
  return chain;
}

}  // namespace tarnwick::interop
