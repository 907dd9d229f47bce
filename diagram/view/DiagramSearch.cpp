// Searches by position: the topmost control, a link point, a handle. Walk orders are part
// of the behaviour: topmost first, block link points before line link points.
#include <algorithm>
#include <utility>
#include <vector>

#include "diagram/view/Diagram.h"
#include "diagram/view/ControlIndex.h"
#include "diagram/view/DiagramControlList.h"
#include "diagram/view/DiagramSelection.h"
#include "diagram/view/DiagramViewport.h"
#include "geometry/Conversions.h"
#include "geometry/Predicates.h"

namespace tarnwick {

namespace {
// Hit distance in the units of Pos; HandleAtPos rescales it when zoom is to be ignored.
constexpr int HitTolerance = 5;
}  // namespace

TDiagramControl* TdvDiagram::DControlAtPos(const TDot& Pos, TControlSearchMode SearchMode,
                                          TDiagramControlFilter AGroupFilter) {
  // A position over a ruler hits nothing; the ruler test runs in canvas coordinates.
  if (FViewport->IsRulerAt(ClientToCanvas(Pos))) return nullptr;
  // The cheap box test, widened by the tolerance, runs before the exact shape test, and the group
  // filter runs last.
  const auto hit = [&](TDiagramControl* c) {
    if (!c->IsVisible()) return false;
    if (SearchMode == csmIgnoreLines && c->IsLine()) return false;
    if (!PointInSquare(c->SurroundRect(), Pos, HitTolerance)) return false;
    if (!c->PointInControl(DotToPoint(Pos))) return false;
    switch (AGroupFilter) {
      case cfAll:
        return true;
      case cfIgnoreMembers:
        return !c->IsMember();
      case cfIgnoreAsMembers:
        return !c->AsMember();
      case cfIgnoreGroups:
        return !c->IsGroup();
    }
    // A filter value outside the four cases rejects the control.
    return false;
  };
  // Topmost first. The index gives the controls whose box holds the point (within the
  // tolerance), so the precise test runs on a few instead of all.
  if (TControlIndex::Enabled()) {
    // One more than the tolerance, so the query covers every box PointInSquare would accept: for
    // Pos (100, 100) it asks for 94..106 on both axes.
    const double reach = HitTolerance + 1;
    const std::vector<TDiagramControl*> near =
        FControls->FIndex.Overlapping(TSquare{Pos.X - reach, Pos.Y - reach, Pos.X + reach, Pos.Y + reach});
    // Walked from the end, as the list walk below is, so the later entry is tried first.
    for (auto it = near.rbegin(); it != near.rend(); ++it)
      if (hit(*it)) return *it;
    // With the index on there is no fallback: a control the index does not return is never hit.
    return nullptr;
  }
  // Without the index, every control is tested from the end of the list.
  for (int i = FControls->FDControls.Count() - 1; i >= 0; --i)
    if (hit(FControls->FDControls[i])) return FControls->FDControls[i];
  return nullptr;
}

TLinkPoint* TdvDiagram::LinkPointAtPos(const TDot& Pos, TDiagramControl* ADControl, bool OnlyUnselected,
                                       bool OnlyNodes, bool OnlyAcceptAnchoreds) {
  if (FViewport->IsRulerAt(ClientToCanvas(Pos))) return nullptr;
  auto search = [&](TDiagramControl* c) -> TLinkPoint* {
    // ADControl's own points are never returned; a null ADControl excludes nothing.
    if (!c->IsVisible() || c == ADControl || (OnlyUnselected && c->GetSelected())) return nullptr;
    TLinkPoints* points = c->GetLinkPoints();
    for (int i = 0; i < points->Count(); ++i) {
      TLinkPoint* p = points->GetItems(i);
      // Hidden and implicit points never hit. Within a control, the first point in list order that
      // lies inside the tolerance wins, not the nearest one.
      if (!p->GetVisible() || p->GetStyle() == ptImplicit) continue;
      if (OnlyNodes && !p->IsNode()) continue;
      if (OnlyAcceptAnchoreds && !p->GetAcceptAnchoreds()) continue;
      if (PointNearPoint(Pos, p->DiagramPoint(), HitTolerance)) return p;
    }
    return nullptr;
  };
  if (TControlIndex::Enabled()) {
    // A control's filed box holds its link points: only the controls near the point are
    // searched, blocks first, each list topmost first as below.
    const double reach = HitTolerance + 1;
    const std::vector<TDiagramControl*> near =
        FControls->FIndex.Overlapping(TSquare{Pos.X - reach, Pos.Y - reach, Pos.X + reach, Pos.Y + reach});
    std::vector<std::pair<int, TDiagramControl*>> blocks;
    for (TDiagramControl* c : near)
      if (TDiagramControlList::InBlockList(c)) blocks.emplace_back(FControls->FBlocks.IndexOf(c), c);
    // Descending place, the same order as the loop over FBlocks below.
    std::sort(blocks.begin(), blocks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [at, c] : blocks)
      if (TLinkPoint* p = search(c)) return p;
    // Blocks come up again here; a block already searched only finds nothing a second time.
    for (auto it = near.rbegin(); it != near.rend(); ++it)
      if (TLinkPoint* p = search(*it)) return p;
    return nullptr;
  }
  for (int i = FControls->FBlocks.Count() - 1; i >= 0; --i)
    if (TLinkPoint* p = search(FControls->FBlocks[i])) return p;
  for (int i = FControls->FDControls.Count() - 1; i >= 0; --i)
    if (TLinkPoint* p = search(FControls->FDControls[i])) return p;
  return nullptr;
}

TStretchHandle* TdvDiagram::HandleAtPos(const TDot& Pos, bool AIgnoreZoom) {
  if (FViewport->IsRulerAt(ClientToCanvas(Pos))) return nullptr;
  // When zoom is ignored, the tolerance is divided by the zoom and the DPI ratio: at zoom 0.5 and
  // ratio 1 it becomes 10.
  const int tolerance = AIgnoreZoom ? Round(HitTolerance / FViewport->FZoomRatio / GetScreenDPIRatio()) : HitTolerance;
  auto search = [&](TDiagramControl* c) -> TStretchHandle* {
    TStretchHandles* handles = c->GetHandles();
    for (int i = handles->Count() - 1; i >= 0; --i) {
      TStretchHandle* h = handles->GetItems(i);
      if (h->GetVisible() && PointNearPoint(Pos, h->DiagramPoint(), tolerance)) return h;
    }
    return nullptr;
  };
  // The selection block's handles are tested before those of any single control.
  if (FSelection->SelBlockInUse())
    if (TStretchHandle* h = search(FSelection->FSelBlock)) return h;
  // Only a selected control shows handles: the selection in z-order, not every control.
  for (TDiagramControl* c : FControls->FIndex.InZOrder(FSelection->FSelecteds.Vector()))
    if (c->GetSelected() && c->IsVisible())
      if (TStretchHandle* h = search(c)) return h;
  return nullptr;
}

bool TdvDiagram::ControlHintAt(TPoint CanvasPos, QString& AHint, TRect& AArea) {
  // Groups are skipped, so a member under the point gives its own hint.
  TDiagramControl* c = DControlAtPos(CanvasToClient(PointToDot(CanvasPos)), csmAll, cfIgnoreGroups);
  // The topmost control decides: one without a hint gives no hint, even if a control below it has
  // one.
  if (!c || !c->GetShowHint()) return false;
  AHint = c->GetHint();
  // The area is the control's surrounding box, turned back into canvas coordinates.
  AArea = SquareToRect(ClientToCanvas(c->SurroundRect()));
  return true;
}

}  // namespace tarnwick
