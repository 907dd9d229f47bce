#include "interop/graphml/GraphmlWriter.h"

#include <QHash>
#include <QXmlStreamWriter>
#include <cmath>
#include <numbers>

#include "blocks/umlclass/UmlBaseClassBlock.h"
#include "interop/ExportModel.h"
#include "interop/graphml/GraphmlShapes.h"
#include "platform/core/ClassRegistry.h"

namespace tarnwick::interop::graphml {

namespace {

// Every key this writer uses, as yEd declares them.
constexpr const char* kNodeGraphics = "d0";
constexpr const char* kEdgeGraphics = "d1";
constexpr const char* kOwnClass = "d2";
constexpr const char* kResources = "d3";
// A point node standing for a line's free end.
constexpr double kPointNode = 1;

TDot CentreOf(const TSquare& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

TDot Turn(TDot P, TDot C, double AAngle) {
  if (AAngle == 0) return P;
  const double a = AAngle * std::numbers::pi / 180, s = std::sin(a), c = std::cos(a);
  const double x = P.X - C.X, y = P.Y - C.Y;
  return {C.X + x * c - y * s, C.Y + x * s + y * c};
}

// yEd takes "#RRGGBBAA" for a colour that lets what is behind show through.
QString ColourWithAlpha(TColor AColour, int ATransparency) {
  QString text = HexColour(AColour);
  if (ATransparency > 0)
    text += QStringLiteral("%1").arg(std::clamp(255 - ATransparency * 255 / 100, 0, 255), 2, 16, QLatin1Char('0')).toUpper();
  return text;
}

QString Decimal(double AValue) {
  QString s = Coordinate(AValue);
  if (!s.contains(QLatin1Char('.'))) s += QStringLiteral(".0");
  return s;
}

bool IsClassBox(const TImportBlock& B) {
  const TClassInfo* cls = GetClass(B.ClassName);
  return cls && cls->InheritsFrom(TUMLBaseClassBlock::StaticClassInfo());
}

bool SamePolygon(std::span<const TDot> A, const std::vector<TDot>& B) {
  if (A.size() != B.size() || A.empty()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (std::abs(A[i].X - B[i].X) > 0.01 || std::abs(A[i].Y - B[i].Y) > 0.01) return false;
  return true;
}

// The first entry of ATable that draws B exactly as it is drawn here.
const TGraphmlShape* ExactShape(std::span<const TGraphmlShape> ATable, const TImportBlock& B) {
  for (const TGraphmlShape& s : ATable) {
    if (s.Approximated || B.ClassName != QLatin1String(s.ClassName)) continue;
    if (B.ClassName == QLatin1String("TDiagramBlock") && s.Shape != B.Shape) continue;
    if (B.ClassName == QLatin1String("TPolygonBlock") && !SamePolygon(s.Polygon, B.Polygon)) continue;
    return &s;
  }
  return nullptr;
}

QString ArrowName(TArrowShape AShape, bool AFilled) {
  const TGraphmlArrow* loose = nullptr;
  for (const TGraphmlArrow& a : ArrowNames()) {
    if (a.Shape != AShape || a.Approximated) continue;
    if (a.Filled == AFilled || AShape == asNone) return QLatin1String(a.Name);
    if (!loose) loose = &a;
  }
  if (loose) return QLatin1String(loose->Name);
  for (const TGraphmlArrow& a : ArrowNames())
    if (a.Shape == AShape) return QLatin1String(a.Name);
  return QStringLiteral("standard");
}

QString LineType(TPenStyle AStyle) {
  for (const TGraphmlLineType& t : LineTypes())
    if (t.Style == AStyle) return QLatin1String(t.Name);
  return AStyle == psDashDotDot ? QStringLiteral("dashed_dotted") : QStringLiteral("line");
}

// The outline as an SVG picture of the block's size, in its colours, flips applied (yEd
// does not flip nodes).
QString OutlineSvg(const TImportBlock& B, const std::vector<TOutlineFigure>& AFigures) {
  const double w = std::max(B.Bounds.Right - B.Bounds.Left, 1.0), h = std::max(B.Bounds.Bottom - B.Bounds.Top, 1.0);
  const auto x = [&](double F) { return Coordinate((B.FlipH ? 1 - F : F) * w); };
  const auto y = [&](double F) { return Coordinate((B.FlipV ? 1 - F : F) * h); };
  const TImportStyle& st = B.Style;
  const QString paint =
      QStringLiteral(" fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\"")
          .arg(st.NoFill || !st.Fill ? QStringLiteral("none") : HexColour(*st.Fill),
               st.NoStroke || !st.Stroke ? QStringLiteral("none") : HexColour(*st.Stroke), QString::number(st.StrokeWidth));
  QString svg = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">")
                    .arg(Coordinate(w), Coordinate(h));
  for (const TOutlineFigure& f : AFigures) {
    const QString left = x(B.FlipH ? f.Box.Right : f.Box.Left), top = y(B.FlipV ? f.Box.Bottom : f.Box.Top);
    const QString width = Coordinate((f.Box.Right - f.Box.Left) * w), height = Coordinate((f.Box.Bottom - f.Box.Top) * h);
    switch (f.Kind) {
      case TOutlineFigure::ofRectangle:
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5/>").arg(left, top, width, height, paint);
        break;
      case TOutlineFigure::ofRoundRect:
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" ry=\"%6\"%7/>")
                   .arg(left, top, width, height, Coordinate(f.CornerX * w / 2), Coordinate(f.CornerY * h / 2), paint);
        break;
      case TOutlineFigure::ofEllipse:
        svg += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5/>")
                   .arg(x((f.Box.Left + f.Box.Right) / 2), y((f.Box.Top + f.Box.Bottom) / 2),
                        Coordinate((f.Box.Right - f.Box.Left) * w / 2), Coordinate((f.Box.Bottom - f.Box.Top) * h / 2), paint);
        break;
      case TOutlineFigure::ofPolygon: {
        QStringList points;
        for (TDot p : f.Points) points << x(p.X) + QLatin1Char(',') + y(p.Y);
        svg += QStringLiteral("<polygon points=\"%1\"%2/>").arg(points.join(QLatin1Char(' ')), paint);
        break;
      }
    }
  }
  return svg + QStringLiteral("</svg>");
}

class TWriter {
 public:
  TWriter(const TExportDocument& ADocument, TImportReport& AReport) : FDoc(ADocument), FReport(AReport), FXml(&FBytes) {}

  QByteArray Write() {
    FXml.setAutoFormatting(true);
    FXml.setAutoFormattingIndent(2);
    FXml.writeStartDocument();
    FXml.writeStartElement(QStringLiteral("graphml"));
    FXml.writeDefaultNamespace(QStringLiteral("http://graphml.graphdrawing.org/xmlns"));
    FXml.writeNamespace(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("xsi"));
    FXml.writeNamespace(QStringLiteral("http://www.yworks.com/xml/graphml"), QStringLiteral("y"));
    FXml.writeNamespace(QStringLiteral("http://www.yworks.com/xml/yed/3"), QStringLiteral("yed"));
    FXml.writeAttribute(QStringLiteral("http://www.w3.org/2001/XMLSchema-instance"), QStringLiteral("schemaLocation"),
                        QStringLiteral("http://graphml.graphdrawing.org/xmlns "
                                       "http://www.yworks.com/xml/schema/graphml/1.1/ygraphml.xsd"));
    WriteKey(kNodeGraphics, "node", "nodegraphics");
    WriteKey(kEdgeGraphics, "edge", "edgegraphics");
    WriteKey(kResources, "graphml", "resources");
    // The block class, for a reader of ours: yEd keeps data it does not draw.
    FXml.writeEmptyElement(QStringLiteral("key"));
    FXml.writeAttribute(QStringLiteral("attr.name"), QStringLiteral("tarnwickClass"));
    FXml.writeAttribute(QStringLiteral("attr.type"), QStringLiteral("string"));
    FXml.writeAttribute(QStringLiteral("for"), QStringLiteral("node"));
    FXml.writeAttribute(QStringLiteral("id"), QLatin1String(kOwnClass));
    if (!FDoc.Layers.empty())
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "layer left out (GraphML has none)"),
                   QT_TRANSLATE_NOOP("TImportReport", "layers left out (GraphML has none)"));
    WriteGraph(QStringLiteral("G"), -1);
    WriteResources();
    FXml.writeEndDocument();
    // The writer leaves out characters XML cannot hold (control characters in a text).
    if (FXml.hasError())
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "character XML cannot hold left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "characters XML cannot hold left out"));
    return FBytes;
  }

 private:
  void WriteKey(const char* AId, const char* AFor, const char* AType) {
    FXml.writeEmptyElement(QStringLiteral("key"));
    FXml.writeAttribute(QStringLiteral("for"), QLatin1String(AFor));
    FXml.writeAttribute(QStringLiteral("id"), QLatin1String(AId));
    FXml.writeAttribute(QStringLiteral("yfiles.type"), QLatin1String(AType));
  }

  // The graph of group AGroup (-1: the document's): its direct member blocks and groups as
  // nodes, in stacking order, then its lines as edges.
  void WriteGraph(const QString& AId, int AGroup) {
    FXml.writeStartElement(QStringLiteral("graph"));
    FXml.writeAttribute(QStringLiteral("edgedefault"), QStringLiteral("directed"));
    FXml.writeAttribute(QStringLiteral("id"), AId);
    std::vector<bool> groupDone(FDoc.Groups.size(), false);
    for (const TImportItem& item : FDoc.Order) {
      const int group = item.IsLine ? FDoc.Lines[size_t(item.Index)].Group : FDoc.Blocks[size_t(item.Index)].Group;
      const std::vector<int> chain = GroupChain(FDoc, group);
      // The member of this graph the item belongs to: itself or one of its groups.
      const auto at = AGroup < 0 ? chain.begin() : std::find(chain.begin(), chain.end(), AGroup);
      if (AGroup >= 0 && at == chain.end()) continue;
      const auto next = AGroup < 0 ? at : at + 1;
      if (next != chain.end()) {
        if (!groupDone[size_t(*next)]) {
          groupDone[size_t(*next)] = true;
          WriteGroup(*next);
        }
      } else if (!item.IsLine) {
        WriteBlock(item.Index);
      }
    }
    for (const TImportItem& item : FDoc.Order)
      if (item.IsLine && FDoc.Lines[size_t(item.Index)].Group == AGroup) WriteLine(item.Index);
    FXml.writeEndElement();
  }

  void WriteGroup(int AGroup) {
    const QString id = QStringLiteral("g%1").arg(AGroup + 1);
    FXml.writeStartElement(QStringLiteral("node"));
    FXml.writeAttribute(QStringLiteral("id"), id);
    FXml.writeAttribute(QStringLiteral("yfiles.foldertype"), QStringLiteral("group"));
    FXml.writeStartElement(QStringLiteral("data"));
    FXml.writeAttribute(QStringLiteral("key"), QLatin1String(kNodeGraphics));
    FXml.writeStartElement(QStringLiteral("y:ProxyAutoBoundsNode"));
    FXml.writeStartElement(QStringLiteral("y:Realizers"));
    FXml.writeAttribute(QStringLiteral("active"), QStringLiteral("0"));
    FXml.writeStartElement(QStringLiteral("y:GroupNode"));
    // A group here has no frame of its own: an invisible box around its members.
    WriteGeometry(FDoc.GroupBounds[size_t(AGroup)]);
    FXml.writeEmptyElement(QStringLiteral("y:Fill"));
    FXml.writeAttribute(QStringLiteral("transparent"), QStringLiteral("true"));
    FXml.writeEmptyElement(QStringLiteral("y:BorderStyle"));
    FXml.writeAttribute(QStringLiteral("hasColor"), QStringLiteral("false"));
    FXml.writeAttribute(QStringLiteral("type"), QStringLiteral("line"));
    FXml.writeAttribute(QStringLiteral("width"), QStringLiteral("1.0"));
    FXml.writeEmptyElement(QStringLiteral("y:Shape"));
    FXml.writeAttribute(QStringLiteral("type"), QStringLiteral("rectangle"));
    FXml.writeEmptyElement(QStringLiteral("y:State"));
    FXml.writeAttribute(QStringLiteral("closed"), QStringLiteral("false"));
    FXml.writeEmptyElement(QStringLiteral("y:Insets"));
    for (const char* side : {"bottom", "left", "right", "top"}) FXml.writeAttribute(QLatin1String(side), QStringLiteral("0"));
    FXml.writeEndElement();
    FXml.writeEndElement();
    FXml.writeEndElement();
    FXml.writeEndElement();
    WriteGraph(id + QLatin1Char(':'), AGroup);
    FXml.writeEndElement();
  }

  void WriteGeometry(const TSquare& R) {
    FXml.writeEmptyElement(QStringLiteral("y:Geometry"));
    FXml.writeAttribute(QStringLiteral("height"), Decimal(R.Bottom - R.Top));
    FXml.writeAttribute(QStringLiteral("width"), Decimal(R.Right - R.Left));
    FXml.writeAttribute(QStringLiteral("x"), Decimal(R.Left));
    FXml.writeAttribute(QStringLiteral("y"), Decimal(R.Top));
  }

  void WriteFillAndBorder(const TImportStyle& S) {
    FXml.writeEmptyElement(QStringLiteral("y:Fill"));
    if (S.Fill && !S.NoFill) {
      FXml.writeAttribute(QStringLiteral("color"), ColourWithAlpha(*S.Fill, S.Transparency));
      if (S.GradientEnd) FXml.writeAttribute(QStringLiteral("color2"), ColourWithAlpha(*S.GradientEnd, S.Transparency));
    }
    FXml.writeAttribute(QStringLiteral("transparent"), S.NoFill || !S.Fill ? QStringLiteral("true") : QStringLiteral("false"));
    if (S.GradientEnd && S.GradientDirection != grTopBottom)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "gradient drawn from top to bottom"),
                   QT_TRANSLATE_NOOP("TImportReport", "gradients drawn from top to bottom"));
    FXml.writeEmptyElement(QStringLiteral("y:BorderStyle"));
    if (S.NoStroke || !S.Stroke)
      FXml.writeAttribute(QStringLiteral("hasColor"), QStringLiteral("false"));
    else
      FXml.writeAttribute(QStringLiteral("color"), ColourWithAlpha(*S.Stroke, S.Transparency));
    FXml.writeAttribute(QStringLiteral("raised"), QStringLiteral("false"));
    FXml.writeAttribute(QStringLiteral("type"), LineType(S.Dash));
    FXml.writeAttribute(QStringLiteral("width"), Decimal(S.StrokeWidth));
  }

  void WriteLabel(const char* AElement, const TImportText& T, bool ANode) {
    FXml.writeStartElement(QLatin1String(AElement));
    FXml.writeAttribute(QStringLiteral("alignment"), T.Align == taLeftJustify    ? QStringLiteral("left")
                                                      : T.Align == taRightJustify ? QStringLiteral("right")
                                                                                  : QStringLiteral("center"));
    FXml.writeAttribute(QStringLiteral("autoSizePolicy"), QStringLiteral("content"));
    if (!T.FontFamily.isEmpty()) FXml.writeAttribute(QStringLiteral("fontFamily"), T.FontFamily);
    FXml.writeAttribute(QStringLiteral("fontSize"), QString::number(T.PixelHeight > 0 ? T.PixelHeight : 12));
    FXml.writeAttribute(QStringLiteral("fontStyle"), T.Bold && T.Italic ? QStringLiteral("bolditalic")
                                                     : T.Bold           ? QStringLiteral("bold")
                                                     : T.Italic         ? QStringLiteral("italic")
                                                                        : QStringLiteral("plain"));
    FXml.writeAttribute(QStringLiteral("hasBackgroundColor"), QStringLiteral("false"));
    FXml.writeAttribute(QStringLiteral("hasLineColor"), QStringLiteral("false"));
    if (ANode) {
      // The inner label positions: a row (t, c, b) and a side (l, r) of the node.
      const QString row = T.VertAlign == vaTop ? QStringLiteral("t") : T.VertAlign == vaBottom ? QStringLiteral("b") : QString();
      const QString side = T.Align == taLeftJustify ? QStringLiteral("l") : T.Align == taRightJustify ? QStringLiteral("r") : QString();
      FXml.writeAttribute(QStringLiteral("modelName"), QStringLiteral("internal"));
      FXml.writeAttribute(QStringLiteral("modelPosition"), row.isEmpty() && side.isEmpty() ? QStringLiteral("c") : row + side);
    } else {
      FXml.writeAttribute(QStringLiteral("modelName"), QStringLiteral("centered"));
      FXml.writeAttribute(QStringLiteral("modelPosition"), QStringLiteral("center"));
    }
    FXml.writeAttribute(QStringLiteral("textColor"), HexColour(T.Color.value_or(clBlack)));
    if (T.Underline) FXml.writeAttribute(QStringLiteral("underlinedText"), QStringLiteral("true"));
    FXml.writeAttribute(QStringLiteral("visible"), QStringLiteral("true"));
    FXml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    FXml.writeCharacters(T.Text);
    FXml.writeEndElement();
  }

  static QString NodeId(int ABlock) { return QStringLiteral("n%1").arg(ABlock + 1); }

  void WriteBlock(int AIndex) {
    const TImportBlock& b = FDoc.Blocks[size_t(AIndex)];
    if (b.Angle != 0)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "turned block written unturned (yEd does not turn nodes)"),
                   QT_TRANSLATE_NOOP("TImportReport", "turned blocks written unturned (yEd does not turn nodes)"));
    if (!b.Visible)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "hidden block written shown"),
                   QT_TRANSLATE_NOOP("TImportReport", "hidden blocks written shown"));
    FXml.writeStartElement(QStringLiteral("node"));
    FXml.writeAttribute(QStringLiteral("id"), NodeId(AIndex));
    FXml.writeStartElement(QStringLiteral("data"));
    FXml.writeAttribute(QStringLiteral("key"), QLatin1String(kOwnClass));
    FXml.writeCharacters(b.ClassName);
    FXml.writeEndElement();
    FXml.writeStartElement(QStringLiteral("data"));
    FXml.writeAttribute(QStringLiteral("key"), QLatin1String(kNodeGraphics));
    const TGraphmlShape* shape = nullptr;
    const TGraphmlShape* generic = nullptr;
    QString realizer;
    if (IsClassBox(b))
      realizer = QStringLiteral("y:UMLClassNode");
    else if ((shape = ExactShape(ShapeTypes(), b)) || b.ClassName == QLatin1String("TTextBlock"))
      realizer = QStringLiteral("y:ShapeNode");
    else if (FDoc.Outlines[size_t(AIndex)].empty()) {
      // A symbol its class paints stroke by stroke states no outline to draw it from.
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "symbol drawn as a rectangle"),
                   QT_TRANSLATE_NOOP("TImportReport", "symbols drawn as rectangles"), b.ClassName);
      realizer = QStringLiteral("y:ShapeNode");
    }
    else if ((generic = ExactShape(GenericConfigurations(), b)))
      realizer = QStringLiteral("y:GenericNode");
    else
      realizer = QStringLiteral("y:SVGNode");
    FXml.writeStartElement(realizer);
    if (generic) FXml.writeAttribute(QStringLiteral("configuration"), QLatin1String(generic->Name));
    WriteGeometry(b.Bounds);
    WriteFillAndBorder(b.Style);
    WriteLabel("y:NodeLabel", b.Text, true);
    if (realizer == QLatin1String("y:ShapeNode")) {
      FXml.writeEmptyElement(QStringLiteral("y:Shape"));
      FXml.writeAttribute(QStringLiteral("type"), shape ? QLatin1String(shape->Name) : QLatin1String("rectangle"));
    } else if (realizer == QLatin1String("y:UMLClassNode")) {
      WriteMembers(b);
    } else if (realizer == QLatin1String("y:SVGNode")) {
      FSvgs.push_back(OutlineSvg(b, FDoc.Outlines[size_t(AIndex)]));
      FXml.writeEmptyElement(QStringLiteral("y:SVGNodeProperties"));
      FXml.writeAttribute(QStringLiteral("usingVisualBounds"), QStringLiteral("true"));
      FXml.writeStartElement(QStringLiteral("y:SVGModel"));
      FXml.writeAttribute(QStringLiteral("svgBoundsPolicy"), QStringLiteral("0"));
      FXml.writeEmptyElement(QStringLiteral("y:SVGContent"));
      FXml.writeAttribute(QStringLiteral("refid"), QString::number(FSvgs.size()));
      FXml.writeEndElement();
    }
    if (b.Style.Shadow && realizer != QLatin1String("y:SVGNode")) {
      FXml.writeEmptyElement(QStringLiteral("y:DropShadow"));
      FXml.writeAttribute(QStringLiteral("color"), QStringLiteral("#B3A691"));
      FXml.writeAttribute(QStringLiteral("offsetX"), QStringLiteral("4"));
      FXml.writeAttribute(QStringLiteral("offsetY"), QStringLiteral("4"));
    }
    FXml.writeEndElement();
    FXml.writeEndElement();
    FXml.writeEndElement();
  }

  void WriteMembers(const TImportBlock& B) {
    QStringList attributes, methods;
    for (const TImportMember& m : B.Members) {
      QString text = m.Visibility.isNull() ? QString() : QString(m.Visibility);
      text += m.Name;
      if (m.IsOperation) text += QLatin1Char('(') + m.Parameters + QLatin1Char(')');
      if (!m.Type.isEmpty()) text += QStringLiteral(" : ") + m.Type;
      (m.IsOperation ? methods : attributes) << text;
    }
    FXml.writeStartElement(QStringLiteral("y:UML"));
    FXml.writeAttribute(QStringLiteral("clipContent"), QStringLiteral("true"));
    FXml.writeAttribute(QStringLiteral("constraint"), QString());
    FXml.writeAttribute(QStringLiteral("hasDetailsColor"), QStringLiteral("false"));
    FXml.writeAttribute(QStringLiteral("omitDetails"), QStringLiteral("false"));
    FXml.writeAttribute(QStringLiteral("stereotype"), QString());
    FXml.writeAttribute(QStringLiteral("use3DEffect"), QStringLiteral("false"));
    FXml.writeTextElement(QStringLiteral("y:AttributeLabel"), attributes.join(QLatin1Char('\n')));
    FXml.writeTextElement(QStringLiteral("y:MethodLabel"), methods.join(QLatin1Char('\n')));
    FXml.writeEndElement();
  }

  // A free end has no node to end at; a point node of no size stands there.
  QString EndNode(const TImportEnd& E) {
    if (E.Block >= 0) return NodeId(E.Block);
    const QString id = QStringLiteral("p%1").arg(++FPoints);
    FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "free line end tied to a point node"),
                 QT_TRANSLATE_NOOP("TImportReport", "free line ends tied to point nodes"));
    FPointNodes.push_back({id, E.Point});
    return id;
  }

  // A port's offset from its node's centre, where the end is anchored on the block.
  TDot PortOf(const TImportEnd& E) const {
    if (E.Block < 0 || !E.Relative) return {};
    const TImportBlock& b = FDoc.Blocks[size_t(E.Block)];
    const TSquare& r = b.Bounds;
    const TDot c = CentreOf(r);
    const TDot at = Turn(TDot{r.Left + E.Relative->X * (r.Right - r.Left), r.Top + E.Relative->Y * (r.Bottom - r.Top)}, c, b.Angle);
    return {at.X - c.X, at.Y - c.Y};
  }

  void WriteLine(int AIndex) {
    const TImportLine& l = FDoc.Lines[size_t(AIndex)];
    const size_t pointsBefore = FPointNodes.size();
    const QString source = EndNode(l.Source), target = EndNode(l.Target);
    // Point nodes join the graph the line is in, before the line.
    for (size_t i = pointsBefore; i < FPointNodes.size(); ++i) WritePointNode(FPointNodes[i].first, FPointNodes[i].second);
    FXml.writeStartElement(QStringLiteral("edge"));
    FXml.writeAttribute(QStringLiteral("id"), QStringLiteral("e%1").arg(AIndex + 1));
    FXml.writeAttribute(QStringLiteral("source"), source);
    FXml.writeAttribute(QStringLiteral("target"), target);
    FXml.writeStartElement(QStringLiteral("data"));
    FXml.writeAttribute(QStringLiteral("key"), QLatin1String(kEdgeGraphics));
    FXml.writeStartElement(QStringLiteral("y:PolyLineEdge"));
    FXml.writeStartElement(QStringLiteral("y:Path"));
    const TDot sp = PortOf(l.Source), tp = PortOf(l.Target);
    FXml.writeAttribute(QStringLiteral("sx"), Decimal(sp.X));
    FXml.writeAttribute(QStringLiteral("sy"), Decimal(sp.Y));
    FXml.writeAttribute(QStringLiteral("tx"), Decimal(tp.X));
    FXml.writeAttribute(QStringLiteral("ty"), Decimal(tp.Y));
    for (TDot p : l.Waypoints) {
      FXml.writeEmptyElement(QStringLiteral("y:Point"));
      FXml.writeAttribute(QStringLiteral("x"), Decimal(p.X));
      FXml.writeAttribute(QStringLiteral("y"), Decimal(p.Y));
    }
    FXml.writeEndElement();
    FXml.writeEmptyElement(QStringLiteral("y:LineStyle"));
    FXml.writeAttribute(QStringLiteral("color"), ColourWithAlpha(l.Style.Stroke.value_or(clBlack), l.Style.Transparency));
    FXml.writeAttribute(QStringLiteral("type"), LineType(l.Style.Dash));
    FXml.writeAttribute(QStringLiteral("width"), Decimal(l.Style.StrokeWidth));
    FXml.writeEmptyElement(QStringLiteral("y:Arrows"));
    FXml.writeAttribute(QStringLiteral("source"), ArrowName(l.Source.Arrow, l.Source.ArrowFilled));
    FXml.writeAttribute(QStringLiteral("target"), ArrowName(l.Target.Arrow, l.Target.ArrowFilled));
    if (!l.Text.Text.isEmpty()) WriteLabel("y:EdgeLabel", l.Text, false);
    // A curve goes smoothly through its sampled points.
    FXml.writeEmptyElement(QStringLiteral("y:BendStyle"));
    FXml.writeAttribute(QStringLiteral("smoothed"), l.LineStyle == lsLine || l.LineStyle == lsSideLine
                                                         ? QStringLiteral("false")
                                                         : QStringLiteral("true"));
    FXml.writeEndElement();
    FXml.writeEndElement();
    FXml.writeEndElement();
  }

  void WritePointNode(const QString& AId, TDot APoint) {
    FXml.writeStartElement(QStringLiteral("node"));
    FXml.writeAttribute(QStringLiteral("id"), AId);
    FXml.writeStartElement(QStringLiteral("data"));
    FXml.writeAttribute(QStringLiteral("key"), QLatin1String(kNodeGraphics));
    FXml.writeStartElement(QStringLiteral("y:ShapeNode"));
    WriteGeometry(TSquare{APoint.X - kPointNode / 2, APoint.Y - kPointNode / 2, APoint.X + kPointNode / 2, APoint.Y + kPointNode / 2});
    TImportStyle none;
    none.NoFill = none.NoStroke = true;
    WriteFillAndBorder(none);
    FXml.writeEmptyElement(QStringLiteral("y:Shape"));
    FXml.writeAttribute(QStringLiteral("type"), QStringLiteral("rectangle"));
    FXml.writeEndElement();
    FXml.writeEndElement();
    FXml.writeEndElement();
  }

  void WriteResources() {
    FXml.writeStartElement(QStringLiteral("data"));
    FXml.writeAttribute(QStringLiteral("key"), QLatin1String(kResources));
    FXml.writeStartElement(QStringLiteral("y:Resources"));
    for (size_t i = 0; i < FSvgs.size(); ++i) {
      FXml.writeStartElement(QStringLiteral("y:Resource"));
      FXml.writeAttribute(QStringLiteral("id"), QString::number(i + 1));
      FXml.writeAttribute(QStringLiteral("type"), QStringLiteral("java.lang.String"));
      FXml.writeCharacters(FSvgs[i]);
      FXml.writeEndElement();
    }
    FXml.writeEndElement();
    FXml.writeEndElement();
  }

  const TExportDocument& FDoc;
  TImportReport& FReport;
  QByteArray FBytes;
  QXmlStreamWriter FXml;
  std::vector<QString> FSvgs;
  std::vector<std::pair<QString, TDot>> FPointNodes;
  int FPoints = 0;
};

}  // namespace

QByteArray TGraphmlWriter::Write(const TdvDiagram& ADiagram, TImportReport& AReport) const {
  const TExportDocument document = DescribeDiagram(ADiagram, AReport);
  return TWriter(document, AReport).Write();
}

}  // namespace tarnwick::interop::graphml
