#include "interop/text/CsvData.h"

#include <QSet>
#include <cmath>

#include "diagram/model/CustomBlock.h"
#include "diagram/model/RegDControls.h"
#include "interop/Formats.h"
#include "interop/text/CsvTable.h"
#include "interop/text/DotReaderTables.h"

namespace tarnwick::interop::text {

namespace {

using L1 = QLatin1String;

enum TColumn { cId, cLabel, cShape, cFill, cStroke, cParent, cLinks, cX, cY, cWidth, cHeight, cColumnCount };
const char* const kColumnNames[cColumnCount] = {"id",    "label", "shape", "fill",  "stroke", "parent",
                                                "links", "x",     "y",     "width", "height"};
// A coordinate or size beyond this is no place on a page.
constexpr double kMaxCoordinate = 1.0e6;

struct TKind {
  const char* Name;
  TBlockShape Shape;
};
// The plain block's own shapes, by the names a table is likely to use.
const TKind kKinds[] = {{"rectangle", bsRectangle}, {"rect", bsRectangle},          {"box", bsRectangle},
                        {"ellipse", bsEllipse},     {"oval", bsEllipse},            {"circle", bsEllipse},
                        {"roundrect", bsRoundRect}, {"rounded rectangle", bsRoundRect}, {"rounded", bsRoundRect},
                        {"diamond", bsDiamond},     {"squareround", bsSquareRound}};

QString Escaped(const QString& AText) {
  QString out;
  out.reserve(AText.size());
  for (QChar c : AText) {
    if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
        (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
      out += c;
    else
      out += QStringLiteral("_%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
  }
  return out;
}

class TDataReader {
 public:
  explicit TDataReader(TImportReport& AReport) : FReport(AReport) {}

  TCsvData Read(const QByteArray& AData) {
    const TCsvTable table = ParseCsv(AData);
    Columns(table.Header);
    FData.HasFill = FColumns[cFill] >= 0;
    FData.HasStroke = FColumns[cStroke] >= 0;
    FData.HasShape = FColumns[cShape] >= 0;
    FData.Items.reserve(table.Rows.size());
    for (const TCsvRecord& row : table.Rows) Item(row);
    for (size_t i = 0; i < FData.Items.size(); ++i) Edges(int(i), table.Rows[i]);
    NoteCycles();
    return std::move(FData);
  }

 private:
  void Columns(const TCsvRecord& AHeader) {
    std::fill(std::begin(FColumns), std::end(FColumns), -1);
    for (int i = 0; i < AHeader.Fields.size(); ++i) {
      const QString name = AHeader.Fields[i].trimmed().toLower();
      int column = -1;
      for (int c = 0; c < cColumnCount; ++c)
        if (name == L1(kColumnNames[c])) column = c;
      if (column < 0) {
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "column left out"),
                     QT_TRANSLATE_NOOP("TImportReport", "columns left out"), AHeader.Fields[i]);
      } else if (FColumns[column] >= 0) {
        throw EImportError(QStringLiteral("line %1: the header names the column \"%2\" twice")
                               .arg(AHeader.Line)
                               .arg(QLatin1String(kColumnNames[column])));
      } else {
        FColumns[column] = i;
      }
    }
    if (FColumns[cId] < 0)
      throw EImportError(QStringLiteral("line %1: the header has no \"id\" column; the first line of the table "
                                        "names its columns, among them id and label")
                             .arg(AHeader.Line));
  }

  QString Value(const TCsvRecord& ARow, int AColumn) const {
    const int i = FColumns[AColumn];
    return i >= 0 && i < ARow.Fields.size() ? ARow.Fields[i].trimmed() : QString();
  }

  std::optional<double> Number(const TCsvRecord& ARow, int AColumn, bool APositive) const {
    const QString text = Value(ARow, AColumn);
    if (text.isEmpty()) return std::nullopt;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v) || std::abs(v) > kMaxCoordinate || (APositive && v <= 0))
      throw EImportError(QStringLiteral("line %1: the %2 \"%3\" is not %4")
                             .arg(ARow.Line)
                             .arg(QLatin1String(kColumnNames[AColumn]), text,
                                  APositive ? QStringLiteral("a size above 0") : QStringLiteral("a coordinate")));
    return v;
  }

  std::optional<TColor> Colour(const TCsvRecord& ARow, int AColumn) {
    const QString text = Value(ARow, AColumn);
    if (text.isEmpty()) return std::nullopt;
    bool known = true;
    const auto colour = DotColorOf(text, &known);
    if (!known)
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "unknown colour left out"),
                   QT_TRANSLATE_NOOP("TImportReport", "unknown colours left out"),
                   QStringLiteral("line %1: %2").arg(ARow.Line).arg(text));
    return colour;
  }

  void Shape(const TCsvRecord& ARow, TCsvItem& AItem) {
    const QString name = Value(ARow, cShape);
    if (name.isEmpty()) return;
    for (const TKind& k : kKinds)
      if (name.compare(L1(k.Name), Qt::CaseInsensitive) == 0) {
        AItem.Shape = k.Shape;
        return;
      }
    // A shape of the palette, by its caption ("Decision") or its identifier.
    const TRegDControls& registry = RegisteredDControls();
    for (bool byCaption : {true, false})
      for (int i = 0; i < registry.Count(); ++i) {
        const TRegDControl* entry = registry.GetItem(i);
        const TClassInfo* cls = entry->GetDControlClass();
        if (!cls || !entry->GetData().isEmpty() || !cls->InheritsFrom(TCustomDiagramBlock::StaticClassInfo())) continue;
        const bool same = byCaption ? entry->GetCaption().compare(name, Qt::CaseInsensitive) == 0
                                    : SameDControlID(entry->GetDControlID(), name);
        if (same) {
          AItem.ClassName = cls->ClassName();
          return;
        }
      }
    // Graphviz's shape names are a vocabulary many tables already use.
    const TDotShape dot = DotShapeOf(name, false);
    if (dot.Known && dot.Role == drBlock) {
      AItem.ClassName = dot.ClassName;
      AItem.Shape = dot.Shape;
      AItem.Polygon = dot.Polygon;
      return;
    }
    FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "unknown shape drawn as a rectangle"),
                 QT_TRANSLATE_NOOP("TImportReport", "unknown shapes drawn as rectangles"),
                 QStringLiteral("line %1: %2").arg(ARow.Line).arg(name));
  }

  void Item(const TCsvRecord& ARow) {
    TCsvItem item;
    item.Line = ARow.Line;
    item.Id = Value(ARow, cId);
    if (item.Id.isEmpty()) throw EImportError(QStringLiteral("line %1: the row has no id").arg(ARow.Line));
    // Ids become control names, which do not tell letter case apart.
    const QString key = item.Id.toCaseFolded();
    if (const int other = FData.FIndex.value(key, -1); other >= 0) {
      const TCsvItem& first = FData.Items[size_t(other)];
      throw EImportError(first.Id == item.Id
                             ? QStringLiteral("line %1: the id \"%2\" is already used on line %3")
                                   .arg(ARow.Line)
                                   .arg(item.Id)
                                   .arg(first.Line)
                             : QStringLiteral("line %1: the id \"%2\" differs from \"%3\" on line %4 only in letter "
                                              "case; ids must differ in more than that")
                                   .arg(ARow.Line)
                                   .arg(item.Id, first.Id)
                                   .arg(first.Line));
    }
    item.Label = FColumns[cLabel] >= 0 ? Value(ARow, cLabel) : item.Id;
    // A table keeps line breaks as "\n" where it cannot hold them in quotes.
    item.Label.replace(L1("\\n"), L1("\n"));
    Shape(ARow, item);
    item.Fill = Colour(ARow, cFill);
    item.Stroke = Colour(ARow, cStroke);
    item.X = Number(ARow, cX, false);
    item.Y = Number(ARow, cY, false);
    item.Width = Number(ARow, cWidth, true);
    item.Height = Number(ARow, cHeight, true);
    FData.FIndex.insert(key, int(FData.Items.size()));
    FData.Items.push_back(std::move(item));
  }

  void Edges(int AItem, const TCsvRecord& ARow) {
    const auto add = [&](const QString& AOther, bool AFromParent) {
      const int other = FData.IndexOf(AOther);
      const QString where = QStringLiteral("line %1: %2").arg(ARow.Line).arg(AOther);
      if (other < 0) {
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "line to an unknown id left out"),
                     QT_TRANSLATE_NOOP("TImportReport", "lines to unknown ids left out"), where);
        return;
      }
      if (other == AItem) {
        FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "line from a block to itself left out"),
                     QT_TRANSLATE_NOOP("TImportReport", "lines from blocks to themselves left out"), where);
        return;
      }
      const TCsvEdge edge = AFromParent ? TCsvEdge{other, AItem, true} : TCsvEdge{AItem, other, false};
      const QString name = CsvLineName(FData, edge);
      if (FLineNames.contains(name)) return;  // the same link twice is one line
      FLineNames.insert(name);
      FData.Edges.push_back(edge);
    };
    if (const QString parent = Value(ARow, cParent); !parent.isEmpty()) add(parent, true);
    for (const QString& link : Value(ARow, cLinks).split(QLatin1Char(';'), Qt::SkipEmptyParts))
      if (!link.trimmed().isEmpty()) add(link.trimmed(), false);
  }

  // A cycle is drawn (links may well go round), but a table whose parents go round is
  // likely wrong, and the layout must break each cycle somewhere: say so.
  void NoteCycles() {
    const size_t n = FData.Items.size();
    std::vector<std::vector<int>> out(n);
    for (const TCsvEdge& e : FData.Edges) out[size_t(e.From)].push_back(e.To);
    std::vector<char> state(n, 0);  // 0 unseen, 1 on the path, 2 done
    for (size_t start = 0; start < n; ++start) {
      if (state[start]) continue;
      std::vector<std::pair<int, size_t>> stack{{int(start), 0}};
      state[start] = 1;
      while (!stack.empty()) {
        auto& [node, next] = stack.back();
        if (next < out[size_t(node)].size()) {
          const int to = out[size_t(node)][next++];
          if (state[size_t(to)] == 1) {
            FReport.Note(
                QT_TRANSLATE_NOOP("TImportReport", "cycle of links, drawn as it is"),
                QT_TRANSLATE_NOOP("TImportReport", "cycles of links, drawn as they are"),
                QStringLiteral("line %1: %2").arg(FData.Items[size_t(to)].Line).arg(FData.Items[size_t(to)].Id));
          } else if (state[size_t(to)] == 0) {
            state[size_t(to)] = 1;
            stack.push_back({to, 0});
          }
        } else {
          state[size_t(node)] = 2;
          stack.pop_back();
        }
      }
    }
  }

  TImportReport& FReport;
  TCsvData FData;
  int FColumns[cColumnCount];
  QSet<QString> FLineNames;
};

}  // namespace

TCsvData ReadCsvData(const QByteArray& AData, TImportReport& AReport) { return TDataReader(AReport).Read(AData); }

QString CsvBlockName(const QString& AId) { return QStringLiteral("csv_") + Escaped(AId); }

QString CsvLineName(const TCsvData& AData, const TCsvEdge& AEdge) {
  // "_x_" cannot come from the escaping, which follows "_" with hexadecimal digits.
  return (AEdge.FromParent ? QStringLiteral("csvparent_") : QStringLiteral("csvlink_")) +
         Escaped(AData.Items[size_t(AEdge.From)].Id) + QStringLiteral("_x_") + Escaped(AData.Items[size_t(AEdge.To)].Id);
}

bool IsCsvBlockName(const QString& AName) { return AName.startsWith(L1("csv_")); }
bool IsCsvLineName(const QString& AName) {
  return AName.startsWith(L1("csvparent_")) || AName.startsWith(L1("csvlink_"));
}

TImportBlock CsvBlockOf(const TCsvItem& AItem) {
  TImportBlock b;
  b.ClassName = AItem.ClassName;
  b.Shape = AItem.Shape;
  b.Polygon = AItem.Polygon;
  b.Name = CsvBlockName(AItem.Id);
  const double w = AItem.Width.value_or(kCsvBlockWidth), h = AItem.Height.value_or(kCsvBlockHeight);
  b.Bounds = {AItem.X.value_or(0), AItem.Y.value_or(0), AItem.X.value_or(0) + w, AItem.Y.value_or(0) + h};
  b.Style.Fill = AItem.Fill;
  b.Style.Stroke = AItem.Stroke;
  b.Text.Text = AItem.Label;
  return b;
}

TImportLine CsvLineOf(const TCsvData& AData, const TCsvEdge& AEdge) {
  TImportLine l;
  l.Name = CsvLineName(AData, AEdge);
  l.Source.Block = AEdge.From;
  l.Target.Block = AEdge.To;
  // A link points at what it names; a parent's line only joins the two.
  if (!AEdge.FromParent) l.Target.Arrow = asSolidArrow;
  return l;
}

}  // namespace tarnwick::interop::text
