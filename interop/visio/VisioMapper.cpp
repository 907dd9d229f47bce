#include "interop/visio/VisioMapper.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "interop/visio/VisioMasters.h"
#include "interop/visio/VisioOutline.h"
#include "interop/visio/VisioStyles.h"

namespace tarnwick::interop::visio {

namespace {

// Curves are flattened until the outline stays within half a diagram unit.
constexpr double kTolerance = 0.5;
// A line end this close (diagram units) to a block's outline is taken as glued to it.
constexpr double kGlueDistance = 1;
// An outline thinner than this (diagram units) is a line drawn closed, not an area.
constexpr double kThinnest = 0.5;
// Groups nested deeper than this are taken for damage (or a loop of parents).
constexpr int kMaxGroupDepth = 64;

double U(double AInches) { return AInches * kUnitsPerInch; }
TDot U(TDot P) { return {U(P.X), U(P.Y)}; }
TSquare U(const TSquare& R) { return {U(R.Left), U(R.Top), U(R.Right), U(R.Bottom)}; }

TDot CentreOf(const TSquare& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// P turned by ADegrees clockwise (y down) about C.
TDot Turn(TDot P, TDot C, double ADegrees) {
  if (ADegrees == 0) return P;
  const double a = ADegrees * std::numbers::pi / 180, s = std::sin(a), c = std::cos(a);
  const double x = P.X - C.X, y = P.Y - C.Y;
  return {C.X + x * c - y * s, C.Y + x * s + y * c};
}

double Normalised(double ADegrees) {
  double a = std::fmod(ADegrees, 360.0);
  if (a < 0) a += 360;
  return std::abs(a) < 1e-6 || std::abs(a - 360) < 1e-6 ? 0 : a;
}

// A shape's outline (diagram units) with the paths that fill and stroke it.
struct TPart {
  TOutline Outline;
  const TVisioStyle* Fill = nullptr;
  const TVisioStyle* Stroke = nullptr;
};

// A block for an outline, placed so that turning it by ADegrees about its own centre
// draws the outline where the file has it.
struct TPlacedPolygon {
  TSquare Bounds;
  std::vector<TDot> Fractions;
};

TPlacedPolygon PlacePolygon(const std::vector<TDot>& APoints, TDot ACentre, double ADegrees) {
  std::vector<TDot> level;
  level.reserve(APoints.size());
  for (TDot p : APoints) level.push_back(Turn(p, ACentre, -ADegrees));
  TSquare b = BoundsOf(level);
  // Turning about the box's own centre M instead of ACentre moves everything by
  // R(M - C) - (M - C); the box is shifted by that much the other way round.
  const TDot m = CentreOf(b);
  const TDot turned = Turn(m, ACentre, ADegrees);
  const double dx = turned.X - m.X, dy = turned.Y - m.Y;
  b = {b.Left + dx, b.Top + dy, b.Right + dx, b.Bottom + dy};
  const double w = b.Right - b.Left, h = b.Bottom - b.Top;
  TPlacedPolygon out{b, {}};
  out.Fractions.reserve(level.size());
  for (TDot p : level)
    out.Fractions.push_back({w > 0 ? (p.X + dx - b.Left) / w : 0, h > 0 ? (p.Y + dy - b.Top) / h : 0});
  return out;
}

// A closed outline with some breadth; a closed one too thin is drawn as a line.
bool IsArea(const TPart& APart) {
  if (!APart.Outline.Closed) return false;
  const TSquare box = BoundsOf(APart.Outline.Points);
  return std::min(box.Right - box.Left, box.Bottom - box.Top) >= kThinnest;
}

class TMapper {
 public:
  TMapper(const TVisioPageDrawing& ADrawing, const TVisioPageStructure* AStructure, TImportReport& AReport)
      : FDrawing(ADrawing), FStructure(AStructure), FReport(AReport) {}

  TImportDocument Map() {
    if (FStructure) MatchSheets();
    for (size_t i = 0; i < FDrawing.Shapes.size(); ++i) {
      const TVisioSheet* sheet =
          FSheetOfShape.empty() || FSheetOfShape[i] < 0 ? nullptr : &FStructure->Sheets[size_t(FSheetOfShape[i])];
      MapShape(FDrawing.Shapes[i], sheet);
    }
    if (FStructure) MapUndrawnSheets();
    for (const TPendingConnector& c : FConnectors) Glue(c);
    if (!FStructure) InferGlue();
    return std::move(FDoc);
  }

 private:
  struct TPendingConnector {
    int Line;
    const TVisioSheet* Sheet;
  };

  // Sheets by ID, and which drawn shape stands for which sheet. The library names each
  // drawn shape by its sheet's ID ("draw:id"); a page's background is drawn first with
  // IDs of its own, so where an ID comes twice the last one is the page's. A lone text or
  // picture carries no ID and stays unmatched.
  void MatchSheets() {
    FSheetIndex.reserve(qsizetype(FStructure->Sheets.size()));
    for (int i = 0; i < int(FStructure->Sheets.size()); ++i) FSheetIndex.insert(FStructure->Sheets[size_t(i)].Id, i);
    FSheetOfShape.assign(FDrawing.Shapes.size(), -1);
    FShapeOfSheet.assign(FStructure->Sheets.size(), -1);
    for (size_t i = FDrawing.Shapes.size(); i-- > 0;) {
      const TVisioShape& shape = FDrawing.Shapes[i];
      const auto it = FSheetIndex.constFind(shape.Id);
      if (shape.Id <= 0 || it == FSheetIndex.constEnd() || FShapeOfSheet[size_t(*it)] >= 0) continue;
      if (!Plausible(shape, FStructure->Sheets[size_t(*it)])) continue;
      FSheetOfShape[i] = *it;
      FShapeOfSheet[size_t(*it)] = int(i);
    }
  }

  // Whether what was drawn lies where the sheet stands (inches): a background shape
  // whose ID a sheet of this page also has must not take its place.
  static bool Plausible(const TVisioShape& AShape, const TVisioSheet& ASheet) {
    std::vector<TDot> points;
    for (const TVisioPath& p : AShape.Paths)
      for (const TVisioSegment& s : p.Segments) points.push_back(s.To);
    for (const TVisioText& t : AShape.Texts) {
      points.push_back(t.Box.TopLeft());
      points.push_back(t.Box.BottomRight());
    }
    if (points.empty()) return false;
    constexpr double kSlack = 0.5;
    const TSquare b = BoundsOf(points);
    const TDot at = ASheet.OneDimensional ? ASheet.Begin : ASheet.Center;
    return at.X >= b.Left - kSlack && at.X <= b.Right + kSlack && at.Y >= b.Top - kSlack && at.Y <= b.Bottom + kSlack;
  }

  // The import group of the sheet's group, made (with its own parents) when first asked.
  int GroupOfSheet(const TVisioSheet* ASheet, int ADepth = 0) {
    if (!ASheet || ASheet->Parent == 0 || ADepth > kMaxGroupDepth) return -1;
    if (const auto known = FGroupOfSheet.constFind(ASheet->Parent); known != FGroupOfSheet.constEnd()) return *known;
    const auto it = FSheetIndex.constFind(ASheet->Parent);
    if (it == FSheetIndex.constEnd()) return -1;
    const int parent = GroupOfSheet(&FStructure->Sheets[size_t(*it)], ADepth + 1);
    const int group = int(FDoc.Groups.size());
    FDoc.Groups.push_back({parent});
    FGroupOfSheet.insert(ASheet->Parent, group);
    return group;
  }

  int AddBlock(TImportBlock ABlock, const TOutline* AOutline = nullptr) {
    const int index = int(FDoc.Blocks.size());
    FDoc.Order.push_back({false, index});
    FDoc.Blocks.push_back(std::move(ABlock));
    FOutlineOfBlock.push_back(AOutline ? *AOutline : TOutline{});
    return index;
  }

  int AddLine(TImportLine ALine) {
    const int index = int(FDoc.Lines.size());
    FDoc.Order.push_back({true, index});
    FDoc.Lines.push_back(std::move(ALine));
    return index;
  }

  // Fill paths paired with the outline paths drawn over the same geometry, each sub-path
  // one part.
  std::vector<TPart> PartsOf(const TVisioShape& AShape) {
    std::vector<TPart> parts;
    std::vector<bool> used(AShape.Paths.size(), false);
    for (size_t i = 0; i < AShape.Paths.size(); ++i) {
      if (used[i]) continue;
      const TVisioPath& p = AShape.Paths[i];
      const TVisioStyle* fill = p.Style.Fill ? &p.Style : nullptr;
      const TVisioStyle* stroke = p.Style.Stroke ? &p.Style : nullptr;
      if (fill && !stroke)
        for (size_t j = i + 1; j < AShape.Paths.size(); ++j) {
          const TVisioPath& q = AShape.Paths[j];
          if (!used[j] && q.Style.Stroke && !q.Style.Fill && SameGeometry(p.Segments, q.Segments)) {
            stroke = &q.Style;
            used[j] = true;
            break;
          }
        }
      if (!fill && !stroke) continue;
      if (fill && fill->Hatch)
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "hatched fill drawn in one colour"),
                     QT_TRANSLATE_NOOP("TImportReport", "hatched fills drawn in one colour"));
      for (TOutline& o : Flatten(p.Segments, kUnitsPerInch, kTolerance)) {
        // An outline filled but not stroked encloses its area even when the path is open.
        if (fill) o.Closed = o.Closed || o.Points.size() >= 3;
        parts.push_back({std::move(o), fill, stroke});
      }
    }
    return parts;
  }

  void MapShape(const TVisioShape& AShape, const TVisioSheet* ASheet) {
    if (ASheet && ASheet->OneDimensional) {
      // A 1-D shape drawn as areas only (the bar of a sequence diagram's activation)
      // is a block, which lines can be glued to; a line could not show it.
      std::vector<TPart> parts = PartsOf(AShape);
      const bool areas = !parts.empty() && std::all_of(parts.begin(), parts.end(), IsArea);
      if (areas)
        MapDrawnShape(AShape, ASheet);
      else
        MapConnector(AShape, ASheet);
      return;
    }
    if (ASheet && !ASheet->IsGroup) {
      if (auto kind = MasterBlockOf(ASheet->Master)) {
        MapMasterShape(*kind, &AShape, *ASheet);
        return;
      }
    }
    MapDrawnShape(AShape, ASheet);
  }

  // A shape of a well-known master: the built-in block in the sheet's place, with the
  // colours the file draws it in and its text.
  void MapMasterShape(const TVisioMasterBlock& AKind, const TVisioShape* AShape, const TVisioSheet& ASheet) {
    TImportBlock b;
    b.ClassName = AKind.ClassName;
    b.Shape = AKind.Shape;
    b.Polygon = AKind.Polygon;
    const TDot c = U(ASheet.Center);
    const double hw = U(std::abs(ASheet.Width)) / 2, hh = U(std::abs(ASheet.Height)) / 2;
    b.Bounds = {c.X - hw, c.Y - hh, c.X + hw, c.Y + hh};
    b.Angle = Normalised(ASheet.Angle);
    b.FlipH = ASheet.FlipX;
    b.FlipV = ASheet.FlipY;
    const TVisioStyle *fill = nullptr, *stroke = nullptr;
    if (AShape)
      for (const TVisioPath& p : AShape->Paths) {
        if (!fill && p.Style.Fill) fill = &p.Style;
        if (!stroke && p.Style.Stroke) stroke = &p.Style;
      }
    if (AShape && !AShape->Paths.empty()) {
      b.Style = ImportStyleOf(fill, stroke);
    } else {
      // Nothing drawn for it: as the master draws by default.
      b.Style.Fill = 0xFFFFFF;
      b.Style.Stroke = 0;
    }
    b.Text = ImportTextOf(AShape ? AShape->Texts : std::vector<TVisioText>{}, FReport);
    if (!ASheet.Text.isEmpty()) b.Text.Text = ASheet.Text;
    b.Group = GroupOfSheet(&ASheet);
    FBlockOfSheet.insert(ASheet.Id, AddBlock(std::move(b)));
  }

  // Whatever the drawing holds for the shape, mapped part by part; several parts stay
  // together in a group.
  void MapDrawnShape(const TVisioShape& AShape, const TVisioSheet* ASheet) {
    const int group = GroupOfSheet(ASheet);
    std::vector<TPart> parts = PartsOf(AShape);
    // Where the shape turns: about its sheet's pin, else about its text's box.
    double angle = 0;
    TDot centre;
    if (ASheet) {
      angle = Normalised(ASheet->Angle);
      centre = U(ASheet->Center);
    } else if (!AShape.Texts.empty()) {
      angle = Normalised(AShape.Texts.front().Rotate);
      centre = CentreOf(U(AShape.Texts.front().Box));
    }
    int closed = 0, open = 0;
    for (const TPart& p : parts) (IsArea(p) ? closed : open)++;
    // The text goes into the shape's one area, or onto its one line, else beside them.
    const bool textInArea = closed == 1, textOnLine = closed == 0 && open == 1;
    const bool textApart = !AShape.Texts.empty() && !textInArea && !textOnLine;
    const size_t controls = parts.size() + AShape.Pictures.size() + (textApart ? 1 : 0);
    int shapeGroup = group;
    if (controls > 1) {
      shapeGroup = int(FDoc.Groups.size());
      FDoc.Groups.push_back({group});
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "shape drawn in several parts kept together as a group"),
                   QT_TRANSLATE_NOOP("TImportReport", "shapes drawn in several parts kept together as groups"));
    }
    bool textPlaced = AShape.Texts.empty() || textApart;
    int firstBlock = -1;
    for (const TPart& p : parts) {
      if (p.Outline.Curved)
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "curved outline drawn with short straight sides"),
                     QT_TRANSLATE_NOOP("TImportReport", "curved outlines drawn with short straight sides"));
      if (IsArea(p)) {
        TImportBlock b;
        b.ClassName = QStringLiteral("TPolygonBlock");
        const TPlacedPolygon placed = PlacePolygon(p.Outline.Points, centre, angle);
        b.Bounds = placed.Bounds;
        b.Polygon = placed.Fractions;
        b.Angle = angle;
        b.Style = ImportStyleOf(p.Fill, p.Stroke);
        b.Group = shapeGroup;
        if (!textPlaced && textInArea) {
          b.Text = ImportTextOf(AShape.Texts, FReport);
          b.Text.WordWrap = true;
          textPlaced = true;
        }
        const int index = AddBlock(std::move(b), &p.Outline);
        if (firstBlock < 0) firstBlock = index;
      } else {
        TImportLine line = LineOf(p.Outline, p.Stroke ? p.Stroke : p.Fill);
        line.Group = shapeGroup;
        if (!textPlaced && textOnLine) {
          line.Text = LineTextOf(AShape.Texts);
          textPlaced = true;
        }
        AddLine(std::move(line));
      }
    }
    for (const TVisioPicture& pic : AShape.Pictures) {
      TImportBlock b;
      b.Bounds = U(pic.Box);
      b.Angle = Normalised(pic.Rotate);
      b.Picture = pic.Bytes;
      b.Style.NoFill = true;
      b.Style.NoStroke = true;
      b.Group = shapeGroup;
      const int index = AddBlock(std::move(b));
      if (firstBlock < 0) firstBlock = index;
    }
    if (textApart) {
      // A text box of its own: see-through, without an outline, turned as the text is.
      TImportBlock b;
      b.Bounds = U(AShape.Texts.front().Box);
      b.Angle = Normalised(AShape.Texts.front().Rotate);
      b.Style.NoFill = true;
      b.Style.NoStroke = true;
      b.Text = ImportTextOf(AShape.Texts, FReport);
      b.Group = shapeGroup;
      const int index = AddBlock(std::move(b));
      if (firstBlock < 0) firstBlock = index;
    }
    if (ASheet && firstBlock >= 0) FBlockOfSheet.insert(ASheet->Id, firstBlock);
  }

  // A line's text stands level at its middle, however the file turns it; a text turned
  // half round (along a line drawn right to left) reads the same level.
  TImportText LineTextOf(const std::vector<TVisioText>& ATexts) {
    for (const TVisioText& t : ATexts)
      if (std::abs(std::remainder(t.Rotate, 180.0)) > 1e-6 && !PlainText({t}).isEmpty()) {
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "turned text of a line shown level"),
                     QT_TRANSLATE_NOOP("TImportReport", "turned texts of lines shown level"));
        break;
      }
    return ImportTextOf(ATexts, FReport);
  }

  TImportLine LineOf(const TOutline& AOutline, const TVisioStyle* AStyle) {
    TImportLine line;
    std::vector<TDot> pts = AOutline.Points;
    // A closed outline too thin to be an area is drawn round as a line.
    if (AOutline.Closed && !pts.empty()) pts.push_back(pts.front());
    line.Source.Point = pts.front();
    line.Target.Point = pts.back();
    for (size_t i = 1; i + 1 < pts.size(); ++i) line.Waypoints.push_back(pts[i]);
    line.Style = ImportStyleOf(nullptr, AStyle);
    line.Style.NoFill = true;
    if (AStyle) {
      Arrow(AStyle->Start, line.Source);
      Arrow(AStyle->End, line.Target);
    }
    return line;
  }

  void Arrow(const TVisioMarker& AMarker, TImportEnd& AEnd) {
    const std::optional<TVisioArrow> arrow = ArrowOf(AMarker);
    if (!arrow)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "arrow head of an unknown kind drawn as a triangle"),
                   QT_TRANSLATE_NOOP("TImportReport", "arrow heads of unknown kinds drawn as triangles"));
    const TVisioArrow a = arrow.value_or(TVisioArrow{asSolidArrow, true});
    AEnd.Arrow = a.Shape;
    AEnd.ArrowFilled = a.Filled;
  }

  // A 1-D shape: a line along what was drawn for it, its ends glued once every block
  // stands.
  void MapConnector(const TVisioShape& AShape, const TVisioSheet* ASheet) {
    std::vector<TPart> parts = PartsOf(AShape);
    const TPart* route = nullptr;
    for (const TPart& p : parts)
      if (p.Stroke && (!route || p.Outline.Points.size() > route->Outline.Points.size())) route = &p;
    TImportLine line;
    if (route) {
      line = LineOf(route->Outline, route->Stroke);
      // The line runs from the sheet's begin to its end, whichever way it was drawn.
      if (std::hypot(route->Outline.Points.front().X - U(ASheet->End.X),
                     route->Outline.Points.front().Y - U(ASheet->End.Y)) <
          std::hypot(route->Outline.Points.front().X - U(ASheet->Begin.X),
                     route->Outline.Points.front().Y - U(ASheet->Begin.Y))) {
        std::swap(line.Source, line.Target);
        std::reverse(line.Waypoints.begin(), line.Waypoints.end());
      }
    } else {
      line.Source.Point = U(ASheet->Begin);
      line.Target.Point = U(ASheet->End);
      line.Style.Stroke = 0;
      line.Style.NoFill = true;
    }
    if (parts.size() > 1)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "connector drawn in several parts shown as one line"),
                   QT_TRANSLATE_NOOP("TImportReport", "connectors drawn in several parts shown as one line each"));
    line.Text = LineTextOf(AShape.Texts);
    if (!ASheet->Text.isEmpty()) line.Text.Text = ASheet->Text;
    line.Group = GroupOfSheet(ASheet);
    FConnectors.push_back({AddLine(std::move(line)), ASheet});
  }

  // Sheets the drawing holds nothing for: blocks of well-known masters and connectors
  // glued at both ends are still made from what the sheet says.
  void MapUndrawnSheets() {
    QHash<int, int> gluedEnds;
    for (const TVisioGlue& g : FStructure->Glue) gluedEnds[g.Connector] |= g.AtBegin ? 1 : 2;
    for (size_t i = 0; i < FStructure->Sheets.size(); ++i) {
      if (FShapeOfSheet[i] >= 0) continue;
      const TVisioSheet& sheet = FStructure->Sheets[i];
      if (sheet.IsGroup) continue;
      if (sheet.OneDimensional) {
        if (gluedEnds.value(sheet.Id) == 3) MapConnector(TVisioShape{}, &sheet);
        continue;
      }
      if (auto kind = MasterBlockOf(sheet.Master)) MapMasterShape(*kind, nullptr, sheet);
    }
  }

  // Where on a block a point lies, as fractions of its unturned bounds.
  TDot RelativeTo(int ABlock, TDot APoint) const {
    const TImportBlock& b = FDoc.Blocks[size_t(ABlock)];
    const TDot p = Turn(APoint, CentreOf(b.Bounds), -b.Angle);
    const double w = b.Bounds.Right - b.Bounds.Left, h = b.Bounds.Bottom - b.Bounds.Top;
    return {w > 0 ? std::clamp((p.X - b.Bounds.Left) / w, -1.0, 2.0) : 0.5,
            h > 0 ? std::clamp((p.Y - b.Bounds.Top) / h, -1.0, 2.0) : 0.5};
  }

  // The block a sheet became; for a group, which draws nothing itself, the largest block
  // one of its members became.
  int BlockOfSheet(int AId) const {
    if (const auto it = FBlockOfSheet.constFind(AId); it != FBlockOfSheet.constEnd()) return *it;
    const auto group = FSheetIndex.constFind(AId);
    if (group == FSheetIndex.constEnd() || !FStructure->Sheets[size_t(*group)].IsGroup) return -1;
    int best = -1;
    double bestArea = -1;
    for (const TVisioSheet& sheet : FStructure->Sheets) {
      const auto block = FBlockOfSheet.constFind(sheet.Id);
      if (block == FBlockOfSheet.constEnd() || !InGroup(sheet, AId)) continue;
      const TSquare& r = FDoc.Blocks[size_t(*block)].Bounds;
      const double area = (r.Right - r.Left) * (r.Bottom - r.Top);
      if (area > bestArea) {
        best = *block;
        bestArea = area;
      }
    }
    return best;
  }

  bool InGroup(const TVisioSheet& ASheet, int AGroup) const {
    int parent = ASheet.Parent;
    for (int depth = 0; parent != 0 && depth <= kMaxGroupDepth; ++depth) {
      if (parent == AGroup) return true;
      const auto it = FSheetIndex.constFind(parent);
      if (it == FSheetIndex.constEnd()) return false;
      parent = FStructure->Sheets[size_t(*it)].Parent;
    }
    return false;
  }

  void Glue(const TPendingConnector& C) {
    TImportLine& line = FDoc.Lines[size_t(C.Line)];
    bool begin = false, end = false, lost = false;
    for (const TVisioGlue& g : FStructure->Glue) {
      if (g.Connector != C.Sheet->Id) continue;
      const int block = BlockOfSheet(g.Shape);
      if (block < 0) {
        lost = true;
        continue;
      }
      TImportEnd& e = g.AtBegin ? line.Source : line.Target;
      e.Block = block;
      e.Relative = RelativeTo(block, e.Point);
      (g.AtBegin ? begin : end) = true;
    }
    if (lost)
      FReport.Note(
          QT_TRANSLATE_NOOP("TImportReport", "connector end not glued (its shape was not imported as a block)"),
          QT_TRANSLATE_NOOP("TImportReport", "connector ends not glued (their shapes were not imported as blocks)"));
    // A connector glued at both ends routes itself as the file says: round right angles,
    // as a curve, or straight across.
    if (begin && end && (C.Sheet->RightAngle || C.Sheet->Curved)) {
      line.LineStyle = C.Sheet->Curved ? lsBezier : lsSideLine;
      line.Waypoints.clear();
    }
  }

  // Without glue in the file, a free line end lying on a block's outline is joined to it:
  // the nearest outline within reach, the upper block of two as near.
  void InferGlue() {
    for (TImportLine& line : FDoc.Lines)
      for (TImportEnd* e : {&line.Source, &line.Target}) {
        if (e->Block >= 0) continue;
        int best = -1;
        double bestDistance = kGlueDistance;
        for (int b = 0; b < int(FDoc.Blocks.size()); ++b) {
          const TImportBlock& block = FDoc.Blocks[size_t(b)];
          // Not to a part of the same drawn shape, nor to a text's box: labels stand
          // beside line ends without being glued to them.
          if (line.Group >= 0 && block.Group == line.Group) continue;
          if (block.Style.NoFill && block.Style.NoStroke && block.Picture.isEmpty()) continue;
          const double d = DistanceToBlock(b, e->Point);
          if (d <= bestDistance) {
            best = b;
            bestDistance = d;
          }
        }
        if (best < 0) continue;
        e->Block = best;
        e->Relative = RelativeTo(best, e->Point);
        FReport.Note(
            QT_TRANSLATE_NOOP("TImportReport",
                              "line end joined to the shape it touches (glue inferred from where it ends)"),
            QT_TRANSLATE_NOOP("TImportReport",
                              "line ends joined to the shapes they touch (glue inferred from where they end)"));
      }
  }

  double DistanceToBlock(int ABlock, TDot P) const {
    const TOutline& o = FOutlineOfBlock[size_t(ABlock)];
    if (!o.Points.empty()) return DistanceToOutline(P, o);
    const TImportBlock& b = FDoc.Blocks[size_t(ABlock)];
    const TSquare& r = b.Bounds;
    TOutline box;
    box.Closed = true;
    const TDot c = CentreOf(r);
    for (TDot corner : {r.TopLeft(), TDot{r.Right, r.Top}, r.BottomRight(), TDot{r.Left, r.Bottom}})
      box.Points.push_back(Turn(corner, c, b.Angle));
    return DistanceToOutline(P, box);
  }

  const TVisioPageDrawing& FDrawing;
  const TVisioPageStructure* FStructure;
  TImportReport& FReport;
  TImportDocument FDoc;
  QHash<int, int> FSheetIndex;     // sheet ID -> index in the structure
  std::vector<int> FSheetOfShape;  // drawn shape -> sheet index, or -1
  std::vector<int> FShapeOfSheet;  // sheet index -> drawn shape, or -1
  QHash<int, int> FBlockOfSheet;   // sheet ID -> block
  QHash<int, int> FGroupOfSheet;   // group sheet ID -> import group
  std::vector<TOutline> FOutlineOfBlock;
  std::vector<TPendingConnector> FConnectors;
};

}  // namespace

TImportDocument MapVisioPage(const TVisioPageDrawing& ADrawing, const TVisioPageStructure* AStructure,
                             TImportReport& AReport) {
  return TMapper(ADrawing, AStructure, AReport).Map();
}

}  // namespace tarnwick::interop::visio
