#include "interop/text/DotReader.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

#include "interop/text/DotDocument.h"
#include "interop/text/DotReaderTables.h"
#include "platform/core/Math.h"

namespace tarnwick::interop::text {

namespace {

using L1 = QLatin1String;

constexpr double kUnitsPerPoint = 96.0 / 72.0;
// Graphviz fills a node that is "filled" without a fill colour in light grey.
constexpr TColor kDefaultFill = 0xD3D3D3;
// A root graph's label is a line of text this high under (or over) the drawing.
constexpr double kGraphLabelHeight = 30;
// How far a line from a block to itself reaches out of the block.
constexpr double kLoopReach = 30;

struct TStyle {
  QStringList Words;
  bool Has(const char* AWord) const { return Words.contains(L1(AWord)); }
};

class TMapper {
 public:
  TMapper(const TDotDocument& ADot, TImportReport& AReport) : FDot(ADot), FReport(AReport) {}

  TImportDocument Map() {
    FGraphName = FDot.Name;
    if (FDot.Ranked)
      FReport.Note(
          QT_TRANSLATE_NOOP("TImportReport",
                            "graph too large for the layered layout of the graph library, laid out in ranks"),
          QT_TRANSLATE_NOOP("TImportReport",
                            "graphs too large for the layered layout of the graph library, laid out in ranks"));
    if (FDot.PositionsIgnored)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "graph laid out anew because not every node has a position"),
                   QT_TRANSLATE_NOOP("TImportReport", "graphs laid out anew because not every node has a position"));
    for (size_t c = 0; c < FDot.Clusters.size(); ++c) AddCluster(FDot.Clusters[c]);
    for (const TDotNode& n : FDot.Nodes) AddNode(n);
    for (const TDotEdge& e : FDot.Edges) AddEdge(e);
    AddGraphLabel();
    return std::move(FDoc);
  }

 private:
  // ---- shared attributes ----

  QString Label(const TDotAttributes& A, const QString& AObject, const char* ADefault) {
    QString text = DotLabelText(A.value(QStringLiteral("label"), QLatin1String(ADefault)), AObject, FGraphName);
    return Limited(text);
  }

  QString Limited(QString AText) {
    if (AText.size() > kMaxDotLabelChars) {
      AText.truncate(kMaxDotLabelChars);
      FReport.Note(QStringLiteral("label shortened to %1 characters").arg(kMaxDotLabelChars),
                   QStringLiteral("labels shortened to %1 characters").arg(kMaxDotLabelChars));
    }
    return AText;
  }

  std::optional<TColor> Colour(const TDotAttributes& A, const char* AName) {
    const QString value = A.value(QLatin1String(AName));
    if (value.isEmpty()) return std::nullopt;
    bool known = true;
    const auto colour = DotColorOf(value, &known);
    if (!known)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "unknown colour left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "unknown colours left out"), value);
    return colour;
  }

  void Font(const TDotAttributes& A, TImportText& AText) {
    if (const auto c = Colour(A, "fontcolor")) AText.Color = c;
    bool ok = false;
    const double size = A.value(QStringLiteral("fontsize")).toDouble(&ok);
    if (ok && std::isfinite(size) && size > 0) AText.PixelHeight = std::clamp(Round(size * kUnitsPerPoint), 1, 500);
    QString name = A.value(QStringLiteral("fontname")).trimmed();
    if (name.isEmpty()) return;
    // PostScript names carry the face: "Helvetica-Bold", "Times-Italic", "Courier-BoldOblique".
    static const QRegularExpression face(QStringLiteral("-(Roman|Bold|Italic|Oblique|BoldItalic|BoldOblique)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    if (const auto m = face.match(name); m.hasMatch()) {
      const QString f = m.captured(1).toLower();
      AText.Bold = f.contains(L1("bold"));
      AText.Italic = f.contains(L1("italic")) || f.contains(L1("oblique"));
      name.truncate(m.capturedStart());
    }
    AText.FontFamily = name;
  }

  void Outline(const TDotAttributes& A, const TStyle& AStyle, const char* AColourName, TImportStyle& AOut) {
    if (const auto c = Colour(A, AColourName)) AOut.Stroke = c;
    if (A.value(QLatin1String(AColourName)).trimmed().compare(L1("transparent"), Qt::CaseInsensitive) == 0 ||
        A.value(QLatin1String(AColourName)).trimmed().compare(L1("none"), Qt::CaseInsensitive) == 0)
      AOut.NoStroke = true;
    double width = AStyle.Has("bold") ? 2 : 1;
    for (const QString& w : AStyle.Words)
      if (w.startsWith(L1("setlinewidth(")) && w.endsWith(QLatin1Char(')')))
        width = w.mid(13, w.size() - 14).toDouble();
    bool ok = false;
    const double pen = A.value(QStringLiteral("penwidth")).toDouble(&ok);
    if (ok) width = pen;
    if (!std::isfinite(width) || width <= 0)
      AOut.NoStroke = true;
    else
      AOut.StrokeWidth = std::clamp(Round(width), 1, 50);
    if (AStyle.Has("dashed")) AOut.Dash = psDash;
    if (AStyle.Has("dotted")) AOut.Dash = psDot;
  }

  // ---- nodes ----

  void AddNode(const TDotNode& N) {
    const TDotAttributes& a = N.Attributes;
    const TStyle style{DotStyleWords(a.value(QStringLiteral("style")))};
    const QString shapeName = a.value(QStringLiteral("shape"));
    const TDotShape shape = DotShapeOf(shapeName, style.Has("rounded"));
    if (!shape.Known)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "node shape drawn as a rectangle"),
                   QT_TRANSLATE_NOOP("TImportReport", "node shapes drawn as rectangles"), shapeName);
    TImportBlock b;
    b.ClassName = shape.ClassName;
    b.Shape = shape.Shape;
    b.Polygon = shape.Polygon;
    b.Bounds = N.Bounds;
    b.Group = N.Cluster;
    b.Visible = !style.Has("invis");
    Outline(a, style, "color", b.Style);
    if (shape.Role == drText) b.Style.NoStroke = true;
    if (style.Has("filled") || style.Has("radial") || style.Has("striped") || style.Has("wedged")) {
      b.Style.Fill = Colour(a, "fillcolor");
      if (!b.Style.Fill) b.Style.Fill = Colour(a, "color");
      if (!b.Style.Fill) b.Style.Fill = kDefaultFill;
      if (a.value(QStringLiteral("fillcolor")).contains(QLatin1Char(':')) || !style.Has("filled"))
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "fill of several colours drawn in its first"),
                     QT_TRANSLATE_NOOP("TImportReport", "fills of several colours drawn in their first"));
    } else {
      b.Style.NoFill = true;
    }
    Font(a, b.Text);
    if (shape.Role == drRecord) {
      QStringList fields = DotRecordFields(a.value(QStringLiteral("label"), QStringLiteral("\\N")), N.Name, FGraphName);
      b.Text.Text = Limited(fields.isEmpty() ? QString() : fields.takeFirst());
      // Every other field is a row of the table under the title, one per line of it.
      for (const QString& field : fields)
        for (const QString& line : field.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
          TImportMember m;
          m.Name = Limited(line.trimmed());
          b.Members.push_back(m);
        }
    } else {
      b.Text.Text = Label(a, N.Name, "\\N");
    }
    for (const char* dropped : {"xlabel", "image"})
      if (a.contains(QLatin1String(dropped)))
        FReport.Note(QStringLiteral("node %1 left out").arg(QLatin1String(dropped)),
                     QStringLiteral("node %1s left out").arg(QLatin1String(dropped)));
    FDoc.Order.push_back({false, int(FDoc.Blocks.size())});
    FNodeBlocks.push_back(int(FDoc.Blocks.size()));
    FDoc.Blocks.push_back(std::move(b));
  }

  // ---- edges ----

  void AddEdge(const TDotEdge& E) {
    const TDotAttributes& a = E.Attributes;
    const TStyle style{DotStyleWords(a.value(QStringLiteral("style")))};
    TImportLine l;
    l.Source.Block = FNodeBlocks[size_t(E.Tail)];
    l.Target.Block = FNodeBlocks[size_t(E.Head)];
    l.Visible = !style.Has("invis");
    Outline(a, style, "color", l.Style);
    const QString edgeName = FDot.Nodes[size_t(E.Tail)].Name + (FDot.Directed ? L1("->") : L1("--")) +
                             FDot.Nodes[size_t(E.Head)].Name;
    l.Text.Text = Label(a, edgeName, "");
    Font(a, l.Text);
    const QString dir = a.value(QStringLiteral("dir"), FDot.Directed ? QStringLiteral("forward") : QStringLiteral("none"));
    const bool head = dir == L1("forward") || dir == L1("both");
    const bool tail = dir == L1("back") || dir == L1("both");
    if (head) SetArrow(l.Target, a.value(QStringLiteral("arrowhead")));
    if (tail) SetArrow(l.Source, a.value(QStringLiteral("arrowtail")));
    for (const char* dropped : {"headlabel", "taillabel", "xlabel"})
      if (a.contains(QLatin1String(dropped)))
        FReport.Note(QStringLiteral("edge %1 left out").arg(QLatin1String(dropped)),
                     QStringLiteral("edge %1s left out").arg(QLatin1String(dropped)));
    if (E.Tail == E.Head) {
      // A loop leaves the block's top, goes round its upper right corner and comes back
      // into its right side.
      const TSquare r = FDot.Nodes[size_t(E.Tail)].Bounds;
      const double cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
      l.Waypoints = {TDot{cx, r.Top - kLoopReach}, TDot{r.Right + kLoopReach, r.Top - kLoopReach},
                     TDot{r.Right + kLoopReach, cy}};
    }
    FDoc.Order.push_back({true, int(FDoc.Lines.size())});
    FDoc.Lines.push_back(std::move(l));
  }

  void SetArrow(TImportEnd& AEnd, const QString& AName) {
    const TDotArrow arrow = DotArrowOf(AName);
    AEnd.Arrow = arrow.Shape;
    AEnd.ArrowFilled = arrow.Filled;
    if (!arrow.Known)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "arrow head drawn as the nearest one"),
                   QT_TRANSLATE_NOOP("TImportReport", "arrow heads drawn as the nearest ones"), AName);
  }

  // ---- clusters and the graph ----

  void AddCluster(const TDotCluster& C) {
    const TDotAttributes& a = C.Attributes;
    const TStyle style{DotStyleWords(a.value(QStringLiteral("style")))};
    const int group = int(FDoc.Groups.size());
    // The groups follow the clusters one for one, a parent before its children.
    FDoc.Groups.push_back({C.Parent});
    TImportBlock b;
    b.Shape = style.Has("rounded") ? bsRoundRect : bsRectangle;
    b.Bounds = C.Bounds;
    b.Group = group;
    b.Background = true;
    b.Visible = !style.Has("invis");
    Outline(a, style, a.contains(QStringLiteral("pencolor")) ? "pencolor" : "color", b.Style);
    if (style.Has("filled")) {
      b.Style.Fill = Colour(a, "fillcolor");
      if (!b.Style.Fill) b.Style.Fill = Colour(a, "color");
      if (!b.Style.Fill) b.Style.Fill = Colour(a, "bgcolor");
      if (!b.Style.Fill) b.Style.Fill = kDefaultFill;
    } else if (const auto bg = Colour(a, "bgcolor")) {
      b.Style.Fill = bg;
    } else {
      b.Style.NoFill = true;
    }
    b.Text.Text = Label(a, C.Name, "");
    b.Text.VertAlign = a.value(QStringLiteral("labelloc")).startsWith(QLatin1Char('b')) ? vaBottom : vaTop;
    Font(a, b.Text);
    FDoc.Order.push_back({false, int(FDoc.Blocks.size())});
    FDoc.Blocks.push_back(std::move(b));
  }

  void AddGraphLabel() {
    const QString text = Label(FDot.Attributes, FGraphName, "");
    if (text.isEmpty()) return;
    double left = INFINITY, right = -INFINITY, top = INFINITY, bottom = -INFINITY;
    for (const TImportBlock& b : FDoc.Blocks) {
      left = std::min(left, b.Bounds.Left);
      right = std::max(right, b.Bounds.Right);
      top = std::min(top, b.Bounds.Top);
      bottom = std::max(bottom, b.Bounds.Bottom);
    }
    if (FDoc.Blocks.empty()) left = top = bottom = 20, right = 220;
    // The root graph's label stands under the drawing unless the file puts it on top.
    const bool above = FDot.Attributes.value(QStringLiteral("labelloc")).startsWith(QLatin1Char('t'));
    if (above) {
      // Everything moves down to make room.
      for (TImportBlock& b : FDoc.Blocks) {
        b.Bounds.Top += kGraphLabelHeight;
        b.Bounds.Bottom += kGraphLabelHeight;
      }
      for (TImportLine& l : FDoc.Lines)
        for (TDot& w : l.Waypoints) w.Y += kGraphLabelHeight;
    }
    TImportBlock b;
    b.ClassName = QStringLiteral("TTextBlock");
    b.Bounds = above ? TSquare{left, top, right, top + kGraphLabelHeight}
                     : TSquare{left, bottom, right, bottom + kGraphLabelHeight};
    b.Style.NoFill = b.Style.NoStroke = true;
    b.Text.Text = text;
    Font(FDot.Attributes, b.Text);
    FDoc.Order.push_back({false, int(FDoc.Blocks.size())});
    FDoc.Blocks.push_back(std::move(b));
  }

  const TDotDocument& FDot;
  TImportReport& FReport;
  TImportDocument FDoc;
  QString FGraphName;
  std::vector<int> FNodeBlocks;  // the block of each node
};

// The text after leading white space, comments and a byte order mark.
QByteArray Content(const QByteArray& AData) {
  qsizetype i = AData.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (i < AData.size()) {
    const char c = AData[i];
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      ++i;
    } else if (AData.mid(i, 2) == "//" || (c == '#' && (i == 0 || AData[i - 1] == '\n'))) {
      while (i < AData.size() && AData[i] != '\n') ++i;
    } else if (AData.mid(i, 2) == "/*") {
      const qsizetype end = AData.indexOf("*/", i + 2);
      i = end < 0 ? AData.size() : end + 2;
    } else {
      break;
    }
  }
  return AData.mid(i, 512);
}

}  // namespace

int TDotReader::Confidence(const QByteArray& AData, const QString& AFileName) const {
  const bool named = AFileName.endsWith(L1(".gv"), Qt::CaseInsensitive) || AFileName.endsWith(L1(".dot"), Qt::CaseInsensitive);
  // "strict digraph name {": the keywords in any letter case, the name optional. A
  // Mermaid "graph TD" has no brace after its direction.
  static const QRegularExpression start(
      QStringLiteral("^(strict\\s+)?(di)?graph\\s*(\"([^\"\\\\]|\\\\.)*\"|[A-Za-z_0-9.\\x80-\\xff]+)?\\s*\\{"),
      QRegularExpression::CaseInsensitiveOption);
  if (start.match(QString::fromUtf8(Content(AData))).hasMatch()) return 80 + (named ? 1 : 0);
  // A file named as a graph that does not start like one is still given to this reader,
  // so that the user hears where its syntax goes wrong.
  return named ? 10 : 0;
}

TImportDocument TDotReader::Read(const QByteArray& AData, const TImportOptions& AOptions, TImportReport& AReport) const {
  if (AOptions.Page != 0)
    throw EImportError(QStringLiteral("the file has 1 page; there is no page %1").arg(AOptions.Page + 1));
  const TDotDocument dot = ReadDotDocument(AData);
  AReport.PageNames = QStringList{QString()};
  AReport.Page = 0;
  return TMapper(dot, AReport).Map();
}

}  // namespace tarnwick::interop::text
