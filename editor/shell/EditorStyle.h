#pragma once
// The program's style: the desktop's own, except for a few standard pictures it draws
// itself (see EditorStyle.cpp for why).
class QStyle;

namespace tarnwick {

// A new style over the one the application would have chosen (or asked for with -style).
QStyle* CreateEditorStyle();

}  // namespace tarnwick
