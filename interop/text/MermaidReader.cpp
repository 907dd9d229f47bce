#include "interop/text/MermaidReader.h"

#include "interop/text/MermaidLayout.h"
#include "interop/text/MermaidParser.h"
#include "interop/text/MermaidShapes.h"

namespace tarnwick::interop::text {

namespace {

// Blocks are sized from their text, as a renderer of the text would size them: the
// diagram's default font is about this wide per character and this high per line.
constexpr double kCharWidth = 7.5;
constexpr double kLineHeight = 16;
constexpr double kMinWidth = 80, kMinHeight = 40;
constexpr double kPadX = 24, kPadY = 20;

// Mermaid's own colours for a subgraph's frame.
constexpr TColor kFrameFill = 0xDEFFFF;    // #ffffde
constexpr TColor kFrameStroke = 0x33AAAA;  // #aaaa33

TSquare SizeFor(const QString& AText, const TTextShape& AShape) {
  const QStringList lines = AText.split(QLatin1Char('\n'));
  qsizetype longest = 0;
  for (const QString& l : lines) longest = std::max(longest, l.size());
  double w = std::max(kMinWidth, kPadX + kCharWidth * double(std::min<qsizetype>(longest, 60)));
  double h = std::max(kMinHeight, kPadY + kLineHeight * double(std::min<qsizetype>(lines.size(), 40)));
  // Slanted and pointed outlines leave less room for the text inside them.
  if (AShape.Polygon.size() > 0) w *= 1.3;
  if (AShape.Aspect >= 1 && AShape.Aspect < 2) {
    // Circles, diamonds and triangles hold their text in the middle of a fuller figure.
    const double side = std::max(w, h) * (AShape.Aspect == 1 ? 1.0 : 1.2);
    w = side * (AShape.Aspect == 1 ? 1 : AShape.Aspect / 1.2);
    h = side;
    if (AShape.Aspect != 1) w = std::max(w, h * 1.4);
  } else if (AShape.Aspect >= 2) {
    // A fork bar: long and thin.
    h = 10;
    w = std::max(w, 80.0);
  } else if (AShape.Aspect > 0) {
    h = std::max(h, w * AShape.Aspect);
  }
  return TSquare{0, 0, w, h};
}

void ApplyStyle(TImportStyle& AStyle, TImportText* AText, const TMermaidStyle& AFrom, TImportReport& AReport) {
  AStyle.Fill = AFrom.Fill;
  AStyle.NoFill = AFrom.NoFill;
  if (AFrom.Stroke) AStyle.Stroke = AFrom.Stroke;
  AStyle.NoStroke = AFrom.NoStroke;
  if (AFrom.StrokeWidth) AStyle.StrokeWidth = std::max(1, *AFrom.StrokeWidth);
  if (AFrom.StrokeWidth && *AFrom.StrokeWidth == 0) AStyle.NoStroke = true;
  if (AFrom.Dashed) AStyle.Dash = psDash;
  if (AText && AFrom.TextColor) AText->Color = AFrom.TextColor;
  for (const QString& u : AFrom.Unknown)
    AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "style property left out"),
                 QT_TRANSLATE_NOOP("TImportReport", "style properties left out"), u);
}

TArrowShape ArrowOf(TMermaidHead AHead, TImportReport& AReport) {
  switch (AHead) {
    case mhNone:
      return asNone;
    case mhArrow:
      return asSolidArrow;
    case mhCircle:
      return asEllipse;
    case mhCross:
      AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "cross end drawn as a half-line head"),
                   QT_TRANSLATE_NOOP("TImportReport", "cross ends drawn as half-line heads"));
      return asHalfLine;
  }
  return asNone;
}

}  // namespace

int TMermaidReader::Confidence(const QByteArray& AData, const QString& AFileName) const {
  const QString lower = AFileName.toLower();
  const bool named = lower.endsWith(QLatin1String(".mmd")) || lower.endsWith(QLatin1String(".mermaid"));
  const QString type = MermaidDiagramType(AData);
  if (type == QLatin1String("flowchart") || type == QLatin1String("flowchart-elk")) return 80 + (named ? 1 : 0);
  if (type == QLatin1String("graph")) {
    // DOT's undirected graphs begin with the same word, followed by a brace on that line.
    const qsizetype at = AData.indexOf("graph");
    const qsizetype eol = AData.indexOf('\n', at);
    const QByteArray header = AData.mid(at, eol < 0 ? -1 : eol - at);
    if (header.contains('{')) return 0;
    return 80 + (named ? 1 : 0);
  }
  // Another diagram in a Mermaid file, or something else under its name: the reader's
  // error says what is wrong and where.
  return named ? 1 : 0;
}

TImportDocument TMermaidReader::Read(const QByteArray& AData, const TImportOptions& AOptions,
                                     TImportReport& AReport) const {
  (void)AOptions;
  if (AData.size() > kMaxImportFileBytes)
    throw EImportError(QStringLiteral("the file is larger than %1 MB").arg(kMaxImportFileBytes >> 20));
  const TMermaidGraph graph = ParseMermaid(QString::fromUtf8(AData));
  return MapMermaidGraph(graph, AReport);
}

TImportDocument MapMermaidGraph(const TMermaidGraph& AGraph, TImportReport& AReport) {
  TImportDocument doc;
  for (const QString& what : AGraph.Ignored)
    AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "statement left out"),
                 QT_TRANSLATE_NOOP("TImportReport", "statements left out"), what);

  // Subgraphs: one group each, with a frame block behind its members.
  std::vector<int> frames(AGraph.Subgraphs.size(), -1);
  for (size_t s = 0; s < AGraph.Subgraphs.size(); ++s) {
    const TMermaidSubgraph& sub = AGraph.Subgraphs[s];
    doc.Groups.push_back(TImportGroup{sub.Parent});
    TImportBlock frame;
    frame.ClassName = QStringLiteral("TDiagramBlock");
    frame.Shape = bsRectangle;
    frame.Style.Fill = kFrameFill;
    frame.Style.Stroke = kFrameStroke;
    frame.Text.Text = sub.Title;
    frame.Text.VertAlign = vaTop;
    frame.Group = int(s);
    frame.Background = true;
    ApplyStyle(frame.Style, &frame.Text, sub.Style, AReport);
    frames[s] = int(doc.Blocks.size());
    doc.Order.push_back(TImportItem{false, int(doc.Blocks.size())});
    doc.Blocks.push_back(std::move(frame));
  }

  std::vector<int> nodeBlocks(AGraph.Nodes.size());
  for (size_t i = 0; i < AGraph.Nodes.size(); ++i) {
    const TMermaidNode& node = AGraph.Nodes[i];
    const TTextShape& shape = node.Shape ? *node.Shape : DefaultShape();
    if (!node.UnknownShape.isEmpty())
      AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "shape drawn as a rectangle"),
                   QT_TRANSLATE_NOOP("TImportReport", "shapes drawn as rectangles"), node.UnknownShape);
    else if (!DrawnExactly(shape))
      AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "shape drawn as a similar one"),
                   QT_TRANSLATE_NOOP("TImportReport", "shapes drawn as similar ones"), QLatin1String(shape.Name));
    TImportBlock b;
    b.ClassName = QLatin1String(shape.ClassName);
    b.Shape = shape.Shape;
    b.Polygon.assign(shape.Polygon.begin(), shape.Polygon.end());
    b.Text.Text = node.Text;
    b.Bounds = SizeFor(node.Text, shape);
    b.Group = node.Subgraph;
    ApplyStyle(b.Style, &b.Text, node.Style, AReport);
    nodeBlocks[i] = int(doc.Blocks.size());
    doc.Order.push_back(TImportItem{false, int(doc.Blocks.size())});
    doc.Blocks.push_back(std::move(b));
  }

  const auto blockOf = [&](const TMermaidEnd& E) {
    return E.Node >= 0 ? nodeBlocks[size_t(E.Node)] : frames[size_t(E.Subgraph)];
  };
  const auto subgraphOf = [&](const TMermaidEnd& E) {
    return E.Node >= 0 ? AGraph.Nodes[size_t(E.Node)].Subgraph : AGraph.Subgraphs[size_t(E.Subgraph)].Parent;
  };
  std::vector<std::pair<int, int>> layoutOnly;
  for (const TMermaidEdge& e : AGraph.Edges) {
    if (e.Stroke == msInvisible) {
      // Only there to steer the layout.
      layoutOnly.emplace_back(blockOf(e.From), blockOf(e.To));
      continue;
    }
    TImportLine l;
    l.Source.Block = blockOf(e.From);
    l.Target.Block = blockOf(e.To);
    l.Source.Arrow = ArrowOf(e.StartHead, AReport);
    l.Target.Arrow = ArrowOf(e.EndHead, AReport);
    l.Text.Text = e.Label;
    if (e.Stroke == msDotted) l.Style.Dash = psDot;
    if (e.Stroke == msThick) l.Style.StrokeWidth = 3;
    ApplyStyle(l.Style, &l.Text, e.Style, AReport);
    l.Style.Fill.reset();
    const int from = subgraphOf(e.From), to = subgraphOf(e.To);
    if (from == to && e.From.Node >= 0 && e.To.Node >= 0) l.Group = from;
    doc.Order.push_back(TImportItem{true, int(doc.Lines.size())});
    doc.Lines.push_back(std::move(l));
  }

  PlaceMermaidDocument(doc, AGraph.Direction, frames, layoutOnly);
  return doc;
}

}  // namespace tarnwick::interop::text
