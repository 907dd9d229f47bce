// Selection as a whole: counting with filters, selecting and unselecting in bulk, and the
// events of selecting; every bulk change runs in one selection bracket.
#include "diagram/view/DiagramSelection.h"

#include <unordered_set>

#include "diagram/model/DiagramControl.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/UpdateGuard.h"
#include "diagram/view/accessibility/DiagramAccessibility.h"

namespace tarnwick {

namespace {

bool PassesFilter(const TDiagramControl* c, TDiagramControlFilter AFilter) {
  switch (AFilter) {
    case cfAll:
      return true;
    case cfIgnoreMembers:
      return !c->IsMember();
    case cfIgnoreGroups:
      return !c->IsGroup();
    case cfIgnoreAsMembers:
      return !c->AsMember();
  }
  return true;
}

}  // namespace

int TDiagramSelection::Count(TDiagramControlFilter AFilter) const {
  if (AFilter == cfAll) return FSelecteds.Count();
  int n = 0;
  for (TDiagramControl* c : FSelecteds)
    if (PassesFilter(c, AFilter)) ++n;
  return n;
}

int TDiagramSelection::BlockCount(TDiagramControlFilter AFilter) const {
  int n = 0;
  for (TDiagramControl* c : FDiagram.FControls->FBlocks)
    if (c->GetSelected() && PassesFilter(c, AFilter)) ++n;
  return n;
}

int TDiagramSelection::LinkCount() const {
  int n = 0;
  for (TDiagramControl* c : FDiagram.FControls->FLinks)
    if (c->GetSelected()) ++n;
  return n;
}

void TDiagramSelection::SelectAll() {
  TDiagramUpdate bracket(FDiagram, ukSelection);
  const TList<TDiagramControl*>& list = FDiagram.FControls->FDControls;
  // A copy: selecting may run handlers that change the lists.
  const std::vector<TDiagramControl*> controls = list.Vector();
  for (TDiagramControl* c : controls)
    if (list.Contains(c) && c->IsVisible() && !c->GetSelected() && !c->IsMember()) c->SetSelected(true);
}

void TDiagramSelection::UnselectAll() {
  TDiagramUpdate bracket(FDiagram, ukSelection);
  // Repaints only what was selected: each control unselected asks for itself.
  TDiagramUpdate update(FDiagram, ukUpdate, true);
  TControlIndex& index = FDiagram.FControls->FIndex;
  // The selected controls in z-order, from the selection rather than a walk of every
  // control. A handler told of one of them may free others, so each must still be on the
  // list when its turn comes; the index answers that without searching the list.
  std::vector<TDiagramControl*> selected;
  for (TDiagramControl* c : index.InZOrder(FSelecteds.Vector()))
    if (c->GetSelected() && c->IsVisible()) selected.push_back(c);
  for (TDiagramControl* c : selected)
    if (index.Holds(c) && c->IsVisible() && c->GetSelected()) c->SetSelected(false);
}

void TDiagramSelection::UnselectInvisible() {
  const std::vector<TDiagramControl*> selected = FSelecteds.Vector();
  for (TDiagramControl* c : selected)
    if (FSelecteds.Contains(c) && !c->IsVisible()) c->SetSelected(false);
}

void TDiagramSelection::ShowSelectionChange(TDiagramControl* AControl) {
  // Its handles come or go, and a line is drawn with its selection pen: however the flag
  // was set, the control is repainted where it stands.
  FDiagram.FControls->FIndex.LooksChanged(AControl);
  FDiagram.RequestControlRedraw();
}

void TDiagramSelection::Adopt(TDiagramControl* AControl) {
  if (AControl->GetSelected() && !FSelecteds.Contains(AControl)) FSelecteds.Add(AControl);
}

void TDiagramSelection::Selected(TDiagramControl* AControl) {
  if (!FSelecteds.Contains(AControl)) FSelecteds.Add(AControl);
  TDiagramUpdate bracket(FDiagram, ukSelection);
  ShowSelectionChange(AControl);
  Fire(FDiagram.OnSelectDControl, &FDiagram, AControl);
  FDiagram.DesignEvent(etControlSelected);
  AccessibleSelectionChanged(FDiagram, AControl, true);
}

void TDiagramSelection::Unselected(TDiagramControl* AControl) {
  FSelecteds.Remove(AControl);
  TDiagramUpdate bracket(FDiagram, ukSelection);
  ShowSelectionChange(AControl);
  Fire(FDiagram.OnUnselectDControl, &FDiagram, AControl);
  FDiagram.DesignEvent(etControlUnselected);
  AccessibleSelectionChanged(FDiagram, AControl, false);
}

void TDiagramSelection::SetGroupSelected(TDiagramControl* AControl, bool AValue) {
  if (!AControl) return;
  TDiagramUpdate bracket(FDiagram, ukSelection);
  // The flag is written directly: a group's members follow it whatever their own
  // restrictions say.
  if (AControl->FSelected != AValue) {
    AControl->FSelected = AValue;
    if (AValue)
      FDiagram.DControlSelected(AControl);
    else
      FDiagram.DControlUnselected(AControl);
  }
  for (int i = 0; i < AControl->GetMemberCount(); ++i) SetGroupSelected(AControl->GetMember(i), AValue);
}

void TDiagramSelection::HideForOutput() {
  if (FHiddenDepth++ > 0) return;
  FHidden.clear();
  for (TDiagramControl* c : FSelecteds)
    if (c->FSelected) {
      c->FSelected = false;
      FHidden.push_back(c);
    }
}

void TDiagramSelection::ShowAfterOutput() {
  if (FHiddenDepth == 0 || --FHiddenDepth > 0) return;
  // Only controls still selected get their flag back: one that left the diagram meanwhile
  // is no longer in the list.
  const std::unordered_set<TDiagramControl*> still(FSelecteds.begin(), FSelecteds.end());
  for (TDiagramControl* c : FHidden)
    if (still.count(c)) c->FSelected = true;
  FHidden.clear();
}

bool TDiagramSelection::IsShowingGroupSelection() const {
  return FDiagram.GetSelectionMode() == slmGroup && Count(cfIgnoreAsMembers) > 1;
}

}  // namespace tarnwick
