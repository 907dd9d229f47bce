// File > Refresh from data: the blocks a CSV table made, brought up to date with an edited
// copy of the table, as one undo step.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "diagram/view/Diagram.h"
#include "diagram/view/UpdateGuard.h"
#include "editor/window/EditorActions.h"
#include "editor/window/EditorQuestions.h"
#include "interop/Formats.h"
#include "interop/text/CsvData.h"
#include "interop/text/CsvReader.h"

namespace tarnwick {

void TdmDgrEditorActions::RefreshFromData(const QString& AUndoLabel) {
  if (!FDiagram) return;
  const std::optional<QString> file = Questions().ChooseDataFile();
  if (!file || !FDiagram) return;
  FDiagram->CloseEditor(true);
  const QString name = QFileInfo(*file).fileName();
  // The table is read whole before the undo bracket opens: one that does not read leaves
  // the document, its history and its modified mark as they were.
  interop::TImportReport report;
  std::optional<interop::text::TCsvData> table;
  const bool read = Report([&] {
    QFile f(*file);
    if (!f.open(QIODevice::ReadOnly))
      throw Exception(QCoreApplication::translate("TdmDgrEditorActions", "%1 cannot be read.").arg(name));
    if (f.size() > interop::kMaxImportFileBytes)
      throw Exception(QCoreApplication::translate("TdmDgrEditorActions", "%1 is too large.").arg(name));
    try {
      table = interop::text::ReadCsvData(f.readAll(), report);
    } catch (const Exception& e) {
      throw Exception(QStringLiteral("%1: %2").arg(name, e.Message()));
    }
  });
  if (!read) return;
  {
    TDiagramUpdate operation(*FDiagram, AUndoLabel);
    if (!Report([&] { interop::text::RefreshFromCsv(*FDiagram, *table, report); })) return;
    FDiagram->Modified();
  }
  if (!report.IsEmpty())
    Questions().ShowNotes(QCoreApplication::translate("TdmDgrEditorActions",
                                                      "The diagram was refreshed from %1, but not everything in "
                                                      "the table could be carried over: %2.")
                              .arg(name, report.Summary().join(QStringLiteral(", "))),
                          report.Lines().join(QLatin1Char('\n')));
}

}  // namespace tarnwick
