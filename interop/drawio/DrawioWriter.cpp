#include "interop/drawio/DrawioWriter.h"

#include <QHash>
#include <QXmlStreamWriter>
#include <cmath>

#include "blocks/umlclass/UmlBaseClassBlock.h"
#include "interop/ExportModel.h"
#include "interop/drawio/DrawioShapes.h"
#include "interop/drawio/DrawioStencil.h"
#include "interop/drawio/DrawioStyle.h"
#include "platform/core/ClassRegistry.h"

namespace tarnwick::interop::drawio {

namespace {

// A class box's title band and divider, as draw.io's own class shapes have them.
constexpr double kClassTitle = 26, kClassDivider = 8;
// The smallest page draw.io offers by default (US letter at 96 dpi).
constexpr double kPageWidth = 850, kPageHeight = 1100;

// Where the start colour lies, as draw.io names it (towards the end colour).
QString GradientDirectionName(TGradientDirection ADirection) {
  switch (ADirection) {
    case grBottomTop:
      return QStringLiteral("north");
    case grLeftRight:
      return QStringLiteral("east");
    case grRightLeft:
      return QStringLiteral("west");
    default:
      return QStringLiteral("south");
  }
}

// A draw.io style string, written key by key in a fixed order.
class TStyleText {
 public:
  TStyleText& Word(const QString& AWord) {
    FText += AWord + QLatin1Char(';');
    return *this;
  }
  TStyleText& Set(const char* AKey, const QString& AValue) {
    FText += QLatin1String(AKey) + QLatin1Char('=') + AValue + QLatin1Char(';');
    return *this;
  }
  TStyleText& Set(const char* AKey, double AValue) { return Set(AKey, Coordinate(AValue)); }
  const QString& Text() const { return FText; }

 private:
  QString FText;
};

void AddOutline(TStyleText& S, const TImportStyle& AStyle, bool AFilled, TImportReport& AReport) {
  if (AFilled) {
    S.Set("fillColor", AStyle.NoFill || !AStyle.Fill ? QStringLiteral("none") : HexColour(*AStyle.Fill));
    if (AStyle.GradientEnd && !AStyle.NoFill) {
      S.Set("gradientColor", HexColour(*AStyle.GradientEnd));
      S.Set("gradientDirection", GradientDirectionName(AStyle.GradientDirection));
      if (AStyle.GradientDirection > grRightLeft)
        AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "gradient drawn from top to bottom"),
                     QT_TRANSLATE_NOOP("TImportReport", "gradients drawn from top to bottom"));
    }
  }
  S.Set("strokeColor", AStyle.NoStroke || !AStyle.Stroke ? QStringLiteral("none") : HexColour(*AStyle.Stroke));
  if (AStyle.StrokeWidth != 1) S.Set("strokeWidth", AStyle.StrokeWidth);
  switch (AStyle.Dash) {
    case psDash:
      S.Set("dashed", 1);
      break;
    case psDot:
      S.Set("dashed", 1).Set("dashPattern", QStringLiteral("1 2"));
      break;
    case psDashDot:
      S.Set("dashed", 1).Set("dashPattern", QStringLiteral("8 4 1 4"));
      break;
    case psDashDotDot:
      S.Set("dashed", 1).Set("dashPattern", QStringLiteral("8 4 1 4 1 4"));
      break;
    default:
      break;
  }
  if (AStyle.Transparency > 0) S.Set("opacity", 100 - AStyle.Transparency);
  if (AStyle.Shadow) S.Set("shadow", 1);
}

void AddText(TStyleText& S, const TImportText& AText) {
  if (AText.WordWrap) S.Set("whiteSpace", QStringLiteral("wrap"));
  // ';' and '=' would end the value: a family's name never needs them.
  if (!AText.FontFamily.isEmpty())
    S.Set("fontFamily", QString(AText.FontFamily).remove(QLatin1Char(';')).remove(QLatin1Char('=')));
  if (AText.PixelHeight > 0) S.Set("fontSize", AText.PixelHeight);
  if (AText.Color) S.Set("fontColor", HexColour(*AText.Color));
  const int style = (AText.Bold ? 1 : 0) | (AText.Italic ? 2 : 0) | (AText.Underline ? 4 : 0);
  if (style) S.Set("fontStyle", style);
  if (AText.Align != taCenter) S.Set("align", AText.Align == taLeftJustify ? QStringLiteral("left") : QStringLiteral("right"));
  if (AText.VertAlign != vaCenter)
    S.Set("verticalAlign", AText.VertAlign == vaTop ? QStringLiteral("top") : QStringLiteral("bottom"));
}

bool IsClassBox(const TImportBlock& B) {
  const TClassInfo* cls = GetClass(B.ClassName);
  return cls && cls->InheritsFrom(TUMLBaseClassBlock::StaticClassInfo());
}

QString MemberText(const TImportMember& M) {
  QString text = M.Visibility.isNull() ? QString() : QString(M.Visibility) + QLatin1Char(' ');
  text += M.Name;
  if (M.IsOperation) text += QLatin1Char('(') + M.Parameters + QLatin1Char(')');
  if (!M.Type.isEmpty()) text += QStringLiteral(": ") + M.Type;
  return text;
}

// The image type draw.io is told for a picture's bytes.
QString ImageType(const QByteArray& ABytes) {
  if (ABytes.startsWith("\xFF\xD8")) return QStringLiteral("jpeg");
  if (ABytes.startsWith("GIF8")) return QStringLiteral("gif");
  if (ABytes.startsWith("BM")) return QStringLiteral("bmp");
  if (ABytes.contains("<svg")) return QStringLiteral("svg+xml");
  return QStringLiteral("png");
}

class TWriter {
 public:
  TWriter(const TExportDocument& ADocument, TImportReport& AReport) : FDoc(ADocument), FReport(AReport), FXml(&FBytes) {}

  QByteArray Write() {
    FXml.setAutoFormatting(true);
    FXml.setAutoFormattingIndent(2);
    FXml.writeStartDocument();
    FXml.writeStartElement(QStringLiteral("mxfile"));
    FXml.writeAttribute(QStringLiteral("host"), QStringLiteral("Tarnwick"));
    FXml.writeAttribute(QStringLiteral("type"), QStringLiteral("device"));
    FXml.writeStartElement(QStringLiteral("diagram"));
    FXml.writeAttribute(QStringLiteral("id"), QStringLiteral("page-1"));
    FXml.writeAttribute(QStringLiteral("name"), QStringLiteral("Page-1"));
    FXml.writeStartElement(QStringLiteral("mxGraphModel"));
    const TSquare extent = Extent();
    for (const auto& [key, value] : {std::pair{"grid", "1"}, {"gridSize", "10"}, {"guides", "1"}, {"tooltips", "1"},
                                     {"connect", "1"}, {"arrows", "1"}, {"fold", "1"}, {"page", "1"}, {"pageScale", "1"}})
      FXml.writeAttribute(QLatin1String(key), QLatin1String(value));
    FXml.writeAttribute(QStringLiteral("pageWidth"), Coordinate(std::max(kPageWidth, std::ceil(extent.Right + 40))));
    FXml.writeAttribute(QStringLiteral("pageHeight"), Coordinate(std::max(kPageHeight, std::ceil(extent.Bottom + 40))));
    FXml.writeAttribute(QStringLiteral("math"), QStringLiteral("0"));
    FXml.writeAttribute(QStringLiteral("shadow"), QStringLiteral("0"));
    FXml.writeStartElement(QStringLiteral("root"));
    FXml.writeEmptyElement(QStringLiteral("mxCell"));
    FXml.writeAttribute(QStringLiteral("id"), QStringLiteral("0"));
    WriteLayers();
    for (const TImportItem& item : FDoc.Order) {
      if (item.IsLine)
        WriteLine(item.Index);
      else
        WriteBlock(item.Index);
    }
    FXml.writeEndDocument();
    // The writer leaves out characters XML cannot hold (control characters in a text).
    if (FXml.hasError())
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "character XML cannot hold left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "characters XML cannot hold left out"));
    return FBytes;
  }

 private:
  struct TParent {
    QString Id;
    TDot Origin;
  };

  TSquare Extent() const {
    TSquare r{0, 0, 0, 0};
    for (const TImportBlock& b : FDoc.Blocks) r = TSquare{r.Left, r.Top, std::max(r.Right, b.Bounds.Right), std::max(r.Bottom, b.Bounds.Bottom)};
    return r;
  }

  // One layer cell per layer of the diagram, and a first, unnamed one for what lies on none
  // (every control, when the diagram has no layers).
  void WriteLayers() {
    bool unlayered = FDoc.Layers.empty();
    for (const TImportBlock& b : FDoc.Blocks) unlayered = unlayered || b.Layer < 0;
    for (const TImportLine& l : FDoc.Lines) unlayered = unlayered || l.Layer < 0;
    int id = 1;
    if (unlayered) {
      FDefaultLayer = QString::number(id++);
      WriteLayer(FDefaultLayer, QString(), true, false);
    }
    for (const TImportLayer& l : FDoc.Layers) {
      FLayerIds.push_back(QString::number(id++));
      WriteLayer(FLayerIds.back(), l.Name, l.Visible, l.Locked);
    }
    if (FDefaultLayer.isEmpty()) FDefaultLayer = FLayerIds.front();
  }

  void WriteLayer(const QString& AId, const QString& AName, bool AVisible, bool ALocked) {
    FXml.writeEmptyElement(QStringLiteral("mxCell"));
    FXml.writeAttribute(QStringLiteral("id"), AId);
    if (!AName.isEmpty()) FXml.writeAttribute(QStringLiteral("value"), AName);
    if (ALocked) FXml.writeAttribute(QStringLiteral("style"), QStringLiteral("locked=1;"));
    FXml.writeAttribute(QStringLiteral("parent"), QStringLiteral("0"));
    if (!AVisible) FXml.writeAttribute(QStringLiteral("visible"), QStringLiteral("0"));
  }

  QString LayerId(int ALayer) const {
    return ALayer >= 0 && ALayer < int(FLayerIds.size()) ? FLayerIds[size_t(ALayer)] : FDefaultLayer;
  }

  // The cell an item goes into: its innermost group, whose cells are written (outermost
  // first) when the first of their members is; else its layer.
  TParent ParentOf(int AGroup, int ALayer) {
    TParent parent{LayerId(ALayer), TDot{}};
    for (int g : GroupChain(FDoc, AGroup)) {
      if (auto it = FGroups.constFind(g); it != FGroups.constEnd()) {
        parent = *it;
        continue;
      }
      const TSquare& r = FDoc.GroupBounds[size_t(g)];
      const TParent group{QStringLiteral("g%1").arg(g + 1), TDot{r.Left, r.Top}};
      FXml.writeStartElement(QStringLiteral("mxCell"));
      FXml.writeAttribute(QStringLiteral("id"), group.Id);
      FXml.writeAttribute(QStringLiteral("value"), QString());
      FXml.writeAttribute(QStringLiteral("style"), QStringLiteral("group;"));
      FXml.writeAttribute(QStringLiteral("vertex"), QStringLiteral("1"));
      FXml.writeAttribute(QStringLiteral("connectable"), QStringLiteral("0"));
      FXml.writeAttribute(QStringLiteral("parent"), parent.Id);
      WriteBox(TSquare{r.Left - parent.Origin.X, r.Top - parent.Origin.Y, r.Right - parent.Origin.X,
                       r.Bottom - parent.Origin.Y});
      FXml.writeEndElement();
      FGroups.insert(g, group);
      parent = group;
    }
    return parent;
  }

  void WriteBox(const TSquare& R) {
    FXml.writeEmptyElement(QStringLiteral("mxGeometry"));
    FXml.writeAttribute(QStringLiteral("x"), Coordinate(R.Left));
    FXml.writeAttribute(QStringLiteral("y"), Coordinate(R.Top));
    FXml.writeAttribute(QStringLiteral("width"), Coordinate(R.Right - R.Left));
    FXml.writeAttribute(QStringLiteral("height"), Coordinate(R.Bottom - R.Top));
    FXml.writeAttribute(QStringLiteral("as"), QStringLiteral("geometry"));
  }

  void StartCell(const QString& AId, const QString& AValue, const QString& AStyle, bool AVisible) {
    FXml.writeStartElement(QStringLiteral("mxCell"));
    FXml.writeAttribute(QStringLiteral("id"), AId);
    FXml.writeAttribute(QStringLiteral("value"), AValue);
    FXml.writeAttribute(QStringLiteral("style"), AStyle);
    if (!AVisible) FXml.writeAttribute(QStringLiteral("visible"), QStringLiteral("0"));
  }

  static QString BlockId(int ABlock) { return QStringLiteral("b%1").arg(ABlock + 1); }

  // The words that pick the shape: the table's draw.io shape for the class, the plain
  // block's outlines, else a stencil of the block's own outline.
  QString ShapeWords(const TImportBlock& B, int AIndex) {
    if (B.ClassName == QLatin1String("TTextBlock")) return QStringLiteral("text;");
    if (B.ClassName == QLatin1String("TDiagramBlock")) {
      if (!B.Picture.isEmpty())
        return QStringLiteral("shape=image;imageAspect=0;image=data:image/%1,%2;")
            .arg(ImageType(B.Picture), QString::fromLatin1(B.Picture.toBase64()));
      switch (B.Shape) {
        case bsNoShape:
          return QStringLiteral("text;");
        case bsEllipse:
          return QStringLiteral("ellipse;");
        case bsDiamond:
          return QStringLiteral("rhombus;");
        case bsRoundRect:
        case bsSquareRound:
          return QStringLiteral("rounded=1;");
        default:
          return QStringLiteral("rounded=0;");
      }
    }
    if (!B.Picture.isEmpty())
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "picture on a shaped block left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "pictures on shaped blocks left out"), B.ClassName);
    if (const QString name = DrawioShapeOf(B.ClassName, B.Shape); !name.isEmpty())
      return QStringLiteral("shape=%1;").arg(name);
    if (const QString stencil = StencilShape(FDoc.Outlines[size_t(AIndex)]); !stencil.isEmpty())
      return QStringLiteral("shape=%1;").arg(stencil);
    // A symbol its class paints stroke by stroke states no outline to draw it from.
    FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "symbol drawn as a rectangle"),
                 QT_TRANSLATE_NOOP("TImportReport", "symbols drawn as rectangles"), B.ClassName);
    return QStringLiteral("rounded=0;");
  }

  void WriteBlock(int AIndex) {
    const TImportBlock& b = FDoc.Blocks[size_t(AIndex)];
    const TParent parent = ParentOf(b.Group, b.Layer);
    TStyleText style;
    const bool classBox = IsClassBox(b);
    if (classBox) {
      style.Word(QStringLiteral("swimlane"))
          .Set("childLayout", QStringLiteral("stackLayout"))
          .Set("horizontal", 1)
          .Set("startSize", std::min(kClassTitle, b.Bounds.Bottom - b.Bounds.Top))
          .Set("horizontalStack", 0)
          .Set("resizeParent", 1)
          .Set("resizeParentMax", 0)
          .Set("resizeLast", 0)
          .Set("collapsible", 0)
          .Set("marginBottom", 0);
    } else {
      const QString words = ShapeWords(b, AIndex);
      style.Word(words.chopped(1));
      // A block the table reads back as another class says which it is; draw.io keeps
      // keys it does not know and draws by the shape.
      const TShapeKind kind = ShapeKindOf(TDrawioStyle(words));
      const bool plain = b.ClassName == QLatin1String("TDiagramBlock");
      if (kind.ClassName != b.ClassName || (plain && kind.Shape != b.Shape && b.Shape != bsSquareRound))
        style.Set("tarnwickClass", b.ClassName);
    }
    if (b.Angle != 0) style.Set("rotation", b.Angle);
    if (b.FlipH) style.Set("flipH", 1);
    if (b.FlipV) style.Set("flipV", 1);
    AddOutline(style, b.Style, true, FReport);
    AddText(style, b.Text);
    StartCell(BlockId(AIndex), b.Text.Text, style.Text(), b.Visible);
    FXml.writeAttribute(QStringLiteral("vertex"), QStringLiteral("1"));
    FXml.writeAttribute(QStringLiteral("parent"), parent.Id);
    const TSquare& r = b.Bounds;
    WriteBox(TSquare{r.Left - parent.Origin.X, r.Top - parent.Origin.Y, r.Right - parent.Origin.X, r.Bottom - parent.Origin.Y});
    FXml.writeEndElement();
    if (classBox) WriteMembers(b, AIndex);
  }

  // A class box's members, one row each, attributes above the divider and operations
  // below, filling the box under its title.
  void WriteMembers(const TImportBlock& B, int AIndex) {
    std::vector<const TImportMember*> attributes, operations;
    for (const TImportMember& m : B.Members) (m.IsOperation ? operations : attributes).push_back(&m);
    const double width = B.Bounds.Right - B.Bounds.Left, height = B.Bounds.Bottom - B.Bounds.Top;
    const double title = std::min(kClassTitle, height);
    const bool divider = !operations.empty();
    const size_t rows = B.Members.size();
    if (rows == 0) return;
    const double rowHeight = std::max(1.0, (height - title - (divider ? kClassDivider : 0)) / double(rows));
    TStyleText rowStyle;
    rowStyle.Word(QStringLiteral("text"))
        .Set("strokeColor", QStringLiteral("none"))
        .Set("fillColor", QStringLiteral("none"))
        .Set("align", QStringLiteral("left"))
        .Set("verticalAlign", QStringLiteral("top"))
        .Set("spacingLeft", 4)
        .Set("spacingRight", 4)
        .Set("overflow", QStringLiteral("hidden"))
        .Set("rotatable", 0)
        .Set("points", QStringLiteral("[[0,0.5],[1,0.5]]"))
        .Set("portConstraint", QStringLiteral("eastwest"));
    TImportText font = B.Text;
    font.Bold = font.Italic = font.Underline = false;
    font.Align = taLeftJustify;
    font.VertAlign = vaTop;
    AddText(rowStyle, font);
    double y = title;
    int row = 0;
    const auto writeRow = [&](const QString& AValue, const QString& AStyle, double AHeight) {
      StartCell(QStringLiteral("%1-%2").arg(BlockId(AIndex)).arg(++row), AValue, AStyle, true);
      FXml.writeAttribute(QStringLiteral("vertex"), QStringLiteral("1"));
      FXml.writeAttribute(QStringLiteral("parent"), BlockId(AIndex));
      WriteBox(TSquare{0, y, width, y + AHeight});
      FXml.writeEndElement();
      y += AHeight;
    };
    for (const TImportMember* m : attributes) writeRow(MemberText(*m), rowStyle.Text(), rowHeight);
    if (divider)
      writeRow(QString(),
               QStringLiteral("line;strokeWidth=1;fillColor=none;align=left;verticalAlign=middle;spacingTop=-1;"
                              "spacingLeft=3;spacingRight=3;rotatable=0;labelPosition=right;points=[];"
                              "portConstraint=eastwest;strokeColor=inherit;"),
               kClassDivider);
    for (const TImportMember* m : operations) writeRow(MemberText(*m), rowStyle.Text(), rowHeight);
  }

  // exitX/exitY (or entry...) of an end glued to a block: where on the block, as draw.io
  // measures it (before the block's flips and turn), kept off the outline's projection.
  void AddEnd(TStyleText& S, const TImportEnd& E, bool ASource) {
    if (E.Block < 0 || !E.Relative) return;
    const TImportBlock& b = FDoc.Blocks[size_t(E.Block)];
    const double x = b.FlipH ? 1 - E.Relative->X : E.Relative->X;
    const double y = b.FlipV ? 1 - E.Relative->Y : E.Relative->Y;
    const auto round = [](double v) { return std::round(v * 10000) / 10000; };
    S.Set(ASource ? "exitX" : "entryX", round(x));
    S.Set(ASource ? "exitY" : "entryY", round(y));
    S.Set(ASource ? "exitDx" : "entryDx", 0);
    S.Set(ASource ? "exitDy" : "entryDy", 0);
    S.Set(ASource ? "exitPerimeter" : "entryPerimeter", 0);
  }

  void WritePoint(TDot P, TDot AOrigin, const char* AAs) {
    FXml.writeEmptyElement(QStringLiteral("mxPoint"));
    FXml.writeAttribute(QStringLiteral("x"), Coordinate(P.X - AOrigin.X));
    FXml.writeAttribute(QStringLiteral("y"), Coordinate(P.Y - AOrigin.Y));
    if (AAs) FXml.writeAttribute(QStringLiteral("as"), QLatin1String(AAs));
  }

  void WriteLine(int AIndex) {
    const TImportLine& l = FDoc.Lines[size_t(AIndex)];
    const TParent parent = ParentOf(l.Group, l.Layer);
    TStyleText style;
    if (l.LineStyle == lsSideLine)
      style.Set("edgeStyle", QStringLiteral("orthogonalEdgeStyle"));
    else if (l.LineStyle != lsLine)
      style.Set("curved", 1);
    else
      style.Set("edgeStyle", QStringLiteral("none"));
    style.Set("rounded", 0);
    style.Set("startArrow", ArrowNameOf(l.Source.Arrow));
    if (l.Source.Arrow != asNone) style.Set("startFill", l.Source.ArrowFilled ? 1 : 0);
    style.Set("endArrow", ArrowNameOf(l.Target.Arrow));
    if (l.Target.Arrow != asNone) style.Set("endFill", l.Target.ArrowFilled ? 1 : 0);
    AddEnd(style, l.Source, true);
    AddEnd(style, l.Target, false);
    AddOutline(style, l.Style, false, FReport);
    AddText(style, l.Text);
    StartCell(QStringLiteral("e%1").arg(AIndex + 1), l.Text.Text, style.Text(), l.Visible);
    FXml.writeAttribute(QStringLiteral("edge"), QStringLiteral("1"));
    FXml.writeAttribute(QStringLiteral("parent"), parent.Id);
    if (l.Source.Block >= 0) FXml.writeAttribute(QStringLiteral("source"), BlockId(l.Source.Block));
    if (l.Target.Block >= 0) FXml.writeAttribute(QStringLiteral("target"), BlockId(l.Target.Block));
    FXml.writeStartElement(QStringLiteral("mxGeometry"));
    FXml.writeAttribute(QStringLiteral("relative"), QStringLiteral("1"));
    FXml.writeAttribute(QStringLiteral("as"), QStringLiteral("geometry"));
    WritePoint(l.Source.Point, parent.Origin, "sourcePoint");
    WritePoint(l.Target.Point, parent.Origin, "targetPoint");
    if (!l.Waypoints.empty()) {
      FXml.writeStartElement(QStringLiteral("Array"));
      FXml.writeAttribute(QStringLiteral("as"), QStringLiteral("points"));
      for (TDot p : l.Waypoints) WritePoint(p, parent.Origin, nullptr);
      FXml.writeEndElement();
    }
    FXml.writeEndElement();
    FXml.writeEndElement();
  }

  const TExportDocument& FDoc;
  TImportReport& FReport;
  QByteArray FBytes;
  QXmlStreamWriter FXml;
  QString FDefaultLayer;
  std::vector<QString> FLayerIds;
  QHash<int, TParent> FGroups;
};

}  // namespace

QByteArray TDrawioWriter::Write(const TdvDiagram& ADiagram, TImportReport& AReport) const {
  const TExportDocument document = DescribeDiagram(ADiagram, AReport);
  return TWriter(document, AReport).Write();
}

}  // namespace tarnwick::interop::drawio
