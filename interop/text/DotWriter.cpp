#include "interop/text/DotWriter.h"

#include <QTextStream>

#include "interop/text/MermaidShapes.h"
#include "interop/text/TextGraph.h"

namespace tarnwick::interop::text {

namespace {

// DOT sizes nodes in inches and places them in points; a diagram unit is taken as a point,
// as the layered layout does.
constexpr double kPointsPerInch = 72;

struct TDotArrow {
  TArrowShape Arrow;
  const char* Filled;
  const char* Hollow;
};
const TDotArrow kArrows[] = {
    {asNone, "none", "none"},       {asSolidArrow, "normal", "empty"},   {asLineArrow, "vee", "vee"},
    {asDiamond, "diamond", "odiamond"}, {asRectangle, "box", "obox"},    {asEllipse, "dot", "odot"},
    {asHalfLine, "halfopen", "halfopen"}, {asAngledDiamond, "diamond", "odiamond"},
};

QString ArrowName(const TImportEnd& AEnd) {
  for (const TDotArrow& a : kArrows)
    if (a.Arrow == AEnd.Arrow) return QLatin1String(AEnd.ArrowFilled ? a.Filled : a.Hollow);
  return QStringLiteral("normal");
}

QString Attributes(const QStringList& AList) { return QStringLiteral(" [%1]").arg(AList.join(QStringLiteral(", "))); }

class TWriter {
 public:
  TWriter(const TTextGraph& AGraph, TImportReport& AReport, QTextStream& AOut)
      : G(AGraph), FReport(AReport), FOut(AOut) {
    // DOT's y axis points up: positions are measured from the drawing's bottom edge.
    for (const TImportBlock& b : G.Doc.Blocks) FBottom = std::max(FBottom, b.Bounds.Bottom);
  }

  void Write() {
    FOut << "// Written by Tarnwick. Positions are in points with y upwards; neato -n keeps them.\n";
    FOut << "digraph G {\n";
    FOut << "    node [fixedsize=true];\n";
    bool compound = false;
    for (const TTextEdge& e : G.Edges) compound = compound || e.From.Subgraph >= 0 || e.To.Subgraph >= 0;
    if (compound) FOut << "    compound=true;\n";
    for (int s : G.TopSubgraphs) Subgraph(s, 1);
    for (int n : G.TopNodes) Node(n, 1);
    for (const TTextEdge& e : G.Edges) Edge(e);
    FOut << "}\n";
  }

 private:
  void Indent(int ADepth) {
    for (int i = 0; i < ADepth; ++i) FOut << "    ";
  }

  QString Position(const TSquare& R) const {
    return QStringLiteral("\"%1,%2!\"")
        .arg(Coordinate((R.Left + R.Right) / 2), Coordinate(FBottom - (R.Top + R.Bottom) / 2));
  }

  void Node(int AIndex, int ADepth) {
    const TTextNode& n = G.Nodes[size_t(AIndex)];
    const TImportBlock& b = G.Doc.Blocks[size_t(n.Block)];
    QStringList a;
    a << QStringLiteral("shape=%1").arg(QLatin1String(n.Shape->DotShape));
    a << QStringLiteral("label=%1").arg(DotQuoted(b.Text.Text));
    a << QStringLiteral("pos=%1").arg(Position(b.Bounds));
    a << QStringLiteral("pin=true");
    a << QStringLiteral("width=%1").arg(Coordinate((b.Bounds.Right - b.Bounds.Left) / kPointsPerInch));
    a << QStringLiteral("height=%1").arg(Coordinate((b.Bounds.Bottom - b.Bounds.Top) / kPointsPerInch));
    QStringList style;
    if (*n.Shape->DotStyle) style << QLatin1String(n.Shape->DotStyle);
    if (!b.Style.NoFill && b.Style.Fill) {
      if (!style.contains(QLatin1String("filled"))) style << QStringLiteral("filled");
      a << QStringLiteral("fillcolor=\"%1\"").arg(HexColour(*b.Style.Fill));
    }
    Stroke(a, style, b.Style);
    if (!style.isEmpty()) a << QStringLiteral("style=\"%1\"").arg(style.join(QLatin1Char(',')));
    Font(a, b.Text);
    Indent(ADepth);
    FOut << n.Id << Attributes(a) << ";\n";
  }

  void Stroke(QStringList& A, QStringList& AStyle, const TImportStyle& S) {
    if (S.NoStroke) {
      AStyle << QStringLiteral("invis");
      return;
    }
    if (S.Stroke) A << QStringLiteral("color=\"%1\"").arg(HexColour(*S.Stroke));
    if (S.StrokeWidth != 1) A << QStringLiteral("penwidth=%1").arg(S.StrokeWidth);
    if (S.Dash == psDash) AStyle << QStringLiteral("dashed");
    if (S.Dash == psDot || S.Dash == psDashDot || S.Dash == psDashDotDot || S.Dash == psAlternate)
      AStyle << QStringLiteral("dotted");
  }

  void Font(QStringList& A, const TImportText& T) {
    if (T.Color && *T.Color != clBlack) A << QStringLiteral("fontcolor=\"%1\"").arg(HexColour(*T.Color));
    if (!T.FontFamily.isEmpty()) A << QStringLiteral("fontname=%1").arg(DotQuoted(T.FontFamily));
    // Pixels at 96 per inch, as points.
    if (T.PixelHeight > 0) A << QStringLiteral("fontsize=%1").arg(Coordinate(T.PixelHeight * 72.0 / 96.0));
  }

  void Subgraph(int AIndex, int ADepth) {
    const TTextSubgraph& s = G.Subgraphs[size_t(AIndex)];
    Indent(ADepth);
    FOut << "subgraph cluster_" << s.Id << " {\n";
    if (s.Frame >= 0) {
      const TImportBlock& frame = G.Doc.Blocks[size_t(s.Frame)];
      QStringList a, style;
      a << QStringLiteral("label=%1").arg(DotQuoted(frame.Text.Text));
      if (!frame.Style.NoFill && frame.Style.Fill) {
        style << QStringLiteral("filled");
        a << QStringLiteral("fillcolor=\"%1\"").arg(HexColour(*frame.Style.Fill));
      }
      Stroke(a, style, frame.Style);
      if (!style.isEmpty()) a << QStringLiteral("style=\"%1\"").arg(style.join(QLatin1Char(',')));
      for (const QString& attribute : a) {
        Indent(ADepth + 1);
        FOut << attribute << ";\n";
      }
    }
    for (int c : s.Children) Subgraph(c, ADepth + 1);
    for (int n : s.Nodes) Node(n, ADepth + 1);
    Indent(ADepth);
    FOut << "}\n";
  }

  // An edge may end at a cluster only through one of its nodes; lhead and ltail clip it
  // at the cluster's frame.
  int NodeInside(int ASubgraph) const {
    const TTextSubgraph& s = G.Subgraphs[size_t(ASubgraph)];
    if (!s.Nodes.empty()) return s.Nodes.front();
    for (int c : s.Children)
      if (const int n = NodeInside(c); n >= 0) return n;
    return -1;
  }

  void Edge(const TTextEdge& E) {
    const TImportLine& l = G.Doc.Lines[size_t(E.Line)];
    QStringList a;
    const auto endId = [&](const TTextEnd& AEnd, const char* AClip) -> QString {
      if (AEnd.Node >= 0) return G.Nodes[size_t(AEnd.Node)].Id;
      const int n = NodeInside(AEnd.Subgraph);
      if (n < 0) return QString();
      a << QStringLiteral("%1=cluster_%2").arg(QLatin1String(AClip), G.Subgraphs[size_t(AEnd.Subgraph)].Id);
      return G.Nodes[size_t(n)].Id;
    };
    const QString from = endId(E.From, "ltail"), to = endId(E.To, "lhead");
    if (from.isEmpty() || to.isEmpty()) {
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "line to an empty group left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "lines to empty groups left out"));
      return;
    }
    if (!l.Text.Text.isEmpty()) a << QStringLiteral("label=%1").arg(DotQuoted(l.Text.Text));
    const bool head = l.Target.Arrow != asNone, tail = l.Source.Arrow != asNone;
    if (head && tail)
      a << QStringLiteral("dir=both");
    else if (tail)
      a << QStringLiteral("dir=back");
    else if (!head)
      a << QStringLiteral("dir=none");
    if (head && ArrowName(l.Target) != QLatin1String("normal")) a << QStringLiteral("arrowhead=%1").arg(ArrowName(l.Target));
    if (tail) a << QStringLiteral("arrowtail=%1").arg(ArrowName(l.Source));
    QStringList style;
    Stroke(a, style, l.Style);
    if (!style.isEmpty()) a << QStringLiteral("style=\"%1\"").arg(style.join(QLatin1Char(',')));
    Font(a, l.Text);
    FOut << "    " << from << " -> " << to << (a.isEmpty() ? QString() : Attributes(a)) << ";\n";
  }

  const TTextGraph& G;
  TImportReport& FReport;
  QTextStream& FOut;
  double FBottom = 0;
};

}  // namespace

QString DotQuoted(const QString& AText) {
  QString out = QStringLiteral("\"");
  for (QChar c : AText) {
    if (c == QLatin1Char('"') || c == QLatin1Char('\\'))
      out += QLatin1Char('\\') + c;
    else if (c == QLatin1Char('\n'))
      out += QLatin1String("\\n");
    else if (c != QLatin1Char('\r'))
      out += c;
  }
  return out + QLatin1Char('"');
}

QByteArray TDotWriter::Write(const TdvDiagram& ADiagram, TImportReport& AReport) const {
  const TTextGraph graph = DescribeTextGraph(ADiagram, AReport);
  QString text;
  QTextStream out(&text);
  TWriter(graph, AReport, out).Write();
  out.flush();
  return text.toUtf8();
}

}  // namespace tarnwick::interop::text
