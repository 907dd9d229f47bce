#pragma once
// The editor's ways of zooming the view beyond setting a percentage: about a point (the
// wheel zooms about the mouse, so what is under it stays there), and fitting the whole
// drawing or the first page into the window. They change the view only, never the
// document.
#include <functional>

#include "platform/core/Types.h"

namespace tarnwick {

class TdvDiagram;

// Sets the zoom and scrolls so the diagram point under ACanvasPos (a position in the
// diagram's window) stays under it, as far as the scroll ranges allow.
void ZoomAbout(TdvDiagram& ADiagram, int AZoom, TPoint ACanvasPos);
// Ctrl+wheel zooms in the diagram's wheel steps about the mouse (while WheelZoom is on);
// AZoomed, when given, runs after each such zoom.
void ZoomWheelAboutMouse(TdvDiagram& ADiagram, std::function<void()> AZoomed = {});
// Every control shown, with a small margin, as large as the window allows.
void FitDrawing(TdvDiagram& ADiagram);
// Scrolls the drawing into view: at the present zoom when it fits there, else fitted. A
// document from another editor may lie far from the origin, where a window showing the
// origin would look empty.
void ShowDrawing(TdvDiagram& ADiagram);
// The first printed page shown whole.
void FitPage(TdvDiagram& ADiagram);

}  // namespace tarnwick
