// Opening another editor's file. The file becomes a new, unsaved document named after it:
// its own file is never written, since saving there would replace the user's original
// with a format its editor cannot read.
#include "editor/window/EditorImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "diagram/persistence/DocumentImage.h"
#include "diagram/view/Diagram.h"
#include "editor/window/EditorActions.h"
#include "editor/window/EditorQuestions.h"
#include "editor/window/FileErrors.h"
#include "interop/Formats.h"

namespace tarnwick {

namespace {

// Runs AWork; an import error is told with the format's name and what the reader found,
// anything else as any failed open.
bool RunImport(IEditorQuestions& AQuestions, const QString& AFileName, const interop::TFileFormat& AFormat,
               const std::function<void()>& AWork) {
  QString problem;
  const bool done = RunFileTask(AQuestions, TFileTask::Open, AFileName, [&] {
    try {
      AWork();
    } catch (const interop::EImportError& e) {
      problem = e.Message();
    }
  });
  if (!done) return false;
  if (problem.isEmpty()) return true;
  const QFileInfo file(AFileName);
  AQuestions.ShowFailure(QCoreApplication::translate("FileErrors", "Could not open %1 as a %2 file: %3")
                             .arg(QuotedName(file.fileName()), QLatin1String(AFormat.ShortName), problem),
                         FileDetail(file.absoluteFilePath(), problem));
  return false;
}

}  // namespace

bool IsForeignDocumentName(const QString& AFileName) {
  for (const interop::TFileFormat& format : interop::ImportFormats())
    if (interop::HasExtension(format, AFileName)) return true;
  // Nor is an image whose diagram was opened.
  for (const QString& ext : DocumentImageExtensions())
    if (AFileName.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive)) return true;
  return false;
}

QString DiagramNameFor(const QString& AForeignFile) {
  const QFileInfo file(AForeignFile);
  QString name = file.fileName();
  // "plan.drawio.svg" becomes "plan.dgr", not "plan.drawio.dgr".
  bool stripped = false;
  for (const interop::TFileFormat& format : interop::ImportFormats())
    for (const QString& ext : format.Extensions)
      if (!stripped && name.endsWith(QLatin1Char('.') + ext, Qt::CaseInsensitive)) {
        name.chop(ext.size() + 1);
        stripped = true;
      }
  if (!stripped) name = file.completeBaseName();
  return file.dir().filePath(name + QStringLiteral(".dgr"));
}

std::optional<bool> TdmDgrEditorActions::ImportForeign(const QString& AFileName) {
  const QByteArray data = interop::ReadCandidate(AFileName);
  const interop::TFileFormat* format = data.isEmpty() ? nullptr : interop::DetectFormat(data, AFileName);
  if (!format) return std::nullopt;
  interop::TImportOptions options;
  QStringList pages;
  if (!RunImport(Questions(), AFileName, *format, [&] { pages = format->Reader->PageNames(data); })) return false;
  if (pages.size() > 1) {
    const std::optional<int> page = Questions().ChoosePage(QFileInfo(AFileName).fileName(), pages);
    // Cancelled: nothing changes, and the file is not at fault.
    if (!page) return true;
    options.Page = *page;
  }
  FDiagram->CloseEditor(false);
  interop::TImportReport report;
  // A file that does not import leaves the diagram as it was.
  if (!RunImport(Questions(), AFileName, *format,
                 [&] { report = interop::ImportDocument(*FDiagram, *format, data, options); }))
    return false;
  // Undo must not lead back into the document that was open before.
  FDiagram->ClearUndoStack();
  SetCurrentDiagramFileName(AFileName);
  FImported = true;
  FNewDiagram = false;
  // Nothing of it is saved anywhere yet.
  SetModified(true);
  if (OnDocumentNamed) OnDocumentNamed(AFileName);
  const QString from =
      QCoreApplication::translate("TdmDgrEditorActions", "Imported from %1").arg(QLatin1String(format->ShortName));
  const QStringList summary = report.Summary();
  if (OnImported)
    OnImported(summary.isEmpty() ? from : from + QStringLiteral(": ") + summary.join(QStringLiteral(", ")));
  if (!report.IsEmpty())
    Questions().ShowNotes(
        QCoreApplication::translate("TdmDgrEditorActions",
                                    "%1 was imported from %2, but not everything could be carried over exactly: %3.")
            .arg(QuotedName(QFileInfo(AFileName).fileName()), QLatin1String(format->ShortName),
                 summary.join(QStringLiteral(", "))),
        report.Lines().join(QLatin1Char('\n')));
  return true;
}

}  // namespace tarnwick
