#pragma once
// The view settings the program gives every diagram it edits (rulers, the ruler grid,
// wheel zoom, page lines, the handles' look). They are the program's choice, not part of
// a document, so New puts them back after clearing.
#include <QString>

namespace tarnwick {

class TdvDiagram;
class TfmDiagramEditor;

// The states of the undo history the program keeps.
inline constexpr int EditorUndoLimit = 100;

void ApplyEditorSetUp(TdvDiagram& ADiagram);
// The family the desktop's "sans-serif" resolves to: the font of a new document.
QString SystemSansFamily();
// What the program does with a new editor window: the view settings on its diagram (and
// again after New) and the Help menu.
void PrepareEditorWindow(TfmDiagramEditor& AForm);

}  // namespace tarnwick
