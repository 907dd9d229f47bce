#include "interop/text/DotReaderTables.h"

#include <QColor>
#include <algorithm>
#include <QRegularExpression>
#include <initializer_list>

#include "layout/GraphvizLibrary.h"
#include "platform/gui/ColorUtils.h"

namespace tarnwick::interop::text {

namespace {

using L1 = QLatin1String;

struct TShapeEntry {
  const char* Names;  // space-separated
  const char* ClassName;
  TBlockShape Shape;
  TDotShapeRole Role;
  std::initializer_list<TDot> Polygon;
};

// Graphviz's node shapes and the built-in blocks nearest to each.
const TShapeEntry kShapes[] = {
    {"box rect rectangle square Msquare", "TDiagramBlock", bsRectangle, drBlock, {}},
    {"ellipse oval circle doublecircle egg point Mcircle", "TDiagramBlock", bsEllipse, drBlock, {}},
    {"diamond Mdiamond", "TDiagramBlock", bsDiamond, drBlock, {}},
    {"parallelogram", "TFlowDataBlock", bsRectangle, drBlock, {}},
    {"cylinder", "TDatabaseBlock", bsRectangle, drBlock, {}},
    {"note", "TUMLNoteBlock", bsRectangle, drBlock, {}},
    {"folder tab", "TUMLPackageBlock", bsRectangle, drBlock, {}},
    {"component", "TUMLComponentBlock", bsRectangle, drBlock, {}},
    {"record Mrecord", "TUMLClassBlock", bsRectangle, drRecord, {}},
    {"plaintext plain none underline", "TTextBlock", bsRectangle, drText, {}},
    {"hexagon", "TPolygonBlock", bsRectangle, drBlock, {{0.25, 0}, {0.75, 0}, {1, 0.5}, {0.75, 1}, {0.25, 1}, {0, 0.5}}},
    {"triangle", "TPolygonBlock", bsRectangle, drBlock, {{0.5, 0}, {1, 1}, {0, 1}}},
    {"invtriangle", "TPolygonBlock", bsRectangle, drBlock, {{0, 0}, {1, 0}, {0.5, 1}}},
    {"trapezium", "TPolygonBlock", bsRectangle, drBlock, {{0.2, 0}, {0.8, 0}, {1, 1}, {0, 1}}},
    {"invtrapezium", "TPolygonBlock", bsRectangle, drBlock, {{0, 0}, {1, 0}, {0.8, 1}, {0.2, 1}}},
    {"house", "TPolygonBlock", bsRectangle, drBlock, {{0.5, 0}, {1, 0.4}, {1, 1}, {0, 1}, {0, 0.4}}},
    {"invhouse", "TPolygonBlock", bsRectangle, drBlock, {{0, 0}, {1, 0}, {1, 0.6}, {0.5, 1}, {0, 0.6}}},
    {"pentagon", "TPolygonBlock", bsRectangle, drBlock, {{0.5, 0}, {1, 0.38}, {0.81, 1}, {0.19, 1}, {0, 0.38}}},
    {"octagon doubleoctagon tripleoctagon",
     "TPolygonBlock",
     bsRectangle,
     drBlock,
     {{0.29, 0}, {0.71, 0}, {1, 0.29}, {1, 0.71}, {0.71, 1}, {0.29, 1}, {0, 0.71}, {0, 0.29}}},
    {"rarrow", "TPolygonBlock", bsRectangle, drBlock, {{0, 0.2}, {0.7, 0.2}, {0.7, 0}, {1, 0.5}, {0.7, 1}, {0.7, 0.8}, {0, 0.8}}},
    {"larrow", "TPolygonBlock", bsRectangle, drBlock, {{1, 0.2}, {0.3, 0.2}, {0.3, 0}, {0, 0.5}, {0.3, 1}, {0.3, 0.8}, {1, 0.8}}},
};

struct TArrowEntry {
  const char* Name;
  TArrowShape Shape;
  bool Known;
};

// The base names of Graphviz's arrows; an "o" before a name makes it hollow, an "l" or
// "r" draws half of it (here: all of it).
const TArrowEntry kArrows[] = {
    {"normal", asSolidArrow, true}, {"empty", asSolidArrow, true}, {"vee", asLineArrow, true},
    {"open", asLineArrow, true},    {"diamond", asDiamond, true},  {"ediamond", asDiamond, true},
    {"box", asRectangle, true},     {"dot", asEllipse, true},      {"odot", asEllipse, true},
    {"none", asNone, true},         {"halfopen", asHalfLine, true}, {"inv", asSolidArrow, false},
    {"invempty", asSolidArrow, false}, {"tee", asHalfLine, false}, {"crow", asLineArrow, false},
    {"curve", asLineArrow, false},  {"icurve", asLineArrow, false}, {"invdot", asEllipse, false},
    {"invodot", asEllipse, false},
};

// Names of the arrows that are hollow whatever precedes them.
bool HollowByName(const QString& AName) { return AName == L1("empty") || AName == L1("invempty") || AName == L1("odot"); }

// The character references an HTML-like label may hold: the common names and numbers.
QString ResolveEntities(const QString& AText) {
  static const QRegularExpression entity(QStringLiteral("&(#x[0-9a-fA-F]{1,6}|#[0-9]{1,7}|[a-zA-Z]{2,8});"));
  static const std::pair<const char*, char16_t> kNames[] = {
      {"amp", u'&'}, {"lt", u'<'}, {"gt", u'>'}, {"quot", u'"'}, {"apos", u'\''}, {"nbsp", u' '}};
  QString out;
  qsizetype last = 0;
  for (auto it = entity.globalMatch(AText); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    out += AText.mid(last, m.capturedStart() - last);
    last = m.capturedEnd();
    const QString name = m.captured(1);
    char32_t code = 0;
    if (name.startsWith(QLatin1String("#x")))
      code = name.mid(2).toUInt(nullptr, 16);
    else if (name.startsWith(QLatin1Char('#')))
      code = name.mid(1).toUInt();
    else
      for (const auto& [n, c] : kNames)
        if (name == QLatin1String(n)) code = c;
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      out += m.captured(0);
    else
      out += QString::fromUcs4(&code, 1);
  }
  return out + AText.mid(last);
}

}  // namespace

TDotShape DotShapeOf(const QString& AShape, bool ARounded) {
  const QString name = AShape.trimmed().isEmpty() ? QStringLiteral("ellipse") : AShape.trimmed();
  TDotShape shape;
  for (const TShapeEntry& e : kShapes) {
    if (!QString::fromLatin1(e.Names).split(QLatin1Char(' ')).contains(name, Qt::CaseInsensitive)) continue;
    shape.ClassName = QLatin1String(e.ClassName);
    shape.Shape = e.Shape;
    shape.Role = e.Role;
    shape.Polygon.assign(e.Polygon.begin(), e.Polygon.end());
    if (shape.ClassName == L1("TDiagramBlock") && shape.Shape == bsRectangle && ARounded) shape.Shape = bsRoundRect;
    return shape;
  }
  shape.Shape = ARounded ? bsRoundRect : bsRectangle;
  shape.Known = false;
  return shape;
}

TDotArrow DotArrowOf(const QString& AName) {
  QString name = AName.trimmed().toLower();
  TDotArrow arrow;
  if (name.isEmpty()) name = QStringLiteral("normal");
  // "o" makes a head hollow, "l" and "r" halve it (drawn whole here).
  bool hollow = false;
  QString base = name;
  if (base.startsWith(QLatin1Char('o')) && !base.startsWith(L1("open")) && !base.startsWith(L1("odot"))) {
    hollow = true;
    base.remove(0, 1);
  }
  if ((base.startsWith(QLatin1Char('l')) || base.startsWith(QLatin1Char('r'))) && base.size() > 1) base.remove(0, 1);
  // The longest name wins where one starts another ("inv" and "invempty"). Of several
  // heads in a row only the first is drawn, which counts as approximated.
  const TArrowEntry* best = nullptr;
  for (const TArrowEntry& e : kArrows)
    if (base.startsWith(L1(e.Name)) && (!best || qstrlen(e.Name) > qstrlen(best->Name))) best = &e;
  if (best) {
    arrow.Shape = best->Shape;
    arrow.Filled = !hollow && !HollowByName(L1(best->Name));
    arrow.Known = best->Known && base.size() == qsizetype(qstrlen(best->Name));
    return arrow;
  }
  arrow.Shape = asSolidArrow;
  arrow.Known = false;
  return arrow;
}

std::optional<TColor> DotColorOf(const QString& AText, bool* AKnown) {
  if (AKnown) *AKnown = true;
  // The first colour of a list; its weight (";0.3") does not matter here.
  QString text = AText.section(QLatin1Char(':'), 0, 0).section(QLatin1Char(';'), 0, 0).trimmed();
  if (text.isEmpty() || text.compare(L1("none"), Qt::CaseInsensitive) == 0 ||
      text.compare(L1("transparent"), Qt::CaseInsensitive) == 0)
    return std::nullopt;
  // Comma-separated HSV is also written with spaces.
  if (text.count(QLatin1Char(',')) == 2) text.replace(QLatin1Char(','), QLatin1Char(' '));
  QByteArray bytes = text.toUtf8();
  gvcolor_t color{};
  if (bytes.size() < 256 && GraphvizLibrary().colorxlate(bytes.data(), &color, RGBA_BYTE) == 0)
    return TColor(color.u.rgba[0] | (color.u.rgba[1] << 8) | (color.u.rgba[2] << 16));
  const QColor q = QColor::fromString(text);
  if (q.isValid()) return QColorToColor(q);
  if (AKnown) *AKnown = false;
  return std::nullopt;
}

QStringList DotStyleWords(const QString& AText) {
  // Split at commas and spaces outside parentheses, in one pass.
  QStringList words;
  QString word;
  int depth = 0;
  for (const QChar c : AText) {
    if (c == QLatin1Char('(')) ++depth;
    if (c == QLatin1Char(')')) depth = std::max(0, depth - 1);
    if (depth == 0 && (c == QLatin1Char(',') || c.isSpace())) {
      if (!word.isEmpty()) words << word.toLower();
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.isEmpty()) words << word.toLower();
  return words;
}

QString DotLabelText(const QString& ALabel, const QString& AObject, const QString& AGraph) {
  QString text;
  text.reserve(ALabel.size());
  for (qsizetype i = 0; i < ALabel.size(); ++i) {
    const QChar c = ALabel[i];
    if (c != QLatin1Char('\\') || i + 1 >= ALabel.size()) {
      text += c;
      continue;
    }
    const QChar e = ALabel[++i];
    switch (e.unicode()) {
      case 'N':
      case 'E':
      case 'T':
      case 'H':
        text += AObject;
        break;
      case 'G':
        text += AGraph;
        break;
      case 'L':
        break;
      case 'n':
      case 'l':
      case 'r':
        // A break at the very end only aligns the last line.
        if (i + 1 < ALabel.size()) text += QLatin1Char('\n');
        break;
      default:
        text += e;
    }
  }
  return text;
}

QString DotHtmlLabelText(const QString& AHtml) {
  QString html = AHtml;
  // Rows and breaks become line breaks; a table's cells are separated by a space.
  html.replace(QRegularExpression(QStringLiteral("<\\s*(br|/tr)\\b[^>]*>"), QRegularExpression::CaseInsensitiveOption),
               QStringLiteral("\n"));
  html.replace(QRegularExpression(QStringLiteral("<\\s*/td\\s*>"), QRegularExpression::CaseInsensitiveOption),
               QStringLiteral(" "));
  html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
  html = ResolveEntities(html);
  QStringList lines;
  for (const QString& line : html.split(QLatin1Char('\n'))) {
    const QString t = line.simplified();
    if (!t.isEmpty()) lines << t;
  }
  return lines.join(QLatin1Char('\n'));
}

QStringList DotRecordFields(const QString& ALabel, const QString& AObject, const QString& AGraph) {
  QStringList fields;
  QString field;
  bool inPort = false;
  const auto finish = [&] {
    const QString t = DotLabelText(field, AObject, AGraph).trimmed();
    if (!t.isEmpty()) fields << t;
    field.clear();
  };
  for (qsizetype i = 0; i < ALabel.size(); ++i) {
    const QChar c = ALabel[i];
    if (c == QLatin1Char('\\') && i + 1 < ALabel.size()) {
      const QChar next = ALabel[i + 1];
      // Escaped record punctuation is text; other escapes are the label's own.
      if (QStringLiteral("{}|<> ").contains(next)) {
        if (!inPort) field += next;
      } else if (!inPort) {
        field += c;
        field += next;
      }
      ++i;
    } else if (c == QLatin1Char('<')) {
      inPort = true;
    } else if (c == QLatin1Char('>')) {
      inPort = false;
    } else if (c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('|')) {
      finish();
    } else if (!inPort) {
      field += c;
    }
  }
  finish();
  return fields;
}

}  // namespace tarnwick::interop::text
