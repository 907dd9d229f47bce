// The file commands and the close guard. A document's name changes only once it has been
// read or written: a failed open keeps the open document and its name, and a failed save
// never points a later Save at a file that holds something else.
#include <QCoreApplication>
#include <QFileInfo>

#include "diagram/persistence/DocumentImage.h"
#include "diagram/view/Diagram.h"
#include "editor/window/EditorActions.h"
#include "editor/window/EditorImport.h"
#include "editor/window/EditorQuestions.h"
#include "editor/window/FileErrors.h"

namespace tarnwick {

void TdmDgrEditorActions::NewDiagram() {
  if (!FDiagram) return;
  if (FModified &&
      Questions().Ask(QCoreApplication::translate("TdmDgrEditorActions", "Create new diagram and discard changes?"),
                      false) != TAnswer::Yes)
    return;
  FDiagram->CloseEditor(false);
  SetCurrentDiagramFileName(QString());
  FImported = false;
  FDiagram->Clear(true);
  // The program's own view settings are not part of a document: they come back.
  if (OnDiagramCleared) OnDiagramCleared();
  // Undo must not bring the discarded document back.
  FDiagram->ClearUndoStack();
  SetModified(false);
  FNewDiagram = true;
}

void TdmDgrEditorActions::OpenDiagram() {
  if (!FDiagram) return;
  const std::optional<QString> name = Questions().ChooseOpenFile();
  if (name) OpenAsking(*name);
}

bool TdmDgrEditorActions::OpenAsking(const QString& AFileName) {
  if (FModified) {
    // As when closing: the changes can be saved first, not only kept by not opening.
    switch (Questions().AskToSave(
        QCoreApplication::translate("TdmDgrEditorActions", "Open new diagram and discard current changes?"))) {
      case TAnswer::Yes:
        if (!SaveDiagram()) return true;
        break;
      case TAnswer::No:
        break;
      case TAnswer::Cancel:
        return true;
    }
  }
  return OpenFile(AFileName);
}

bool TdmDgrEditorActions::RestoreRecovered(const QString& ARecoveredFile, const QString& AFileName) {
  if (!LoadDocument(ARecoveredFile)) return false;
  // The document belongs to its own file (or to none); it has not been saved there.
  FDiagram->SetDocumentFileName(AFileName);
  SetCurrentDiagramFileName(AFileName);
  // Work recovered from an imported document still must not be saved over its original.
  FImported = IsForeignDocumentName(AFileName);
  FNewDiagram = AFileName.isEmpty();
  SetModified(true);
  return true;
}

bool TdmDgrEditorActions::LoadDocument(const QString& AFileName) {
  if (!FDiagram) return false;
  FDiagram->CloseEditor(false);
  // A document that does not read leaves the diagram as it was.
  return RunFileTask(Questions(), TFileTask::Open, AFileName, [&] { FDiagram->LoadFromFile(AFileName); });
}

bool TdmDgrEditorActions::OpenFile(const QString& AFileName) {
  if (!FDiagram) return false;
  if (const std::optional<bool> imported = ImportForeign(AFileName)) return *imported;
  if (IsDocumentImage(AFileName)) return OpenDocumentImage(AFileName);
  if (!LoadDocument(AFileName)) return false;
  SetCurrentDiagramFileName(AFileName);
  FImported = false;
  SetModified(false);
  FNewDiagram = false;
  if (OnDocumentNamed) OnDocumentNamed(AFileName);
  return true;
}

bool TdmDgrEditorActions::SaveTo(const QString& AFileName) {
  // The file is replaced atomically: a failed save keeps what was on disk.
  if (!RunFileTask(Questions(), TFileTask::Save, AFileName, [&] { FDiagram->SaveToFile(AFileName); })) return false;
  FImported = false;
  SetCurrentDiagramFileName(AFileName);
  SetModified(false);
  FNewDiagram = false;
  if (OnDocumentNamed) OnDocumentNamed(AFileName);
  return true;
}

bool TdmDgrEditorActions::SavedByProgram() {
  if (!OnSaveDiagram) return false;
  OnSaveDiagram();
  SetModified(false);
  FNewDiagram = false;
  return true;
}

bool TdmDgrEditorActions::SaveDiagram() {
  if (!FDiagram) return false;
  FDiagram->CloseEditor(true);
  if (SavedByProgram()) return true;
  if (FCurrentDiagramFileName.isEmpty() || FImported) return SaveDiagramAs();
  return SaveTo(FCurrentDiagramFileName);
}

bool TdmDgrEditorActions::SaveDiagramAs() {
  if (!FDiagram) return false;
  FDiagram->CloseEditor(true);
  if (SavedByProgram()) return true;
  // An imported document is offered its original's name as a .dgr beside it.
  const std::optional<QString> name =
      Questions().ChooseSaveFile(FImported ? DiagramNameFor(FCurrentDiagramFileName) : FCurrentDiagramFileName);
  if (!name) return false;
  const QString target = WithDiagramExtension(*name);
  if (FImported && QFileInfo(target) == QFileInfo(FCurrentDiagramFileName)) {
    // Writing a .dgr over the original would leave its editor with a file it cannot read.
    Questions().ShowError(QCoreApplication::translate("TdmDgrEditorActions",
                                                      "%1 is the file this diagram was imported from. Save it under "
                                                      "a name ending in .dgr instead.")
                              .arg(QuotedName(QFileInfo(target).fileName())));
    return false;
  }
  return SaveTo(target);
}

bool TdmDgrEditorActions::CanClose() {
  // A text being typed is part of the document: it is taken before asking, so the answer
  // covers it and Yes saves it.
  if (FDiagram) FDiagram->CloseEditor(true);
  if (!FModified) return true;
  switch (Questions().AskToSave(
      QCoreApplication::translate("TdmDgrEditorActions", "Save changes to the current diagram?"))) {
    case TAnswer::Yes:
      SaveDiagram();
      return !FModified;
    case TAnswer::No:
      return true;
    case TAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace tarnwick
