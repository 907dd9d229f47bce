#include "editor/window/EditorSetUp.h"

#include <QFont>
#include <QFontInfo>

#include "diagram/printing/PageLines.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramRuler.h"
#include "diagram/view/DiagramUndoStack.h"
#include "diagram/view/SnapGrid.h"
#include "editor/printing/PrintCommands.h"
#include "editor/window/AboutMenu.h"
#include "editor/window/ShortcutsWindow.h"
#include "editor/window/EditorActions.h"
#include "editor/window/EditorWindow.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

namespace tarnwick {

QString SystemSansFamily() {
  QFont sans(QStringLiteral("sans-serif"));
  sans.setStyleHint(QFont::SansSerif);
  // The family the alias resolves to, so the document names a real font.
  const QString family = QFontInfo(sans).family();
  return family.isEmpty() ? QStringLiteral("Sans Serif") : family;
}

void ApplyEditorSetUp(TdvDiagram& ADiagram) {
  ADiagram.GetLeftRuler()->SetVisible(true);
  ADiagram.GetTopRuler()->SetVisible(true);
  TSnapGrid* grid = ADiagram.GetSnapGrid();
  grid->SetStyle(gsRuler);
  grid->GetPen()->SetColor(TColor(0xC0C0C0));
  grid->SetSnapToRuler(true);
  grid->SetVisible(true);
  ADiagram.SetMouseWheelMode(mwVertical);
  ADiagram.SetShowCrossIndicators(true);
  ADiagram.SetColor(TColor(0xFFFFFF));
  // The desktop's own sans-serif face: a family every machine of the user's has.
  ADiagram.GetFont()->SetName(SystemSansFamily());
  ADiagram.SetDragStyle(dsShape);
  ADiagram.SetHandlesStyle(hsVisio);
  ADiagram.SetWheelZoom(true);
  ADiagram.SetAutoPage(true);
  ADiagram.GetPageLines()->SetVisible(true);
  // Snapshots are packed and small: the program keeps a long history.
  TDiagramUndoStack::Of(ADiagram).SetUndoLimit(EditorUndoLimit);
  // Last, so the first undo step goes back to a diagram with these settings, not before
  // them.
  ADiagram.ClearUndoStack();
}

void PrepareEditorWindow(TfmDiagramEditor& AForm) {
  ApplyEditorSetUp(*AForm.Diagram());
  TdmDgrEditorActions& actions = *AForm.Actions();
  actions.OnDiagramCleared = [&AForm] { ApplyEditorSetUp(*AForm.Diagram()); };
  // The machine's printers are asked for only when a print command is first used (each
  // one attaches them, see PrintCommands.cpp): listing them loads the print system's
  // client libraries, megabytes the start-up can do without. Until then pages are measured
  // as on a machine without printers. The page lines come out the same (a page's size in
  // diagram units does not depend on the printer's resolution); a new document takes the
  // built-in paper, as the first document of a session always did.
  actions.OnPageSetup = [&AForm] { ShowPageSetup(&AForm, *AForm.Diagram()); };
  actions.OnPreview = [&AForm] { ShowPrintPreview(&AForm, *AForm.Diagram()); };
  actions.OnPrint = [&AForm] { PrintWithDialog(&AForm, *AForm.Diagram()); };
  AddAboutMenu(AForm);
  AddKeyboardHelp(AForm);
}

}  // namespace tarnwick
