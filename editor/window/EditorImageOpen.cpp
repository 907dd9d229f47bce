// Opening a PNG, SVG or PDF export opens the diagram it carries. The document is taken as
// imported: the picture is not a document, and saving over it would replace the image
// with text no viewer shows.
#include <QCoreApplication>
#include <QFileInfo>

#include "diagram/persistence/DocumentImage.h"
#include "diagram/view/Diagram.h"
#include "editor/window/EditorActions.h"
#include "editor/window/EditorQuestions.h"
#include "editor/window/FileErrors.h"

namespace tarnwick {

bool TdmDgrEditorActions::OpenDocumentImage(const QString& AFileName) {
  FDiagram->CloseEditor(false);
  const QFileInfo file(AFileName);
  const QString quoted = QuotedName(file.fileName());
  QString problem;
  // A damaged file or one without a diagram leaves the diagram as it was.
  const bool done = RunFileTask(Questions(), TFileTask::Open, AFileName, [&] {
    try {
      FDiagram->LoadFromFile(AFileName);
    } catch (const EDocumentImageError& e) {
      problem = e.Message();
    }
  });
  if (!done) return false;
  if (!problem.isEmpty()) {
    // The reader's message names the file as given; told after the file's own name, the
    // file is "it": "Could not open ‘plan.png’: it contains no Tarnwick diagram".
    QString reason = problem;
    reason.replace(AFileName, QCoreApplication::translate("TdmDgrEditorActions", "it"));
    if (reason.endsWith(QLatin1Char('.'))) reason.chop(1);
    if (!reason.isEmpty()) reason[0] = reason[0].toLower();
    Questions().ShowFailure(QCoreApplication::translate("FileErrors", "Could not open %1: %2").arg(quoted, reason),
                            FileDetail(file.absoluteFilePath(), problem));
    return false;
  }
  SetCurrentDiagramFileName(AFileName);
  FImported = true;
  FNewDiagram = false;
  // The diagram is not saved anywhere as a document yet.
  SetModified(true);
  if (OnDocumentNamed) OnDocumentNamed(AFileName);
  if (OnImported)
    OnImported(QCoreApplication::translate("TdmDgrEditorActions", "Opened the diagram kept in %1").arg(quoted));
  return true;
}

}  // namespace tarnwick
