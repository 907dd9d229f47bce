#pragma once
// Moving the selection by dragging it. Every step computes one delta per selected control
// from the pointer travel (axis-locked with Ctrl, snapped to the grid) unless an end of a
// selected line comes within reach of an unselected link point: then the whole selection
// jumps so that the end lands on it, and the release anchors it there.
#include <vector>

#include "diagram/model/DiagramControlTypes.h"
#include "diagram/view/interaction/DiagramTool.h"
#include "diagram/view/interaction/LiveRouting.h"

namespace tarnwick {

class TDiagramControl;

class TMoveTool : public TDiagramTool {
 public:
  using TDiagramTool::TDiagramTool;
  bool Serves(TMouseState AState) const override { return AState == msMoving; }
  void MouseMove(TShiftState Shift, TPoint APos) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, TPoint APos) override;
  void Cancel() override;
  void PaintOverlay(TCanvas& ACanvas) override;

  // Starts a move from the drag start the press stored.
  void Begin();
  // The pointer travel for AControl in diagram units, restricted and snapped.
  TDot MoveDelta(TDiagramControl* AControl, TPoint APos) const;
  const std::vector<TControlMoveInfo>& MoveInfos() const { return FControlMoveInfos; }
  const TLiveRouting& LiveRouting() const { return FLive; }

 private:
  // The controls that move, in selection order, and the selection block when in use.
  std::vector<TDiagramControl*> Movers() const;
  void FillMoveInfos(TControlMoveAction AAction, TPoint APos);
  bool MoveStep(TPoint APos);
  void EndMove(bool ACancel, TPoint APos);
  // The picture the drag paints over, and the previews' paint modes, come with the first
  // step: a click that only selects never paints the whole window a second time.
  void TakePicture();

  std::vector<TControlMoveInfo> FControlMoveInfos;
  std::vector<TDiagramControl*> FMovers;
  bool FCtrlDown = false;
  bool FPictureTaken = false;
  TLiveRouting FLive;
};

}  // namespace tarnwick
