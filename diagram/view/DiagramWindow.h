#pragma once
// The diagram's window side: the two scroll-bar widgets beside the drawing, their layout
// inside the border, and scroll requests coming from them. The widgets live in a private
// part, so no widget header reaches the diagram's public header.
#include <memory>

#include "diagram/view/DiagramScrollBar.h"
#include "platform/core/Types.h"

namespace tarnwick {

class TdvDiagram;

class TDiagramWindow {
 public:
  explicit TDiagramWindow(TdvDiagram& ADiagram);
  ~TDiagramWindow();
  TDiagramWindow(const TDiagramWindow&) = delete;
  TDiagramWindow& operator=(const TDiagramWindow&) = delete;

  // Makes the scroll-bar widgets once the window exists.
  void CreateScrollBars();
  // Makes the window's scroll bars show what the diagram's scroll bars say.
  void SyncScrollBars();
  void LayoutScrollBars();
  // A request from a window scroll bar, through the bar's exception boundary.
  void Scroll(TScrollBarKind AKind, TScrollCode ACode, int ATrackPos);
  // The platform's scroll-bar thickness while a window exists, else 0.
  int PlatformScrollBarThickness() const;
  // Where the drawing shows, in window coordinates: inside the border and beside the
  // scroll bars that are shown. The whole window when there is no window.
  TRect DrawingArea() const;
  // The square between the two scroll bars when both are shown; empty otherwise.
  TRect ScrollBarCorner() const;
  bool HasParentWindow() const;

  // Repaints. Everything is to be painted again.
  void InvalidateAll();
  // Only what the controls reported since the window was last told, measured once the
  // work that reported it is done (a report may come from a control half made): the
  // whole window when that cannot be bounded.
  void InvalidateChanges();
  // Paints at once what waits to be painted, and nothing when nothing does.
  void RepaintPending();
  // A paint event painted AArea (window pixels), with what the diagram shows now.
  void Painted(const TRect& AArea);

 private:
  // The window's border and scroll bars as they are laid out now.
  struct TFrame {
    int Border = 0;
    int Thickness = 0;  // of a scroll bar; 0 without the bars' widgets
    int Width = 0;      // inside the border
    int Height = 0;
    bool Vert = false;  // the vertical bar is shown
    bool Horz = false;
  };
  TFrame Frame() const;
  void FlushChanges();
  bool InvalidateChangedArea();

  struct TPrivate;
  TdvDiagram& FDiagram;
  std::unique_ptr<TPrivate> FPrivate;
};

}  // namespace tarnwick
