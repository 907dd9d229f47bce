#include "interop/text/TextGraph.h"

#include <QHash>
#include <functional>

#include <cmath>

#include "diagram/model/CustomBlock.h"
#include "diagram/model/PolygonBlock.h"
#include "diagram/view/Diagram.h"
#include "interop/text/MermaidShapes.h"
#include "platform/core/ClassRegistry.h"
#include "platform/gui/ColorUtils.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

namespace tarnwick::interop::text {

namespace {

bool Holds(const TSquare& AOuter, const TSquare& AInner) {
  constexpr double kSlack = 0.5;
  return AInner.Left >= AOuter.Left - kSlack && AInner.Top >= AOuter.Top - kSlack &&
         AInner.Right <= AOuter.Right + kSlack && AInner.Bottom <= AOuter.Bottom + kSlack;
}

// The position of each block in the stacking order.
std::vector<int> StackPositions(const TImportDocument& ADoc) {
  std::vector<int> at(ADoc.Blocks.size(), 0);
  for (size_t i = 0; i < ADoc.Order.size(); ++i)
    if (!ADoc.Order[i].IsLine) at[size_t(ADoc.Order[i].Index)] = int(i);
  return at;
}

// The vertices of a polygon block as fractions of the box they span.
std::vector<TDot> UnitPolygon(const TCustomPolygonBlock& ABlock) {
  std::vector<TDot> points;
  const TPolygonPoints* polygon = ABlock.GetPolygon();
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (int i = 0; i < polygon->Count(); ++i) {
    const TDot p = polygon->GetItems(i)->GetP();
    points.push_back(p);
    left = std::min(left, p.X);
    right = std::max(right, p.X);
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  const double w = right - left, h = bottom - top;
  for (TDot& p : points) p = {w > 0 ? (p.X - left) / w : 0, h > 0 ? (p.Y - top) / h : 0};
  return points;
}

// The description leaves out the vertices of a polygon whose outline is not drawn as one
// figure; the shapes are told apart by them. The blocks are described in the diagram's
// order, groups left out.
void AddPolygons(const TdvDiagram& ADiagram, TExportDocument& ADoc) {
  size_t index = 0;
  for (int i = 0; i < ADiagram.DControlCount() && index < ADoc.Blocks.size(); ++i) {
    TDiagramControl* c = ADiagram.GetDControls(i);
    if (c->IsGroup()) continue;
    auto* block = dynamic_cast<TCustomDiagramBlock*>(c);
    if (!block) continue;
    TImportBlock& b = ADoc.Blocks[index++];
    if (auto* polygon = dynamic_cast<TCustomPolygonBlock*>(block); polygon && b.Polygon.empty())
      b.Polygon = UnitPolygon(*polygon);
  }
}

}  // namespace

TTextGraph DescribeTextGraph(const TdvDiagram& ADiagram, TImportReport& AReport) {
  TTextGraph g;
  g.Doc = DescribeDiagram(ADiagram, AReport);
  AddPolygons(ADiagram, g.Doc);
  const TExportDocument& doc = g.Doc;
  const size_t groups = doc.Groups.size();
  g.Subgraphs.resize(groups);
  for (size_t s = 0; s < groups; ++s) {
    g.Subgraphs[s].Id = QStringLiteral("g%1").arg(s + 1);
    g.Subgraphs[s].Parent = doc.Groups[s].Parent;
  }

  // A frame: the lowest block of its group, holding every other control of the group.
  const std::vector<int> stack = StackPositions(doc);
  for (size_t i = 0; i < doc.Blocks.size(); ++i) {
    const int s = doc.Blocks[i].Group;
    if (s < 0) continue;
    TTextSubgraph& sub = g.Subgraphs[size_t(s)];
    if (sub.Frame < 0 || stack[i] < stack[size_t(sub.Frame)]) sub.Frame = int(i);
  }
  for (size_t s = 0; s < groups; ++s) {
    TTextSubgraph& sub = g.Subgraphs[s];
    if (sub.Frame < 0) continue;
    const TSquare& frame = doc.Blocks[size_t(sub.Frame)].Bounds;
    const TSquare& all = doc.GroupBounds[s];
    int members = 0;
    for (size_t i = 0; i < doc.Blocks.size(); ++i)
      if (doc.Blocks[i].Group == int(s)) ++members;
    if (members < 2 || !Holds(frame, all) || doc.Blocks[size_t(sub.Frame)].Angle != 0)
      sub.Frame = -1;
    else
      sub.Title = doc.Blocks[size_t(sub.Frame)].Text.Text;
  }
  std::vector<int> frameOf(doc.Blocks.size(), -1);
  for (size_t s = 0; s < groups; ++s)
    if (g.Subgraphs[s].Frame >= 0) frameOf[size_t(g.Subgraphs[s].Frame)] = int(s);

  std::vector<int> nodeOf(doc.Blocks.size(), -1);
  for (size_t i = 0; i < doc.Blocks.size(); ++i) {
    if (frameOf[i] >= 0) continue;
    const TImportBlock& b = doc.Blocks[i];
    bool exact = true;
    const TTextShape& shape = ShapeOfBlock(b, &exact);
    if (!exact)
      AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "block written as the nearest shape"),
                   QT_TRANSLATE_NOOP("TImportReport", "blocks written as the nearest shapes"), b.ClassName);
    nodeOf[i] = int(g.Nodes.size());
    g.Nodes.push_back(TTextNode{int(i), QStringLiteral("n%1").arg(g.Nodes.size() + 1), &shape, b.Group});
    if (b.Group >= 0)
      g.Subgraphs[size_t(b.Group)].Nodes.push_back(nodeOf[i]);
    else
      g.TopNodes.push_back(nodeOf[i]);
  }
  for (size_t s = 0; s < groups; ++s) {
    const int parent = g.Subgraphs[s].Parent;
    if (parent >= 0)
      g.Subgraphs[size_t(parent)].Children.push_back(int(s));
    else
      g.TopSubgraphs.push_back(int(s));
  }

  // Nodes are numbered in the order the writers list them, subgraph by subgraph and then
  // the rest, so that a file read and written again keeps its names.
  int number = 0;
  const auto numberNodes = [&](const std::vector<int>& ANodes) {
    for (int n : ANodes) g.Nodes[size_t(n)].Id = QStringLiteral("n%1").arg(++number);
  };
  std::function<void(int)> numberSubgraph = [&](int S) {
    for (int c : g.Subgraphs[size_t(S)].Children) numberSubgraph(c);
    numberNodes(g.Subgraphs[size_t(S)].Nodes);
  };
  for (int s : g.TopSubgraphs) numberSubgraph(s);
  numberNodes(g.TopNodes);

  for (size_t i = 0; i < doc.Lines.size(); ++i) {
    const TImportLine& l = doc.Lines[i];
    if (l.Source.Block < 0 || l.Target.Block < 0) {
      AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "line not glued to blocks at both ends left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "lines not glued to blocks at both ends left out"));
      continue;
    }
    const auto end = [&](int ABlock) {
      return TTextEnd{nodeOf[size_t(ABlock)], frameOf[size_t(ABlock)]};
    };
    g.Edges.push_back(TTextEdge{int(i), end(l.Source.Block), end(l.Target.Block)});
  }
  return g;
}

TDefaultLook DefaultLookOf(const QString& AClassName) {
  static QHash<QString, TDefaultLook> cache;
  if (auto it = cache.constFind(AClassName); it != cache.constEnd()) return *it;
  TDefaultLook look;
  const TClassInfo* cls = GetClass(AClassName);
  if (cls && cls->CanCreate()) {
    if (auto* block = dynamic_cast<TCustomDiagramBlock*>(cls->CreateInstance(nullptr))) {
      look.Fill = ColorToRGB(block->GetColor());
      look.Stroke = ColorToRGB(block->GetPen()->GetColor());
      look.StrokeWidth = std::max(1, block->GetPen()->GetWidth());
      look.TextColor = ColorToRGB(block->GetFont()->GetColor());
      block->Free();
    }
  }
  cache.insert(AClassName, look);
  return look;
}

}  // namespace tarnwick::interop::text
