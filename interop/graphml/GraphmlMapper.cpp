#include "interop/graphml/GraphmlMapper.h"

#include <QHash>
#include <algorithm>
#include <cmath>

#include "interop/Formats.h"
#include "interop/graphml/GraphmlCurves.h"
#include "interop/graphml/GraphmlLayout.h"
#include "interop/graphml/GraphmlPicture.h"
#include "interop/graphml/GraphmlShapes.h"
#include "platform/core/Math.h"

namespace tarnwick::interop::graphml {

namespace {

using L1 = QLatin1String;

// A node of a plain graph: wide enough for a short label on one line.
constexpr double kPlainHeight = 40, kPlainMinWidth = 80, kPlainMaxWidth = 320, kPlainCharWidth = 7;
// yEd's node when a file gives no place for it.
constexpr double kUnplacedWidth = 80, kUnplacedHeight = 40;
// Where a drawing that reaches beyond the page's top or left edge starts instead.
constexpr double kPageMargin = 20;
// How many points curves are sampled into before they are sampled no more.
constexpr qint64 kMaxSampled = 1'000'000;
// Nodes without a place go in rows of this many.
constexpr int kUnplacedPerRow = 20;

int TransparencyOf(int AAlpha) { return std::clamp(100 - Round(AAlpha * 100.0 / 255.0), 0, 100); }

TDot CentreOf(const TSquare& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

bool Inside(const TSquare& R, TDot P) { return P.X > R.Left && P.X < R.Right && P.Y > R.Top && P.Y < R.Bottom; }

// Java's logical fonts: the sans serif one is what the blocks show anyway.
QString FamilyOf(const QString& AFamily) {
  if (AFamily == L1("Dialog") || AFamily == L1("SansSerif")) return {};
  if (AFamily == L1("DialogInput") || AFamily == L1("Monospaced")) return QStringLiteral("Monospace");
  return AFamily;
}

// One member line of a UML class as yEd shows it: "+ name : Type" or
// "- doIt(a: int, b: String) : void".
TImportMember MemberOf(QString ALine, bool AOperation) {
  TImportMember m;
  ALine = ALine.trimmed();
  if (!ALine.isEmpty() && QStringLiteral("+-#~").contains(ALine[0])) {
    m.Visibility = ALine[0];
    ALine = ALine.mid(1).trimmed();
  }
  const qsizetype open = ALine.indexOf(QLatin1Char('('));
  const qsizetype close = ALine.lastIndexOf(QLatin1Char(')'));
  m.IsOperation = AOperation || open >= 0;
  if (open >= 0 && close > open) {
    m.Name = ALine.left(open).trimmed();
    m.Parameters = ALine.mid(open + 1, close - open - 1).trimmed();
    QString rest = ALine.mid(close + 1).trimmed();
    if (rest.startsWith(QLatin1Char(':'))) rest = rest.mid(1).trimmed();
    m.Type = rest;
  } else {
    m.Name = ALine.section(QLatin1Char(':'), 0, 0).trimmed();
    m.Type = ALine.section(QLatin1Char(':'), 1).trimmed();
  }
  return m;
}

class TMapper {
 public:
  TMapper(const TGraphmlDocument& ADocument, TImportReport& AReport) : FIn(ADocument), FReport(AReport) {}

  TImportDocument Map() {
    IndexNodes();
    FYed = std::any_of(FIn.Nodes.begin(), FIn.Nodes.end(),
                       [](const TGraphmlNode& N) { return N.Graphics && N.Graphics->Bounds; });
    for (int i = 0; i < FIn.Hyperedges; ++i)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "hyperedge left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "hyperedges left out"));
    if (FYed)
      MapYedNodes();
    else
      MapPlainNodes();
    for (const TGraphmlEdge& e : FIn.Edges) MapEdge(e);
    if (FYed)
      ShiftIntoPage();
    else
      LayOutBlocks(FDoc, FReport);
    return std::move(FDoc);
  }

 private:
  void IndexNodes() {
    FIndex.reserve(qsizetype(FIn.Nodes.size()));
    for (int i = 0; i < int(FIn.Nodes.size()); ++i) {
      const TGraphmlNode& n = FIn.Nodes[size_t(i)];
      if (FIndex.contains(n.Id))
        throw EImportError(QStringLiteral("line %1: a second node with the id \"%2\"").arg(n.Line).arg(n.Id.left(40)));
      FIndex.insert(n.Id, i);
    }
    FBlockOf.assign(FIn.Nodes.size(), -1);
    FHidden.assign(FIn.Nodes.size(), false);
    FShown.resize(FIn.Nodes.size());
    FGroupOf.assign(FIn.Nodes.size(), -1);
    // A group comes before what it holds, so its state is known when its members are met.
    for (int i = 0; i < int(FIn.Nodes.size()); ++i) {
      const int parent = FIn.Nodes[size_t(i)].Parent;
      FHidden[size_t(i)] = parent >= 0 && (FHidden[size_t(parent)] || Closed(parent));
      FShown[size_t(i)] = !FHidden[size_t(i)] ? i : FHidden[size_t(parent)] ? FShown[size_t(parent)] : parent;
    }
  }

  bool Closed(int ANode) const {
    const auto& g = FIn.Nodes[size_t(ANode)].Graphics;
    return g && g->Closed;
  }

  void AddBlock(int ANode, TImportBlock ABlock) {
    FBlockOf[size_t(ANode)] = int(FDoc.Blocks.size());
    FDoc.Order.push_back({false, int(FDoc.Blocks.size())});
    FDoc.Blocks.push_back(std::move(ABlock));
  }

  void MapYedNodes() {
    std::vector<int> unplaced;
    for (int i = 0; i < int(FIn.Nodes.size()); ++i) {
      const TGraphmlNode& n = FIn.Nodes[size_t(i)];
      const int group = n.Parent >= 0 ? FGroupOf[size_t(n.Parent)] : -1;
      if (n.HoldsGraph) {
        FGroupOf[size_t(i)] = int(FDoc.Groups.size());
        FDoc.Groups.push_back({group});
        FGroupDepth.push_back(group < 0 ? 0 : FGroupDepth[size_t(group)] + 1);
      }
      if (!n.Graphics || !n.Graphics->Bounds) {
        unplaced.push_back(i);
        continue;
      }
      TImportBlock b = BlockOf(n, *n.Graphics);
      // A group's frame is a member of its own group, behind what it holds.
      b.Group = n.HoldsGraph ? FGroupOf[size_t(i)] : group;
      b.Visible = !FHidden[size_t(i)];
      AddBlock(i, std::move(b));
    }
    if (std::any_of(FHidden.begin(), FHidden.end(), [](bool AHidden) { return AHidden; }))
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "closed group imported with its content hidden"),
                   QT_TRANSLATE_NOOP("TImportReport", "closed groups imported with their content hidden"));
    PlaceUnplaced(unplaced);
  }

  // Nodes of a yEd file without graphics of their own: in rows below the drawing.
  void PlaceUnplaced(const std::vector<int>& ANodes) {
    if (ANodes.empty()) return;
    double left = INFINITY, bottom = -INFINITY;
    for (const TImportBlock& b : FDoc.Blocks) {
      left = std::min(left, b.Bounds.Left);
      bottom = std::max(bottom, b.Bounds.Bottom);
    }
    const double x0 = std::isfinite(left) ? left : 0;
    double x = x0, y = std::isfinite(bottom) ? bottom + kUnplacedHeight : 0;
    int inRow = 0;
    for (int i : ANodes) {
      if (inRow++ == kUnplacedPerRow) {
        inRow = 1;
        x = x0;
        y += kUnplacedHeight * 1.5;
      }
      const TGraphmlNode& n = FIn.Nodes[size_t(i)];
      TImportBlock b;
      b.Bounds = TSquare{x, y, x + kUnplacedWidth, y + kUnplacedHeight};
      b.Text.Text = n.Label.isEmpty() ? n.Id : n.Label;
      b.Group = n.Parent >= 0 ? FGroupOf[size_t(n.Parent)] : -1;
      b.Visible = !FHidden[size_t(i)];
      x += kUnplacedWidth + kUnplacedHeight / 2;
      AddBlock(i, std::move(b));
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "node without a place put below the drawing"),
                   QT_TRANSLATE_NOOP("TImportReport", "nodes without a place put below the drawing"));
    }
  }

  void MapPlainNodes() {
    bool nested = false;
    for (int i = 0; i < int(FIn.Nodes.size()); ++i) {
      const TGraphmlNode& n = FIn.Nodes[size_t(i)];
      nested = nested || n.HoldsGraph;
      TImportBlock b;
      b.Text.Text = n.Label.isEmpty() ? n.Id : n.Label;
      qsizetype longest = 0;
      const QStringList lines = b.Text.Text.split(QLatin1Char('\n'));
      for (const QString& l : lines) longest = std::max(longest, l.size());
      const double w = std::clamp(double(longest) * kPlainCharWidth + 24, kPlainMinWidth, kPlainMaxWidth);
      const double h = kPlainHeight + 16.0 * double(std::min<qsizetype>(lines.size(), 20) - 1);
      b.Bounds = TSquare{0, 0, w, h};
      AddBlock(i, std::move(b));
    }
    if (nested)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "nested graph laid out with the rest"),
                   QT_TRANSLATE_NOOP("TImportReport", "nested graphs laid out with the rest"));
  }

  // yEd's origin is arbitrary and its drawings often reach above or left of it, where a
  // page has nothing: such a drawing moves right or down until it starts a margin inside.
  void ShiftIntoPage() {
    double left = INFINITY, top = INFINITY;
    const auto reach = [&](TDot P) {
      left = std::min(left, P.X);
      top = std::min(top, P.Y);
    };
    for (const TImportBlock& b : FDoc.Blocks) reach({b.Bounds.Left, b.Bounds.Top});
    for (const TImportLine& l : FDoc.Lines)
      for (TDot p : l.Waypoints) reach(p);
    const double dx = left < 0 ? kPageMargin - left : 0, dy = top < 0 ? kPageMargin - top : 0;
    if (dx == 0 && dy == 0) return;
    const auto move = [&](TDot& P) { P = {P.X + dx, P.Y + dy}; };
    for (TImportBlock& b : FDoc.Blocks)
      b.Bounds = {b.Bounds.Left + dx, b.Bounds.Top + dy, b.Bounds.Right + dx, b.Bounds.Bottom + dy};
    for (TImportLine& l : FDoc.Lines) {
      for (TDot& p : l.Waypoints) move(p);
      move(l.Source.Point);
      move(l.Target.Point);
    }
  }

  void Approximated(const QString& AName) {
    FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "shape drawn as the nearest built-in block"),
                 QT_TRANSLATE_NOOP("TImportReport", "shapes drawn as the nearest built-in blocks"), AName.left(80));
  }

  TImportBlock BlockOf(const TGraphmlNode& N, const TGraphmlNodeGraphics& G) {
    TImportBlock b;
    b.Bounds = *G.Bounds;
    b.Style = StyleOf(G);
    b.Text = TextOf(G.Labels, &b.Bounds);
    const QString& realizer = G.Realizer;
    if (N.HoldsGraph || realizer == L1("GroupNode") || realizer == L1("TableNode")) {
      // A group's frame: its title at the top, drawn behind its members.
      Kind(b, FindShape(ShapeTypes(), G.ShapeType), G.ShapeType);
      b.Background = true;
      b.Text.VertAlign = vaTop;
      if (realizer == L1("TableNode")) Approximated(QStringLiteral("table (its lanes as one box)"));
    } else if (realizer == L1("ShapeNode")) {
      Kind(b, FindShape(ShapeTypes(), G.ShapeType), G.ShapeType);
    } else if (realizer == L1("GenericNode")) {
      Kind(b, FindShape(GenericConfigurations(), G.Configuration), G.Configuration);
    } else if (realizer == L1("UMLClassNode")) {
      ClassOf(G, b);
    } else if (realizer == L1("UMLNoteNode")) {
      b.ClassName = QStringLiteral("TUMLNoteBlock");
    } else if (realizer == L1("ImageNode") || realizer == L1("SVGNode")) {
      PictureOf(G, b);
    } else {
      Approximated(realizer);
    }
    return b;
  }

  void Kind(TImportBlock& B, const TGraphmlShape* AShape, const QString& AName) {
    if (!AShape) {
      // No shape named: yEd's rectangle; a name it has and we do not: reported.
      if (!AName.isEmpty()) Approximated(AName);
      return;
    }
    B.ClassName = QLatin1String(AShape->ClassName);
    B.Shape = AShape->Shape;
    B.Polygon.assign(AShape->Polygon.begin(), AShape->Polygon.end());
    if (AShape->Approximated) Approximated(AName);
  }

  void ClassOf(const TGraphmlNodeGraphics& G, TImportBlock& B) {
    const bool isInterface = G.Stereotype.compare(L1("interface"), Qt::CaseInsensitive) == 0;
    B.ClassName = isInterface ? QStringLiteral("TUMLInterfaceBlock") : QStringLiteral("TUMLClassBlock");
    for (const auto& [text, operations] : {std::pair{&G.Attributes, false}, std::pair{&G.Methods, true}})
      for (const QString& line : text->split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty()) B.Members.push_back(MemberOf(line, operations));
    if (!G.Stereotype.isEmpty() && !isInterface)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "class stereotype left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "class stereotypes left out"), G.Stereotype.left(40));
  }

  void PictureOf(const TGraphmlNodeGraphics& G, TImportBlock& B) {
    B.Style.NoStroke = true;
    B.Style.NoFill = true;
    const auto it = FIn.Resources.constFind(G.ImageRef);
    if (it != FIn.Resources.constEnd() && !it->isEmpty()) {
      // yEd keeps SVG as its text and other pictures as their encoded bytes.
      const bool svg = it->startsWith('<');
      B.Picture = svg ? SvgAsPng(*it, B.Bounds.Right - B.Bounds.Left, B.Bounds.Bottom - B.Bounds.Top) : *it;
      if (B.Picture.isEmpty()) {
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "unreadable SVG picture left out"),
                     QT_TRANSLATE_NOOP("TImportReport", "unreadable SVG pictures left out"));
        return;
      }
      // The label of a picture sits under it, as yEd puts it.
      B.Text.VertAlign = vaBottom;
      return;
    }
    FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "picture missing from the file's resources left out"),
                 QT_TRANSLATE_NOOP("TImportReport", "pictures missing from the file's resources left out"));
  }

  static TImportStyle StyleOf(const TGraphmlNodeGraphics& G) {
    TImportStyle st;
    if (G.Fill) {
      const TGraphmlFill& f = *G.Fill;
      st.NoFill = f.Transparent || !f.Colour;
      if (f.Colour) {
        st.Fill = f.Colour->Colour;
        st.Transparency = TransparencyOf(f.Colour->Alpha);
      }
      if (f.Colour2 && !st.NoFill) st.GradientEnd = f.Colour2->Colour;
    }
    if (G.Border) StrokeOf(*G.Border, st);
    st.Shadow = G.Shadow;
    return st;
  }

  static void StrokeOf(const TGraphmlStroke& S, TImportStyle& AStyle) {
    AStyle.NoStroke = !S.HasColour;
    if (S.Colour) AStyle.Stroke = S.Colour->Colour;
    AStyle.StrokeWidth = std::clamp(Round(S.Width), 1, 100);
    AStyle.Dash = DashOf(S.Type);
  }

  // The labels as one text in the look of the first. ANode: the box of the node they belong
  // to, to tell where in it they sit.
  TImportText TextOf(const std::vector<TGraphmlLabel>& ALabels, const TSquare* ANode) {
    TImportText t;
    t.WordWrap = false;  // yEd breaks lines only where the text does
    if (ALabels.empty()) return t;
    QStringList texts;
    for (const TGraphmlLabel& l : ALabels) texts.append(l.Text);
    t.Text = texts.join(QLatin1Char('\n'));
    const TGraphmlLabel& l = ALabels.front();
    t.PixelHeight = std::clamp(Round(l.FontSize), 1, 1000);
    t.FontFamily = FamilyOf(l.FontFamily);
    t.Color = l.TextColour ? l.TextColour->Colour : clBlack;
    t.Bold = l.Bold;
    t.Italic = l.Italic;
    t.Underline = l.Underline;
    t.Align = l.Alignment == L1("left") ? taLeftJustify : l.Alignment == L1("right") ? taRightJustify : taCenter;
    if (ANode) Place(l, *ANode, t);
    return t;
  }

  // Where a node label sits: by its position name inside the node, else by its box.
  void Place(const TGraphmlLabel& L, const TSquare& ANode, TImportText& AText) {
    const double w = ANode.Right - ANode.Left, h = ANode.Bottom - ANode.Top;
    if (L.ModelName == L1("internal") && !L.ModelPosition.isEmpty()) {
      const QString& p = L.ModelPosition;
      if (p.startsWith(QLatin1Char('t'))) AText.VertAlign = vaTop;
      if (p.startsWith(QLatin1Char('b'))) AText.VertAlign = vaBottom;
      if (p == L1("l") || (p.size() == 2 && p.endsWith(QLatin1Char('l')))) AText.Align = taLeftJustify;
      if (p == L1("r") || (p.size() == 2 && p.endsWith(QLatin1Char('r')))) AText.Align = taRightJustify;
      return;
    }
    if (!L.Box) return;
    const TSquare& box = *L.Box;
    const double middle = (box.Top + box.Bottom) / 2;
    if (middle < h / 3) AText.VertAlign = vaTop;
    if (middle > 2 * h / 3) AText.VertAlign = vaBottom;
    if (box.Bottom <= 0 || box.Top >= h || box.Right <= 0 || box.Left >= w)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "label outside its node placed inside it"),
                   QT_TRANSLATE_NOOP("TImportReport", "labels outside their nodes placed inside them"));
  }

  void MapEdge(const TGraphmlEdge& E) {
    const auto source = FIndex.constFind(E.Source), target = FIndex.constFind(E.Target);
    if (source == FIndex.constEnd() || target == FIndex.constEnd()) {
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "edge to a node that is not in the file left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "edges to nodes that are not in the file left out"),
                   (source == FIndex.constEnd() ? E.Source : E.Target).left(40));
      return;
    }
    TImportLine line;
    // Inside a closed group the edge is hidden with the rest; an edge from outside into it
    // ends at the group, as yEd draws it.
    const bool hidden = E.Parent >= 0 && (FHidden[size_t(E.Parent)] || Closed(E.Parent));
    const int from = hidden ? *source : FShown[size_t(*source)], to = hidden ? *target : FShown[size_t(*target)];
    line.Source.Block = FBlockOf[size_t(from)];
    line.Target.Block = FBlockOf[size_t(to)];
    line.Visible = !hidden;
    // yEd keeps every edge in the top graph; a line joining two nodes of one group belongs to
    // it, so that it moves with the group and is drawn over its frame.
    line.Group =
        FYed ? CommonGroup(FDoc.Blocks[size_t(line.Source.Block)].Group, FDoc.Blocks[size_t(line.Target.Block)].Group)
             : -1;
    line.Style.NoFill = true;
    if (E.Graphics && FYed)
      Draw(*E.Graphics, line, from == *source, to == *target);
    else if (E.Directed)
      line.Target.Arrow = asSolidArrow;
    if (line.Text.Text.isEmpty()) line.Text.Text = E.Label;
    const TImportBlock& a = FDoc.Blocks[size_t(line.Source.Block)];
    const TImportBlock& b = FDoc.Blocks[size_t(line.Target.Block)];
    line.Source.Point = CentreOf(a.Bounds);
    line.Target.Point = CentreOf(b.Bounds);
    FDoc.Order.push_back({true, int(FDoc.Lines.size())});
    FDoc.Lines.push_back(std::move(line));
  }

  // The innermost group that holds both, or -1: the deeper one climbs to the other's depth,
  // then both climb together (groups nest at most as deep as graphs do).
  int CommonGroup(int A, int B) const {
    const auto depth = [&](int G) { return G < 0 ? -1 : FGroupDepth[size_t(G)]; };
    const auto up = [&](int G) { return FDoc.Groups[size_t(G)].Parent; };
    while (depth(A) > depth(B)) A = up(A);
    while (depth(B) > depth(A)) B = up(B);
    while (A != B) A = up(A), B = up(B);
    return A;
  }

  void Draw(const TGraphmlEdgeGraphics& G, TImportLine& L, bool ASourcePort, bool ATargetPort) {
    const TSquare& rs = FDoc.Blocks[size_t(L.Source.Block)].Bounds;
    const TSquare& rt = FDoc.Blocks[size_t(L.Target.Block)].Bounds;
    const TDot cs = CentreOf(rs), ct = CentreOf(rt);
    // Ports of a node inside a closed group do not apply to the group.
    const TDot sp = ASourcePort ? G.SourcePort : TDot{}, tp = ATargetPort ? G.TargetPort : TDot{};
    const TDot ps{cs.X + sp.X, cs.Y + sp.Y}, pt{ct.X + tp.X, ct.Y + tp.Y};
    const QString& kind = G.Realizer;
    bool sampled = true;
    // Past a million sampled points a file is more likely hostile than drawn: its curves go
    // through their own points only.
    const int steps = FSampled < kMaxSampled ? kCurveSteps : 1;
    if (kind == L1("BezierEdge")) {
      L.Waypoints = CubicChain(ps, G.Points, pt, steps);
    } else if (kind == L1("QuadCurveEdge")) {
      L.Waypoints = QuadraticChain(ps, G.Points, pt, steps);
    } else if (kind == L1("SplineEdge")) {
      L.Waypoints = SplineThrough(ps, G.Points, pt, steps);
    } else if (kind == L1("ArcEdge")) {
      if (!G.Points.empty())
        L.Waypoints = ArcThrough(ps, G.Points.front(), pt, steps);
      else if (G.ArcHeight && *G.ArcHeight != 0)
        L.Waypoints = ArcThrough(ps, ArcTop(ps, pt, *G.ArcHeight), pt, steps);
    } else {
      L.Waypoints = G.Points;
      sampled = false;
    }
    if (sampled) FSampled += qint64(L.Waypoints.size());
    // A curve starts at the port and is hidden inside the node, as yEd clips it.
    if (sampled) std::erase_if(L.Waypoints, [&](TDot P) { return Inside(rs, P) || Inside(rt, P); });
    if (sp.X != 0 || sp.Y != 0)
      L.Source.Relative = RelativeOf(L.Source.Block, ps, L.Waypoints.empty() ? pt : L.Waypoints.front());
    if (tp.X != 0 || tp.Y != 0)
      L.Target.Relative = RelativeOf(L.Target.Block, pt, L.Waypoints.empty() ? ps : L.Waypoints.back());
    if (G.Line) StrokeOf(*G.Line, L.Style);
    Arrow(G.SourceArrow, L.Source);
    Arrow(G.TargetArrow, L.Target);
    L.Text = TextOf(G.Labels, nullptr);
  }

  // Where a line from a port inside a block towards ANext crosses the block's outline, as a
  // fraction of the block's box.
  std::optional<TDot> RelativeOf(int ABlock, TDot APort, TDot ANext) const {
    const TImportBlock& b = FDoc.Blocks[size_t(ABlock)];
    const double w = b.Bounds.Right - b.Bounds.Left, h = b.Bounds.Bottom - b.Bounds.Top;
    if (w <= 0 || h <= 0) return std::nullopt;
    const bool ellipse = b.ClassName == L1("TDiagramBlock") && b.Shape == bsEllipse;
    const TDot p = ExitPoint(b.Bounds, ellipse, APort, ANext);
    return TDot{(p.X - b.Bounds.Left) / w, (p.Y - b.Bounds.Top) / h};
  }

  void Arrow(const QString& AName, TImportEnd& AEnd) {
    if (AName.isEmpty()) return;
    const TGraphmlArrow* a = FindArrow(AName);
    if (!a) {
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "arrow head of an unknown kind drawn as a triangle"),
                   QT_TRANSLATE_NOOP("TImportReport", "arrow heads of unknown kinds drawn as triangles"),
                   AName.left(40));
      AEnd.Arrow = asSolidArrow;
      return;
    }
    AEnd.Arrow = a->Shape;
    AEnd.ArrowFilled = a->Filled;
    if (a->Approximated)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "arrow head drawn as the nearest kind"),
                   QT_TRANSLATE_NOOP("TImportReport", "arrow heads drawn as the nearest kind"), AName);
  }

  const TGraphmlDocument& FIn;
  TImportReport& FReport;
  TImportDocument FDoc;
  bool FYed = false;
  QHash<QString, int> FIndex;
  std::vector<int> FBlockOf;     // per node
  std::vector<bool> FHidden;     // per node: inside a closed group
  std::vector<int> FShown;       // per node: itself, or the closed group that shows for it
  std::vector<int> FGroupOf;     // per node holding a graph: its group
  std::vector<int> FGroupDepth;  // per group: how many groups hold it
  qint64 FSampled = 0;           // points curves were sampled into so far
};

}  // namespace

TImportDocument MapGraphmlDocument(const TGraphmlDocument& ADocument, TImportReport& AReport) {
  return TMapper(ADocument, AReport).Map();
}

}  // namespace tarnwick::interop::graphml
