/*
 * Turns the flat cell list of one draw.io page into a TImportDocument. TMapper indexes cells by
 * id, builds child lists from parent ids, takes the children of each root cell as layers, and
 * walks every layer depth-first. Blocks and lines are appended in visit order, so Order records
 * the z-order, parents below their children. An edge only reserves its line during the walk;
 * MapEdge fills it in after the walk, once every shape has its block index, because an edge may be
 * glued to a shape visited later. Duplicate ids and over-deep nesting raise EImportError; anything
 * dropped or approximated becomes a note in the report.
 */
#include "interop/drawio/DrawioMapper.h"

#include <QHash>
#include <QRegularExpression>
#include <cmath>

#include "interop/Formats.h"
#include "interop/drawio/DrawioShapes.h"
#include "interop/drawio/DrawioStyle.h"
#include "platform/core/Math.h"

namespace tarnwick::interop::drawio {

namespace {

// White is the fill and black the outline and text colour used when a style names none and a
// default applies.
constexpr TColor kWhite = 0xFFFFFF, kBlack = 0x000000;
// draw.io's default label size, in pixels.
constexpr double kDefaultFontSize = 12;
// Deeper nesting than this is taken for damage (or a loop of parents).
constexpr int kMaxDepth = 256;

// "south", an empty value and any unknown direction all fall back to top-to-bottom.
TGradientDirection GradientDirectionOf(const QString& ADirection) {
  if (ADirection == QLatin1String("north")) return grBottomTop;
  if (ADirection == QLatin1String("east")) return grLeftRight;
  if (ADirection == QLatin1String("west")) return grRightLeft;
  return grTopBottom;
}

// Fill, outline, transparency, gradient and shadow; ADefaultFill is what draw.io fills
// with when the style names no colour.
TImportStyle StyleOf(const TDrawioStyle& S, std::optional<TColor> ADefaultFill, bool ADefaultStroke) {
  TImportStyle st;
  bool none = false;
  st.Fill = S.Colour(u"fillColor", &none);
  // No fill when the style says none, or when the key is absent and there is no default fill. A
  // text or picture shape has no default fill, so it stays unfilled.
  st.NoFill = none || (!st.Fill && !ADefaultFill && !S.Has(u"fillColor"));
  // A fillColor key whose value gave no colour still fills: with the default, or with white when
  // there is none.
  if (!st.Fill && !st.NoFill) st.Fill = ADefaultFill ? ADefaultFill : std::optional<TColor>(kWhite);
  st.Stroke = S.Colour(u"strokeColor", &none);
  // The outline follows the same rule, except that ADefaultStroke only decides whether an absent
  // key still draws a black outline.
  st.NoStroke = none || (!st.Stroke && !ADefaultStroke && !S.Has(u"strokeColor"));
  if (!st.Stroke && !st.NoStroke) st.Stroke = kBlack;
  // Rounded, then kept within 1..100, so a width of 0.4 rounds to 0 and becomes 1.
  st.StrokeWidth = std::clamp(Round(S.Number(u"strokeWidth", 1)), 1, 100);
  if (S.Flag(u"dashed")) {
    // A pattern of short dashes ("1 2", "1 4") reads as dots.
    const QString pattern = S.Value(u"dashPattern");
    bool ok = false;
    const double first = pattern.section(QLatin1Char(' '), 0, 0).toDouble(&ok);
    st.Dash = ok && first <= 2 ? psDot : psDash;
  }
  const double opacity = std::clamp(S.Number(u"opacity", 100), 0.0, 100.0);
  // Opacity counts up from clear, transparency counts down: opacity 30 becomes transparency 70,
  // and 100 becomes 0.
  st.Transparency = 100 - Round(opacity);
  // A gradient is only kept on a filled shape.
  if (auto g = S.Colour(u"gradientColor"); g && !st.NoFill) {
    st.GradientEnd = g;
    st.GradientDirection = GradientDirectionOf(S.Value(u"gradientDirection"));
  }
  st.Shadow = S.Flag(u"shadow");
  return st;
}

// The cheap check for '<' skips the regex for most labels. The tag name must be followed by
// whitespace or '>', so "<br>" and "<div>" do not count as formatting, while "<b>" and "<span
// style=...>" do.
bool HasFormattingTags(const QString& AHtml) {
  static const QRegularExpression tags(QStringLiteral("<(b|i|u|strong|em|font|span|sup|sub|strike|s)[\\s>]"),
                                       QRegularExpression::CaseInsensitiveOption);
  return AHtml.contains(QLatin1Char('<')) && tags.match(AHtml).hasMatch();
}

// Builds the label: plain text plus font, colour and alignment from the style.
TImportText TextOf(const QString& AValue, const TDrawioStyle& S, TImportReport& AReport) {
  TImportText t;
  if (S.Flag(u"html")) {
    t.Text = HtmlToPlainText(AValue);
    if (HasFormattingTags(AValue))
      AReport.Note(QT_TRANSLATE_NOOP("TImportReport", "label with mixed formatting reduced to plain text"),
                   QT_TRANSLATE_NOOP("TImportReport", "labels with mixed formatting reduced to plain text"));
  } else {
    t.Text = AValue;
  }
  // Font size is kept within 1..1000 pixels and rounded, so 10.6 becomes 11.
  const double size = std::clamp(S.Number(u"fontSize", kDefaultFontSize), 1.0, 1000.0);
  t.PixelHeight = Round(size);
  t.FontFamily = S.Value(u"fontFamily");
  t.Color = S.Colour(u"fontColor");
  if (!t.Color) t.Color = kBlack;
  // fontStyle is a bit set: 1 is bold, 2 is italic and 4 is underline, so 5 means bold and
  // underlined. It is clamped to 0..255 before the int conversion.
  const int style = int(std::clamp(S.Number(u"fontStyle", 0), 0.0, 255.0));
  t.Bold = style & 1;
  t.Italic = style & 2;
  t.Underline = style & 4;
  const QString align = S.Value(u"align");
  // Any value other than left or right, including none at all, centres the text.
  t.Align = align == QLatin1String("left") ? taLeftJustify : align == QLatin1String("right") ? taRightJustify : taCenter;
  const QString valign = S.Value(u"verticalAlign");
  t.VertAlign = valign == QLatin1String("top") ? vaTop : valign == QLatin1String("bottom") ? vaBottom : vaCenter;
  // Words wrap only for whiteSpace=wrap.
  t.WordWrap = S.Value(u"whiteSpace") == QLatin1String("wrap");
  return t;
}

// One row of a UML class box as a member: "+ name: Type" or "+ name(params): Type".
std::optional<TImportMember> MemberOf(const QString& ARow) {
  // Groups: 1 is an optional visibility sign; 2 is the name (a letter, '_' or '$', then word
  // characters, '$', '<', '>', '[', ']'); 3 is optional parentheses, with no nested ones; 4 is
  // their contents; 6 is the type after ':'. For "+ getName(): String" that gives '+', "getName",
  // an operation with no parameters, and type "String".
  static const QRegularExpression re(QStringLiteral(
      "^\\s*([+\\-#~])?\\s*([A-Za-z_$][\\w$<>\\[\\]]*)\\s*(\\(([^()]*)\\))?\\s*(:\\s*(.+?))?\\s*$"));
  const auto m = re.match(ARow);
  if (!m.hasMatch()) return std::nullopt;
  TImportMember member;
  if (m.capturedLength(1)) member.Visibility = m.captured(1).at(0);
  member.Name = m.captured(2);
  // Group 3 includes the parentheses, so even "()" has length 2 and marks an operation.
  member.IsOperation = m.capturedLength(3) > 0;
  member.Parameters = m.captured(4).trimmed();
  member.Type = m.captured(6).trimmed();
  return member;
}

// Each TMapper is meant for a single call to Map, which moves the document out. It keeps a
// reference to the page's cells, so the page must outlive it.
class TMapper {
 public:
  TMapper(const TDrawioPage& APage, TImportReport& AReport) : FCells(APage.Cells), FReport(AReport) {}

  TImportDocument Map() {
    FIndex.reserve(qsizetype(FCells.size()));
    for (int i = 0; i < int(FCells.size()); ++i) {
      const TCell& c = FCells[size_t(i)];
      // Cells without an id are not indexed, so no edge or child can refer to them.
      if (c.Id.isEmpty()) continue;
      // The id is cut to 40 characters in the message.
      if (FIndex.contains(c.Id))
        throw EImportError(QStringLiteral("line %1: a second cell with the id \"%2\"").arg(c.Line).arg(c.Id.left(40)));
      FIndex.insert(c.Id, i);
    }
    FChildren.resize(FCells.size());
    std::vector<int> roots;
    for (int i = 0; i < int(FCells.size()); ++i) {
      const TCell& c = FCells[size_t(i)];
      const auto parent = FIndex.constFind(c.Parent);
      // A cell becomes a root when its parent is empty, unknown or itself.
      if (c.Parent.isEmpty() || parent == FIndex.constEnd() || *parent == i)
        roots.push_back(i);
      else
        FChildren[size_t(*parent)].push_back(i);
    }
    // -1 marks a cell that has not become a block or a line.
    FBlockOf.assign(FCells.size(), -1);
    FLineOf.assign(FCells.size(), -1);

    // The root's children are the layers. A drawn cell whose parent is missing is drawn
    // on the first layer, on top.
    std::vector<int> layers, orphans;
    for (int r : roots) {
      const TCell& c = FCells[size_t(r)];
      // A root that is itself drawn is an orphan; any other root only supplies layers.
      if (c.Vertex || c.Edge)
        orphans.push_back(r);
      else
        for (int l : FChildren[size_t(r)]) layers.push_back(l);
    }
    // Without kept layers every item gets layer -1.
    const bool keepLayers = MakeLayers(layers);
    for (size_t i = 0; i < layers.size(); ++i)
      for (int child : FChildren[size_t(layers[i])]) Visit(child, TDot{}, -1, keepLayers ? int(i) : -1, 0);
    // Orphans are visited after every layer, so they come last in Order and are drawn on top.
    for (int orphan : orphans) Visit(orphan, TDot{}, -1, keepLayers ? 0 : -1, 0);
    // Lines are mapped only now, so BlockOfId can find shapes that were visited after the edge.
    for (const auto& [cell, offset] : FPendingLines) MapEdge(cell, offset);
    return std::move(FDoc);
  }

 private:
  // Layers are kept when there are several, or the one there is hidden or locked.
  bool MakeLayers(const std::vector<int>& ALayers) {
    // Layers are kept when there are several, or when any layer is hidden or locked.
    bool keep = ALayers.size() > 1;
    for (int l : ALayers) {
      const TCell& c = FCells[size_t(l)];
      keep = keep || !c.Visible || TDrawioStyle(c.Style).Flag(u"locked");
    }
    if (!keep) return false;
    QStringList used;
    for (int l : ALayers) {
      TImportLayer layer;
      const TCell& c = FCells[size_t(l)];
      layer.Name = c.Value.trimmed();
      layer.Visible = c.Visible;
      layer.Locked = TDrawioStyle(c.Style).Flag(u"locked");
      // An unnamed first layer is called "Background" and any later unnamed one "Layer".
      if (layer.Name.isEmpty()) layer.Name = used.isEmpty() ? QStringLiteral("Background") : QStringLiteral("Layer");
      // Layer names are unique in a diagram.
      const QString base = layer.Name;
      // Repeats are numbered from 2, ignoring case: two unnamed layers after the first become
      // "Layer" and "Layer 2", and a third becomes "Layer 3".
      for (int n = 2; used.contains(layer.Name, Qt::CaseInsensitive); ++n) layer.Name = QStringLiteral("%1 %2").arg(base).arg(n);
      used.append(layer.Name);
      FDoc.Layers.push_back(layer);
    }
    return true;
  }

  // AOffset is the absolute origin of the parent; AGroup is an index into FDoc.Groups or -1;
  // AParentSize is the parent shape's size, which only relative children use.
  void Visit(int ACell, TDot AOffset, int AGroup, int ALayer, int ADepth, TDot AParentSize = {}) {
    const TCell& c = FCells[size_t(ACell)];
    if (ADepth > kMaxDepth)
      throw EImportError(QStringLiteral("line %1: cells are nested more than %2 deep").arg(c.Line).arg(kMaxDepth));
    // An edge takes its place in the z-order now, but its geometry waits for MapEdge, together
    // with the offset its points are relative to.
    if (c.Edge) {
      FLineOf[size_t(ACell)] = int(FDoc.Lines.size());
      TImportLine line;
      line.Group = AGroup;
      line.Layer = ALayer;
      line.Visible = c.Visible;
      FDoc.Order.push_back({true, int(FDoc.Lines.size())});
      FDoc.Lines.push_back(std::move(line));
      FPendingLines.emplace_back(ACell, AOffset);
      // Labels on the edge are its children.
      for (int child : FChildren[size_t(ACell)])
        if (FCells[size_t(child)].Vertex) FEdgeLabels[ACell].append(child);
      return;
    }
    // Such a cell passes its own offset on unchanged and adds no nesting offset of its own.
    if (!c.Vertex) {
      // A cell that is neither (an extra layer inside a layer, say) still holds cells.
      for (int child : FChildren[size_t(ACell)]) Visit(child, AOffset, AGroup, ALayer, ADepth + 1);
      return;
    }
    const TDrawioStyle style(c.Style);
    const TShapeKind kind = ShapeKindWithOwnClass(style);
    // A relative child of a shape (a port, a label stuck to it) is placed by fractions of
    // the shape's size.
    const TDot origin = c.Relative ? TDot{AOffset.X + c.X * AParentSize.X, AOffset.Y + c.Y * AParentSize.Y}
                                   : TDot{AOffset.X + c.X, AOffset.Y + c.Y};
    // A group becomes no block. It records its enclosing group, and its children are placed from
    // the group's origin.
    if (kind.Role == srGroup) {
      const int group = int(FDoc.Groups.size());
      FDoc.Groups.push_back({AGroup});
      for (int child : FChildren[size_t(ACell)]) Visit(child, origin, group, ALayer, ADepth + 1);
      return;
    }
    // A stack of rows is tried first as a UML class box. When it fails, it falls through and is
    // drawn as an ordinary lane, and its rows are visited as blocks.
    if (kind.Role == srContainer && style.Value(u"childLayout") == QLatin1String("stackLayout")) {
      if (MapClassBox(ACell, style, origin, AGroup, ALayer)) return;
      FReport.Note(
          QT_TRANSLATE_NOOP("TImportReport", "list whose rows are not class members drawn as a box with text rows"),
          QT_TRANSLATE_NOOP("TImportReport", "lists whose rows are not class members drawn as boxes with text rows"));
    }
    // Returning here also drops any children of the separator.
    if (kind.Role == srSeparator) {
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "separator line left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "separator lines left out"));
      return;
    }
    TImportBlock block = BlockOf(c, style, kind, origin);
    block.Group = AGroup;
    block.Layer = ALayer;
    // The block is added before its children, so they come after it in Order and are drawn above
    // it.
    AddBlock(ACell, std::move(block));
    for (int child : FChildren[size_t(ACell)])
      Visit(child, origin, AGroup, ALayer, ADepth + 1, TDot{c.Width, c.Height});
  }

  // Records the cell's block index for gluing, and its z-order entry, where false marks a block.
  void AddBlock(int ACell, TImportBlock ABlock) {
    FBlockOf[size_t(ACell)] = int(FDoc.Blocks.size());
    FDoc.Order.push_back({false, int(FDoc.Blocks.size())});
    FDoc.Blocks.push_back(std::move(ABlock));
  }

  TImportBlock BlockOf(const TCell& C, const TDrawioStyle& S, const TShapeKind& AKind, TDot AOrigin) {
    TImportBlock b;
    b.ClassName = AKind.ClassName;
    b.Shape = AKind.Shape;
    b.Polygon = AKind.Polygon;
    b.Bounds = TSquare{AOrigin.X, AOrigin.Y, AOrigin.X + C.Width, AOrigin.Y + C.Height};
    // fmod keeps the sign: 450 becomes 90, and -90 stays -90.
    b.Angle = std::fmod(S.Number(u"rotation", 0), 360.0);
    b.FlipH = S.Flag(u"flipH");
    b.FlipV = S.Flag(u"flipV");
    b.Visible = C.Visible;
    // Text and picture shapes get neither a default fill nor a default outline.
    const bool bare = AKind.Role == srText || AKind.Role == srPicture;
    b.Style = StyleOf(S, bare ? std::nullopt : std::optional<TColor>(kWhite), !bare);
    b.Text = TextOf(C.Value, S, FReport);
    if (AKind.Approximated)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "shape drawn as a rectangle"),
                   QT_TRANSLATE_NOOP("TImportReport", "shapes drawn as rectangles"), AKind.SourceName);
    if (AKind.Role == srContainer) {
      // A lane's title sits in its top band; the lane stays behind what it holds.
      b.Background = true;
      b.Text.VertAlign = vaTop;
    }
    if (AKind.Role == srPicture) PictureOf(S, b);
    return b;
  }

  void PictureOf(const TDrawioStyle& S, TImportBlock& B) {
    // "data:image/png,<base64>": draw.io leaves out ";base64", since ';' separates keys.
    const QString image = S.Value(u"image");
    // A data URL needs a comma after its header; without one, or without "data:", the image counts
    // as linked.
    const qsizetype comma = image.indexOf(QLatin1Char(','));
    if (image.startsWith(QLatin1String("data:")) && comma > 0) {
      const QString header = image.left(comma);
      const QByteArray payload = image.mid(comma + 1).toLatin1();
      QByteArray bytes;
      // An SVG payload that starts with '%' is percent-encoded. Everything else has to be strict
      // base64, and a decoding error yields no bytes.
      if (header.contains(QLatin1String("svg")) && !payload.startsWith("PH") && payload.startsWith('%'))
        bytes = QByteArray::fromPercentEncoding(payload);
      else if (auto decoded = QByteArray::fromBase64Encoding(payload, QByteArray::AbortOnBase64DecodingErrors))
        bytes = *decoded;
      // Empty output, from bad base64 or an empty payload, leaves no picture and is noted as
      // damage.
      if (!bytes.isEmpty()) {
        B.Picture = bytes;
        return;
      }
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "damaged embedded picture left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "damaged embedded pictures left out"));
      return;
    }
    // Only the first 80 characters of the link go into the note.
    FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "linked picture not fetched"),
                 QT_TRANSLATE_NOOP("TImportReport", "linked pictures not fetched"), image.left(80));
  }

  // A swimlane with a stack of rows: a UML class block when every row reads as a member,
  // else false (the caller draws it as a lane with its rows).
  bool MapClassBox(int ACell, const TDrawioStyle& S, TDot AOrigin, int AGroup, int ALayer) {
    // Nothing is added to the document until every row has passed, so returning false leaves
    // nothing behind for the caller's fallback.
    const TCell& c = FCells[size_t(ACell)];
    std::vector<TImportMember> members;
    bool afterSeparator = false;
    for (int child : FChildren[size_t(ACell)]) {
      const TCell& row = FCells[size_t(child)];
      // A row that is an edge, or that has children of its own, rules out a class box.
      if (row.Edge || !FChildren[size_t(child)].empty()) return false;
      const TDrawioStyle rowStyle(row.Style);
      // A row with shape "line" is the divider between attributes and operations.
      if (rowStyle.Shape() == QLatin1String("line")) {
        afterSeparator = true;
        continue;
      }
      const QString text = rowStyle.Flag(u"html") ? HtmlToPlainText(row.Value) : row.Value;
      // Each non-empty line of a row is a member, so a row "+ id: int\n+ name: String" gives two
      // members.
      for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        auto member = MemberOf(line);
        if (!member) return false;
        // Rows after the divider are operations even when they carry no parentheses.
        member->IsOperation = member->IsOperation || afterSeparator;
        members.push_back(*member);
      }
    }
    // Apart from the class name the kind is left at its defaults. The rows are never visited, so
    // they become no blocks of their own.
    TShapeKind kind;
    kind.ClassName = QStringLiteral("TUMLClassBlock");
    TImportBlock b = BlockOf(c, S, kind, AOrigin);
    b.Members = std::move(members);
    b.Group = AGroup;
    b.Layer = ALayer;
    AddBlock(ACell, std::move(b));
    return true;
  }

  // Where an end of an edge is glued: the block of the cell, if it became one.
  int BlockOfId(const QString& AId) const {
    // -1 when the id is unknown or the cell became no block, as a group, an edge, a separator or a
    // class row does.
    const auto it = FIndex.constFind(AId);
    return it == FIndex.constEnd() ? -1 : FBlockOf[size_t(*it)];
  }

  void MapEdge(int ACell, TDot AOffset) {
    const TCell& c = FCells[size_t(ACell)];
    const TDrawioStyle S(c.Style);
    // The slot was reserved by Visit, so FLineOf is set for every pending edge.
    TImportLine& line = FDoc.Lines[size_t(FLineOf[size_t(ACell)])];
    const QString edgeStyle = S.Value(u"edgeStyle");
    // "curved" wins over any edgeStyle. Styles whose names contain one of the listed words are
    // drawn as side lines; others keep the default line style.
    if (S.Flag(u"curved"))
      line.LineStyle = lsBezier;
    else if (edgeStyle.contains(QLatin1String("orthogonal")) || edgeStyle.contains(QLatin1String("elbow")) ||
             edgeStyle.contains(QLatin1String("segment")) || edgeStyle.contains(QLatin1String("entityRelation")) ||
             edgeStyle.contains(QLatin1String("isometric")))
      line.LineStyle = lsSideLine;
    // Waypoints are stored relative to the edge's parent and made absolute here.
    for (TDot p : c.Points) line.Waypoints.push_back({p.X + AOffset.X, p.Y + AOffset.Y});
    line.Source.Block = BlockOfId(c.Source);
    line.Target.Block = BlockOfId(c.Target);
    // An end's point is its own point if given, else the nearest waypoint (the first for the
    // source, the last for the target), else the parent's origin. It is set even for a glued end.
    const auto freeEnd = [&](const std::optional<TDot>& APoint, bool AFirst) {
      if (APoint) return TDot{APoint->X + AOffset.X, APoint->Y + AOffset.Y};
      if (!line.Waypoints.empty()) return AFirst ? line.Waypoints.front() : line.Waypoints.back();
      return AOffset;
    };
    line.Source.Point = freeEnd(c.SourcePoint, true);
    line.Target.Point = freeEnd(c.TargetPoint, false);
    // The note fires only when an end names a cell that did not become a block, not for an end
    // left free.
    if ((!c.Source.isEmpty() && line.Source.Block < 0) || (!c.Target.isEmpty() && line.Target.Block < 0))
      FReport.Note(
          QT_TRANSLATE_NOOP("TImportReport", "connector end not glued (its shape was not imported as a block)"),
          QT_TRANSLATE_NOOP("TImportReport", "connector ends not glued (their shapes were not imported as blocks)"));
    line.Source.Relative = RelativeEnd(S, u"exitX", u"exitY", u"exitDx", u"exitDy", line.Source.Block);
    line.Target.Relative = RelativeEnd(S, u"entryX", u"entryY", u"entryDx", u"entryDy", line.Target.Block);
    // An unknown arrow name is drawn as a solid arrow, and the first 40 characters of the name are
    // noted.
    const auto arrow = [&](const QString& AName) {
      const std::optional<TArrowShape> shape = ArrowOf(AName);
      if (!shape)
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "arrow head drawn as a solid arrow"),
                     QT_TRANSLATE_NOOP("TImportReport", "arrow heads drawn as solid arrows"), AName.left(40));
      return shape.value_or(asSolidArrow);
    };
    // draw.io's defaults apply when the style is silent: no arrow at the start, a "classic" one at
    // the end, both filled.
    line.Source.Arrow = arrow(S.Value(u"startArrow", QStringLiteral("none")));
    line.Source.ArrowFilled = S.Flag(u"startFill", true);
    line.Target.Arrow = arrow(S.Value(u"endArrow", QStringLiteral("classic")));
    line.Target.ArrowFilled = S.Flag(u"endFill", true);
    // Lines get no default fill but a default black outline.
    line.Style = StyleOf(S, std::nullopt, true);
    line.Text = TextOf(c.Value, S, FReport);
    // Labels placed on the edge join its own text, one per line.
    for (int label : FEdgeLabels.value(ACell)) {
      const TCell& l = FCells[size_t(label)];
      const TDrawioStyle ls(l.Style);
      const QString text = ls.Flag(u"html") ? HtmlToPlainText(l.Value) : l.Value;
      if (text.isEmpty()) continue;
      line.Text.Text = line.Text.Text.isEmpty() ? text : line.Text.Text + QLatin1Char('\n') + text;
      // When this label is the first text on the edge, its font and alignment replace the edge's
      // own. Later labels only add lines.
      if (line.Text.Text == text) line.Text = TextOf(l.Value, ls, FReport);
    }
  }

  std::optional<TDot> RelativeEnd(const TDrawioStyle& S, QStringView AX, QStringView AY, QStringView ADx,
                                  QStringView ADy, int ABlock) const {
    // Only for a glued end, and only when the style gives both fractions.
    if (ABlock < 0 || !S.Has(AX) || !S.Has(AY)) return std::nullopt;
    const TSquare& r = FDoc.Blocks[size_t(ABlock)].Bounds;
    const double w = r.Right - r.Left, h = r.Bottom - r.Top;
    // Fractions default to the middle (0.5) and are kept within -1..2. The pixel shifts are
    // divided by the block's size: exitX=1 with exitDx=10 on a 100-wide block gives 1.1. A block
    // of zero width or height ignores the shift.
    double x = std::clamp(S.Number(AX, 0.5), -1.0, 2.0), y = std::clamp(S.Number(AY, 0.5), -1.0, 2.0);
    if (w > 0) x += std::clamp(S.Number(ADx, 0), -kMaxCoordinate, kMaxCoordinate) / w;
    if (h > 0) y += std::clamp(S.Number(ADy, 0), -kMaxCoordinate, kMaxCoordinate) / h;
    // draw.io places the point on the block before flipping it.
    const TImportBlock& b = FDoc.Blocks[size_t(ABlock)];
    // Mirrors the fraction: x=0.25 on a horizontally flipped block becomes 0.75.
    if (b.FlipH) x = 1 - x;
    if (b.FlipV) y = 1 - y;
    return TDot{x, y};
  }

  const std::vector<TCell>& FCells;
  TImportReport& FReport;
  TImportDocument FDoc;
  // Maps an id to its index in FCells; only cells with an id are in it.
  QHash<QString, int> FIndex;
  // Child cell indexes per cell, in document order, which sets the visit order and so the z-order.
  std::vector<std::vector<int>> FChildren;
  // Per cell, the index of its block or line in FDoc, or -1.
  std::vector<int> FBlockOf, FLineOf;
  // Edges waiting for MapEdge, each with its parent's absolute origin.
  std::vector<std::pair<int, TDot>> FPendingLines;
  // Per edge cell, its label children in document order.
  QHash<int, QList<int>> FEdgeLabels;
};

}  // namespace

// A fresh mapper per page, so no state carries over from one page to the next.
TImportDocument MapDrawioPage(const TDrawioPage& APage, TImportReport& AReport) {
  return TMapper(APage, AReport).Map();
}

}  // namespace tarnwick::interop::drawio
