#include "interop/text/MermaidWriter.h"

#include <QTextStream>

#include "interop/text/MermaidShapes.h"
#include "interop/text/TextGraph.h"

namespace tarnwick::interop::text {

namespace {

QString Quoted(const QString& AText) { return QLatin1Char('"') + MermaidEscape(AText) + QLatin1Char('"'); }

TDot Centre(const TSquare& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

// The way most edges run, so that a layout of the text draws them the same way round.
const char* DirectionOf(const TTextGraph& G) {
  double dx = 0, dy = 0;
  for (const TTextEdge& e : G.Edges) {
    const TImportLine& l = G.Doc.Lines[size_t(e.Line)];
    const TDot a = Centre(G.Doc.Blocks[size_t(l.Source.Block)].Bounds);
    const TDot b = Centre(G.Doc.Blocks[size_t(l.Target.Block)].Bounds);
    dx += b.X - a.X;
    dy += b.Y - a.Y;
  }
  if (std::abs(dx) > std::abs(dy)) return dx >= 0 ? "LR" : "RL";
  return dy >= 0 ? "TB" : "BT";
}

char HeadChar(TArrowShape AArrow, TImportReport& AReport) {
  switch (AArrow) {
    case asNone:
      return 0;
    case asEllipse:
      return 'o';
    case asHalfLine:
      return 'x';
    case asSolidArrow:
    case asLineArrow:
      return '>';
    default:
      AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "line end written as an arrow head"),
                   QT_TRANSLATE_NOOP("TImportReport", "line ends written as arrow heads"));
      return '>';
  }
}

// "-->", "<-.->", "==o", "---": the link between two nodes.
QString Link(const TImportLine& L, bool AReversed, TImportReport& AReport) {
  const TImportEnd& from = AReversed ? L.Target : L.Source;
  const TImportEnd& to = AReversed ? L.Source : L.Target;
  const char start = HeadChar(from.Arrow, AReport), end = HeadChar(to.Arrow, AReport);
  const bool dotted = L.Style.Dash != psSolid && !L.Style.NoStroke;
  const bool thick = !dotted && L.Style.StrokeWidth >= 3;
  QString link;
  if (start) link += start == '>' ? QLatin1Char('<') : QLatin1Char(start);
  if (dotted)
    link += QLatin1String("-.-");
  else if (thick)
    link += QLatin1String(end ? "==" : "===");
  else
    link += QLatin1String(end ? "--" : "---");
  if (end) link += QLatin1Char(end);
  return link;
}

void WriteStyle(QTextStream& AOut, const QString& AId, const TImportBlock& B) {
  const TDefaultLook look = DefaultLookOf(B.ClassName);
  QStringList parts;
  if (B.Style.NoFill)
    parts << QStringLiteral("fill:none");
  else if (B.Style.Fill && *B.Style.Fill != look.Fill)
    parts << QStringLiteral("fill:%1").arg(HexColour(*B.Style.Fill));
  if (B.Style.NoStroke)
    parts << QStringLiteral("stroke:none");
  else if (B.Style.Stroke && *B.Style.Stroke != look.Stroke)
    parts << QStringLiteral("stroke:%1").arg(HexColour(*B.Style.Stroke));
  if (!B.Style.NoStroke && B.Style.StrokeWidth != look.StrokeWidth)
    parts << QStringLiteral("stroke-width:%1px").arg(B.Style.StrokeWidth);
  if (!B.Style.NoStroke && B.Style.Dash != psSolid) parts << QStringLiteral("stroke-dasharray:5 5");
  if (B.Text.Color && *B.Text.Color != look.TextColor) parts << QStringLiteral("color:%1").arg(HexColour(*B.Text.Color));
  if (!parts.isEmpty()) AOut << "    style " << AId << ' ' << parts.join(QLatin1Char(',')) << '\n';
}

class TWriter {
 public:
  TWriter(const TTextGraph& AGraph, TImportReport& AReport, QTextStream& AOut)
      : G(AGraph), FReport(AReport), FOut(AOut) {}

  void Write() {
    FOut << "%% Written by Tarnwick. Mermaid keeps no positions: a program showing this file lays it out anew.\n";
    FOut << "flowchart " << DirectionOf(G) << '\n';
    for (int s : G.TopSubgraphs) Subgraph(s, 1);
    for (int n : G.TopNodes) Node(n, 1);
    for (const TTextEdge& e : G.Edges) Edge(e);
    for (const TTextNode& n : G.Nodes) WriteStyle(FOut, n.Id, G.Doc.Blocks[size_t(n.Block)]);
    for (const TTextSubgraph& s : G.Subgraphs)
      if (s.Frame >= 0) WriteStyle(FOut, s.Id, G.Doc.Blocks[size_t(s.Frame)]);
  }

 private:
  void Indent(int ADepth) {
    for (int i = 0; i < ADepth; ++i) FOut << "    ";
  }

  void Node(int AIndex, int ADepth) {
    const TTextNode& n = G.Nodes[size_t(AIndex)];
    const QString& text = G.Doc.Blocks[size_t(n.Block)].Text.Text;
    Indent(ADepth);
    if (n.Shape->Open)
      FOut << n.Id << n.Shape->Open << Quoted(text) << n.Shape->Close << '\n';
    else
      FOut << n.Id << "@{ shape: " << n.Shape->Name << ", label: " << Quoted(text) << " }\n";
  }

  void Subgraph(int AIndex, int ADepth) {
    const TTextSubgraph& s = G.Subgraphs[size_t(AIndex)];
    Indent(ADepth);
    FOut << "subgraph " << s.Id << " [" << Quoted(s.Title.isEmpty() ? QStringLiteral(" ") : s.Title) << "]\n";
    for (int c : s.Children) Subgraph(c, ADepth + 1);
    for (int n : s.Nodes) Node(n, ADepth + 1);
    Indent(ADepth);
    FOut << "end\n";
  }

  QString IdOf(const TTextEnd& E) const {
    return E.Node >= 0 ? G.Nodes[size_t(E.Node)].Id : G.Subgraphs[size_t(E.Subgraph)].Id;
  }

  void Edge(const TTextEdge& E) {
    const TImportLine& l = G.Doc.Lines[size_t(E.Line)];
    // Mermaid has no form for a head at the start alone; such a line is written the
    // other way round.
    const bool reversed = l.Source.Arrow != asNone && l.Target.Arrow == asNone;
    FOut << "    " << IdOf(reversed ? E.To : E.From) << ' ' << Link(l, reversed, FReport);
    if (!l.Text.Text.isEmpty()) FOut << '|' << Quoted(l.Text.Text) << '|';
    FOut << ' ' << IdOf(reversed ? E.From : E.To) << '\n';
  }

  const TTextGraph& G;
  TImportReport& FReport;
  QTextStream& FOut;
};

}  // namespace

QString MermaidEscape(const QString& AText) {
  QString out;
  out.reserve(AText.size());
  for (QChar c : AText) {
    switch (c.unicode()) {
      case '"':
        out += QLatin1String("#quot;");
        break;
      case '#':
        out += QLatin1String("#35;");
        break;
      case '<':
        out += QLatin1String("#lt;");
        break;
      case '>':
        out += QLatin1String("#gt;");
        break;
      case '&':
        out += QLatin1String("#amp;");
        break;
      case '\r':
        break;
      case '\n':
        out += QLatin1String("<br>");
        break;
      default:
        out += c;
    }
  }
  return out;
}

QByteArray TMermaidWriter::Write(const TdvDiagram& ADiagram, TImportReport& AReport) const {
  const TTextGraph graph = DescribeTextGraph(ADiagram, AReport);
  QString text;
  QTextStream out(&text);
  TWriter(graph, AReport, out).Write();
  out.flush();
  return text.toUtf8();
}

}  // namespace tarnwick::interop::text
