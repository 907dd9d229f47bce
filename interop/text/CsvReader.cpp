#include "interop/text/CsvReader.h"

#include <QHash>
#include <QSet>

#include "diagram/model/CustomBlock.h"
#include "diagram/model/DiagramBlock.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/Diagram.h"
#include "interop/ImportBuilder.h"
#include "interop/text/CsvData.h"
#include "interop/text/CsvLayout.h"
#include "platform/core/Stream.h"
#include "platform/gui/Pen.h"

namespace tarnwick::interop::text {

namespace {

// A refresh adding more rows than this lays them out together under the drawing instead
// of finding each a place of its own.
constexpr int kMaxPlacedOneByOne = 200;

bool Placed(const TCsvItem& AItem) { return AItem.X && AItem.Y; }

// The first line names an "id" column.
bool HasIdHeader(const QByteArray& AData) {
  const QByteArray first = AData.left(AData.indexOf('\n') < 0 ? 4096 : AData.indexOf('\n')).toLower();
  for (QByteArray field : first.split(','))
    if (field.trimmed().replace('"', "") == "id") return true;
  return false;
}

TImportDocument DocumentOf(const TCsvData& AData, const std::vector<TSquare>& ABounds) {
  TImportDocument doc;
  doc.Blocks.reserve(AData.Items.size());
  for (size_t i = 0; i < AData.Items.size(); ++i) {
    doc.Blocks.push_back(CsvBlockOf(AData.Items[i]));
    doc.Blocks.back().Bounds = ABounds[i];
    doc.Order.push_back({false, int(i)});
  }
  for (const TCsvEdge& e : AData.Edges) {
    doc.Order.push_back({true, int(doc.Lines.size())});
    doc.Lines.push_back(CsvLineOf(AData, e));
  }
  return doc;
}

std::vector<TSquare> BoundsOf(const TCsvData& AData) {
  std::vector<TSquare> bounds;
  bounds.reserve(AData.Items.size());
  for (const TCsvItem& item : AData.Items) bounds.push_back(CsvBlockOf(item).Bounds);
  return bounds;
}

class TRefresh {
 public:
  TRefresh(TdvDiagram& ADiagram, const TCsvData& AData, TImportReport& AReport)
      : FDiagram(ADiagram), FData(AData), FReport(AReport) {}

  void Run() {
    for (const TCsvItem& item : FData.Items) FWantedNames.insert(CsvBlockName(item.Id).toCaseFolded());
    for (const TCsvEdge& e : FData.Edges) FWantedNames.insert(CsvLineName(FData, e).toCaseFolded());
    RemoveUnwanted();
    // What is left, by name: a large table looks up thousands of them.
    QHash<QString, TDiagramControl*> byName;
    for (int i = 0; i < FDiagram.DControlCount(); ++i)
      byName.insert(FDiagram.GetDControls(i)->GetName().toCaseFolded(), FDiagram.GetDControls(i));
    std::vector<TSquare> bounds = BoundsOf(FData);
    std::vector<bool> placed(FData.Items.size());
    std::vector<TSquare> obstacles;
    for (int i = 0; i < FDiagram.BlockCount(); ++i)
      if (auto* block = dynamic_cast<TCustomDiagramBlock*>(FDiagram.GetBlocks(i)))
        obstacles.push_back(block->GetBoundsRect());
    int unplaced = 0;
    std::vector<TCustomDiagramBlock*> blocks(FData.Items.size());
    for (size_t i = 0; i < FData.Items.size(); ++i) {
      blocks[i] = dynamic_cast<TCustomDiagramBlock*>(byName.value(CsvBlockName(FData.Items[i].Id).toCaseFolded()));
      if (blocks[i]) {
        Update(*blocks[i], FData.Items[i]);
        bounds[i] = blocks[i]->GetBoundsRect();
      }
      placed[i] = blocks[i] || Placed(FData.Items[i]);
      unplaced += placed[i] ? 0 : 1;
    }
    if (unplaced > kMaxPlacedOneByOne)
      LayOutUnplaced(FData, bounds, placed);
    else
      PlaceNearNeighbours(FData, bounds, placed, obstacles);
    // What is new: the blocks no row had before and the lines not yet drawn. The blocks
    // already there stay in the list, marked, for the new lines to be anchored to.
    TImportDocument doc = DocumentOf(FData, bounds);
    for (size_t i = 0; i < blocks.size(); ++i)
      if (blocks[i]) doc.Blocks[i].Existing = true;
    std::erase_if(doc.Order, [&](const TImportItem& AItem) {
      return AItem.IsLine && byName.contains(doc.Lines[size_t(AItem.Index)].Name.toCaseFolded());
    });
    AddToDocument(FDiagram, doc, FReport);
  }

 private:
  void RemoveUnwanted() {
    // From the top of the list down, as freeing one control may take others with it.
    for (int i = FDiagram.DControlCount() - 1; i >= 0; --i) {
      if (i >= FDiagram.DControlCount()) continue;
      TDiagramControl* c = FDiagram.GetDControls(i);
      const QString& name = c->GetName();
      if ((IsCsvBlockName(name) || IsCsvLineName(name)) && !FWantedNames.contains(name.toCaseFolded())) c->Free();
    }
  }

  void Update(TCustomDiagramBlock& ABlock, const TCsvItem& AItem) {
    if (ABlock.HasDefaultTextCell()) ABlock.DefaultTextCell()->SetText(AItem.Label);
    if (FData.HasFill && AItem.Fill) {
      ABlock.SetColor(*AItem.Fill);
      ABlock.SetTransparent(false);
    }
    if (FData.HasStroke && AItem.Stroke) ABlock.GetPen()->SetColor(*AItem.Stroke);
    if (!FData.HasShape) return;
    if (ABlock.ClassInfo().ClassName() != AItem.ClassName) {
      FReport.Note(QT_TRANSLATE_NOOP("TImportReport", "block of another kind kept as it is"),
                   QT_TRANSLATE_NOOP("TImportReport", "blocks of other kinds kept as they are"), AItem.Id);
    } else if (auto* plain = dynamic_cast<TDiagramBlock*>(&ABlock)) {
      plain->SetShape(AItem.Shape);
    }
  }

  TdvDiagram& FDiagram;
  const TCsvData& FData;
  TImportReport& FReport;
  QSet<QString> FWantedNames;  // case-folded, as names compare
};

}  // namespace

int TCsvReader::Confidence(const QByteArray& AData, const QString& AFileName) const {
  const bool named = AFileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
  const bool header = HasIdHeader(AData);
  // A table has no signature of its own: its name and an id column are all there is.
  if (named) return header ? 60 : 30;
  return header ? 20 : 0;
}

TImportDocument TCsvReader::Read(const QByteArray& AData, const TImportOptions& AOptions, TImportReport& AReport) const {
  if (AOptions.Page != 0)
    throw EImportError(QStringLiteral("the file has 1 page; there is no page %1").arg(AOptions.Page + 1));
  const TCsvData data = ReadCsvData(AData, AReport);
  AReport.PageNames = QStringList{QString()};
  AReport.Page = 0;
  std::vector<TSquare> bounds = BoundsOf(data);
  std::vector<bool> placed;
  placed.reserve(data.Items.size());
  for (const TCsvItem& item : data.Items) placed.push_back(Placed(item));
  LayOutUnplaced(data, bounds, placed);
  return DocumentOf(data, bounds);
}

TImportReport RefreshFromCsv(TdvDiagram& ADiagram, const QByteArray& AData) {
  TImportReport report;
  report.FormatName = QStringLiteral("CSV");
  RefreshFromCsv(ADiagram, ReadCsvData(AData, report), report);
  return report;
}

void RefreshFromCsv(TdvDiagram& ADiagram, const TCsvData& AData, TImportReport& AReport) {
  // Building uses only the model's own calls; should one fail, the diagram is put back.
  TMemoryStream before;
  ADiagram.SaveToStream(before, false);
  try {
    TRefresh(ADiagram, AData, AReport).Run();
  } catch (...) {
    before.SetPosition(0);
    ADiagram.LoadFromStream(before, false);
    throw;
  }
  ADiagram.UpdateScrollRanges();
}

}  // namespace tarnwick::interop::text
