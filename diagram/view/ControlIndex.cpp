#include "diagram/view/ControlIndex.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "diagram/lines/CustomLine.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/lines/routing/LineRouting.h"
#include "diagram/model/CustomBlock.h"
#include "diagram/model/DiagramControl.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/StretchHandles.h"
#include "diagram/model/Shadow.h"
#include "diagram/view/PaintReach.h"
#include "platform/gui/Pen.h"

namespace tarnwick {

namespace {

// A line with no points answers an inverted rectangle: it adds nothing.
void Unite(TSquare& ABox, bool& AAny, const TSquare& S) {
  if (!(S.Left <= S.Right && S.Top <= S.Bottom)) return;
  if (!AAny) {
    ABox = S;
    AAny = true;
    return;
  }
  ABox = TSquare{std::min(ABox.Left, S.Left), std::min(ABox.Top, S.Top), std::max(ABox.Right, S.Right),
                 std::max(ABox.Bottom, S.Bottom)};
}

// How far a control's strokes reach past its geometry: half its pen and more; for a line
// its arrow heads and the half circles it jumps with (their radius grows with the pen).
double StrokeMargin(TDiagramControl* C) {
  if (auto* line = dynamic_cast<TCustomDiagramLine*>(C)) {
    const int pen = std::max(line->GetPen()->GetWidth(), line->GetSelPen()->GetWidth());
    double margin = pen + 2.0 + 2.0 * std::max(1, pen);
    int head = 0;
    for (TLineArrow* arrow : {line->GetSourceArrow(), line->GetTargetArrow()})
      head = std::max({head, arrow->GetWidth(), arrow->GetHeight(), arrow->GetPen()->GetWidth()});
    return margin + head;
  }
  if (auto* block = dynamic_cast<TCustomDiagramBlock*>(C)) {
    double margin = block->GetPen()->GetWidth();
    if (TBlockShadow* shadow = block->GetShadow(); shadow && shadow->GetVisible())
      margin += std::max(std::abs(shadow->GetHOffset()), std::abs(shadow->GetVOffset()));
    return margin;
  }
  return 0;
}

bool IndexEnabled = true;

}  // namespace

void TControlIndex::SetEnabled(bool AValue) { IndexEnabled = AValue; }
bool TControlIndex::Enabled() { return IndexEnabled; }

TSquare TControlIndex::ReachOf(TDiagramControl* AControl) {
  TSquare box{};
  bool any = false;
  Unite(box, any, AControl->ControlRect());
  Unite(box, any, AControl->SurroundRect());
  Unite(box, any, PaintReach(AControl));
  for (int i = 0; i < AControl->GetMemberCount(); ++i)
    if (TDiagramControl* m = AControl->GetMember(i)) Unite(box, any, ReachOf(m));
  // Link points and handles may stand off the outline (a curve's control points): a
  // search for them asks the index too.
  const auto point = [&box, &any](TDot P) {
    if (std::isfinite(P.X) && std::isfinite(P.Y)) Unite(box, any, TSquare{P.X, P.Y, P.X, P.Y});
  };
  TLinkPoints* points = AControl->GetLinkPoints();
  for (int i = 0; i < points->Count(); ++i) point(points->GetItems(i)->DiagramPoint());
  TStretchHandles* handles = AControl->GetHandles();
  for (int i = 0; i < handles->Count(); ++i) point(handles->GetItems(i)->DiagramPoint());
  if (!any) return box;
  // One unit more for the rounding of coordinates to pixels.
  const double margin = StrokeMargin(AControl) + 1;
  return TSquare{box.Left - margin, box.Top - margin, box.Right + margin, box.Bottom + margin};
}

int TControlIndex::SlotOf(TDiagramControl* AControl) const {
  const auto it = FSlots.find(AControl);
  return it == FSlots.end() ? -1 : it->second;
}

void TControlIndex::Added(TDiagramControl* AControl) {
  if (AControl->GetIntPaintMode() != pmNormal) FCursorControls.insert(AControl);
  if (!FBuilt || SlotOf(AControl) >= 0) return;
  int slot;
  if (!FFree.empty()) {
    slot = FFree.back();
    FFree.pop_back();
    FBySlot[static_cast<std::size_t>(slot)] = AControl;
  } else {
    slot = static_cast<int>(FBySlot.size());
    FBySlot.push_back(AControl);
    FZ.push_back(-1);
    FDirty.push_back(0);
    FSurround.emplace_back();
    FCounted.push_back(0);
  }
  FSlots.emplace(AControl, slot);
  FZ[static_cast<std::size_t>(slot)] = -1;
  FDirty[static_cast<std::size_t>(slot)] = 0;
  ControlPlaceChanged(AControl);
}

void TControlIndex::Removed(TDiagramControl* AControl) {
  FCursorControls.erase(AControl);
  FRoutedLines.erase(AControl);
  const int slot = SlotOf(AControl);
  if (slot < 0) return;
  NoteDamage(AControl, slot);
  for (TDamage& d : FDamage)
    if (d.Control == AControl) d.Control = nullptr;
  Uncount(slot);
  FSlots.erase(AControl);
  FGrid.Remove(slot);
  FBySlot[static_cast<std::size_t>(slot)] = nullptr;
  FDirty[static_cast<std::size_t>(slot)] = 0;
  FFree.push_back(slot);
}

void TControlIndex::Cleared() {
  ClearPlaces();
  FCursorControls.clear();
}

void TControlIndex::ClearPlaces() {
  FGrid.Clear();
  FSlots.clear();
  FBySlot.clear();
  FZ.clear();
  FDirty.clear();
  FDirtySlots.clear();
  FFree.clear();
  FSurround.clear();
  FCounted.clear();
  FRoutedLines.clear();
  FAnyExtent = false;
  FExtentStale = true;
  FLayerStateKnown = false;
  FBuilt = false;
  // Everything is filed anew: nothing tells what the window shows any more.
  FDamage.clear();
  FDamageUnknown = true;
}

void TControlIndex::ControlPlaceChanged(TDiagramControl* AControl) {
  // A control's paint mode is reported here too: a drag's preview paints it elsewhere.
  if (AControl->GetIntPaintMode() != pmNormal)
    FCursorControls.insert(AControl);
  else if (!FCursorControls.empty())
    FCursorControls.erase(AControl);
  if (!FBuilt) return;
  // A group's box holds its members': a member that moves moves its groups' boxes too.
  for (TDiagramControl* c = AControl; c; c = c->GetGroupBlock()) {
    const int slot = SlotOf(c);
    if (slot >= 0) NoteDamage(c, slot);
    if (slot < 0 || FDirty[static_cast<std::size_t>(slot)]) continue;
    FDirty[static_cast<std::size_t>(slot)] = 1;
    FDirtySlots.push_back(slot);
  }
}

void TControlIndex::File(int ASlot) {
  FGrid.Set(ASlot, ReachOf(FBySlot[static_cast<std::size_t>(ASlot)]));
  Count(ASlot);
}

namespace {

bool SameSquare(const TSquare& A, const TSquare& B) {
  return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}

// Side by side, as the scroll ranges have always measured: a side that is not a number
// leaves the union's side as it was, instead of spoiling the whole extent.
void Grow(TSquare& AExtent, bool& AAny, const TSquare& R) {
  if (!AAny) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    AExtent = TSquare{Inf, Inf, -Inf, -Inf};
    AAny = true;
  }
  AExtent = TSquare{std::min(AExtent.Left, R.Left), std::min(AExtent.Top, R.Top), std::max(AExtent.Right, R.Right),
                    std::max(AExtent.Bottom, R.Bottom)};
}

}  // namespace

void TControlIndex::Uncount(int ASlot) {
  const auto i = static_cast<std::size_t>(ASlot);
  if (!FCounted[i]) return;
  // Only a part on the edge can have held the union where it is; any other leaves it.
  const TSquare& r = FSurround[i];
  if (FAnyExtent &&
      !(r.Left > FExtent.Left && r.Top > FExtent.Top && r.Right < FExtent.Right && r.Bottom < FExtent.Bottom))
    FExtentStale = true;
  FCounted[i] = 0;
}

void TControlIndex::Count(int ASlot) {
  const auto i = static_cast<std::size_t>(ASlot);
  TDiagramControl* c = FBySlot[i];
  if (IsRoutedLine(c))
    FRoutedLines.insert(c);
  else if (!FRoutedLines.empty())
    FRoutedLines.erase(c);
  const bool counted = c->IsVisible() && !c->IsGroup();
  const TSquare r = counted ? c->SurroundRect() : TSquare{};
  // Selecting or repainting a control reports it without moving it.
  if (counted && FCounted[i] && SameSquare(r, FSurround[i])) return;
  Uncount(ASlot);
  if (!counted) return;
  FCounted[i] = 1;
  FSurround[i] = r;
  if (!FExtentStale) Grow(FExtent, FAnyExtent, r);
}

std::optional<TSquare> TControlIndex::VisibleSurround(const std::vector<uint64_t>& ALayerState) {
  Sync();
  if (!FLayerStateKnown || ALayerState != FLayerState) {
    for (std::size_t i = 0; i < FBySlot.size(); ++i)
      if (FBySlot[i]) Count(static_cast<int>(i));
    FLayerState = ALayerState;
    FLayerStateKnown = true;
  }
  if (FExtentStale) {
    FAnyExtent = false;
    for (std::size_t i = 0; i < FCounted.size(); ++i)
      if (FCounted[i]) Grow(FExtent, FAnyExtent, FSurround[i]);
    FExtentStale = false;
  }
  if (!FAnyExtent) return std::nullopt;
  return FExtent;
}

std::vector<TDiagramControl*> TControlIndex::InCursorState() const {
  return std::vector<TDiagramControl*>(FCursorControls.begin(), FCursorControls.end());
}

std::vector<TDiagramControl*> TControlIndex::SortedControls(std::vector<int>& ASlots) {
  SortByZ(ASlots);
  ASlots.erase(std::unique(ASlots.begin(), ASlots.end()), ASlots.end());
  std::vector<TDiagramControl*> result;
  result.reserve(ASlots.size());
  for (int slot : ASlots) result.push_back(FBySlot[static_cast<std::size_t>(slot)]);
  return result;
}

std::vector<TDiagramControl*> TControlIndex::InZOrder(const std::vector<TDiagramControl*>& AControls) {
  Sync();
  std::vector<int> found;
  found.reserve(AControls.size());
  for (TDiagramControl* c : AControls)
    if (const int slot = SlotOf(c); slot >= 0) found.push_back(slot);
  return SortedControls(found);
}

std::vector<TDiagramControl*> TControlIndex::TopLevelInZOrder(const std::vector<TDiagramControl*>& AControls) {
  Sync();
  std::vector<int> found;
  found.reserve(AControls.size());
  for (TDiagramControl* c : AControls)
    if (const int slot = SlotOf(c->IsMember() ? c->GetMasterGroup() : c); slot >= 0) found.push_back(slot);
  return SortedControls(found);
}

bool TControlIndex::Holds(TDiagramControl* AControl) {
  Sync();
  return SlotOf(AControl) >= 0;
}

std::vector<TDiagramControl*> TControlIndex::RoutedLines() {
  Sync();
  return InZOrder(std::vector<TDiagramControl*>(FRoutedLines.begin(), FRoutedLines.end()));
}

void TControlIndex::Build() {
  ClearPlaces();
  const int n = FControls.Count();
  FSlots.reserve(static_cast<std::size_t>(n));
  FBySlot.assign(FControls.begin(), FControls.end());
  FZ.resize(static_cast<std::size_t>(n));
  FDirty.assign(static_cast<std::size_t>(n), 0);
  FSurround.resize(static_cast<std::size_t>(n));
  FCounted.assign(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    FSlots.emplace(FBySlot[static_cast<std::size_t>(i)], i);
    FZ[static_cast<std::size_t>(i)] = i;
    File(i);
  }
  FBuilt = true;
}

void TControlIndex::Sync() {
  if (!FBuilt) {
    Build();
    return;
  }
  for (int slot : FDirtySlots)
    if (FDirty[static_cast<std::size_t>(slot)] && FBySlot[static_cast<std::size_t>(slot)]) {
      FDirty[static_cast<std::size_t>(slot)] = 0;
      File(slot);
    }
  FDirtySlots.clear();
}

void TControlIndex::Renumber() {
  for (int i = 0; i < FControls.Count(); ++i) {
    const int slot = SlotOf(FControls[i]);
    if (slot >= 0) FZ[static_cast<std::size_t>(slot)] = i;
  }
}

void TControlIndex::QuerySorted(const TSquare& ARect, bool ATopLevel) {
  Sync();
  FScratch.clear();
  FGrid.Query(ARect, FScratch);
  if (ATopLevel) {
    for (int& slot : FScratch) {
      TDiagramControl* c = FBySlot[static_cast<std::size_t>(slot)];
      if (!c->IsMember()) continue;
      const int master = SlotOf(c->GetMasterGroup());
      slot = master >= 0 ? master : -1;
    }
    FScratch.erase(std::remove(FScratch.begin(), FScratch.end(), -1), FScratch.end());
  }
  SortByZ(FScratch);
  if (ATopLevel) FScratch.erase(std::unique(FScratch.begin(), FScratch.end()), FScratch.end());
}

void TControlIndex::SortByZ(std::vector<int>& ASlots) {
  // Z-order: each slot remembers its place in the list; one found elsewhere (the list
  // changed order, or a control before it left) has them all numbered again.
  const auto placed = [this](int slot) {
    const int z = FZ[static_cast<std::size_t>(slot)];
    return z >= 0 && z < FControls.Count() && FControls[z] == FBySlot[static_cast<std::size_t>(slot)];
  };
  if (!std::all_of(ASlots.begin(), ASlots.end(), placed)) Renumber();
  const auto z = [this](int slot) { return FZ[static_cast<std::size_t>(slot)]; };
  std::sort(ASlots.begin(), ASlots.end(), [&z](int a, int b) { return z(a) < z(b); });
}

std::vector<TDiagramControl*> TControlIndex::Overlapping(const TSquare& ARect) {
  QuerySorted(ARect, false);
  std::vector<TDiagramControl*> result;
  result.reserve(FScratch.size());
  for (int slot : FScratch) result.push_back(FBySlot[static_cast<std::size_t>(slot)]);
  return result;
}

std::vector<TDiagramControl*> TControlIndex::TopLevelOverlapping(const TSquare& ARect) {
  QuerySorted(ARect, true);
  std::vector<TDiagramControl*> result;
  result.reserve(FScratch.size());
  for (int slot : FScratch) result.push_back(FBySlot[static_cast<std::size_t>(slot)]);
  return result;
}

namespace {

// Beyond this many changed controls since the window was last told, telling their areas
// apart costs more than it saves: the window is repainted whole.
constexpr std::size_t MaxDamage = 64;

}  // namespace

void TControlIndex::NoteDamage(TDiagramControl* AControl, int ASlot) {
  if (FDamageUnknown) return;
  // The box it is filed under is what the window last showed of it: a slot is filed
  // again only after a report, and every report lands here first.
  const bool filed = FGrid.Contains(ASlot);
  const TSquare box = filed ? FGrid.Box(ASlot) : TSquare{};
  for (const TDamage& d : FDamage)
    if (d.Control == AControl && d.Filed == filed && (!filed || SameSquare(d.Box, box))) return;
  if (FDamage.size() >= MaxDamage) {
    FDamage.clear();
    FDamageUnknown = true;
    return;
  }
  FDamage.push_back(TDamage{AControl, box, filed});
}

void TControlIndex::LooksChanged(TDiagramControl* AControl) {
  if (!FBuilt) return;
  for (TDiagramControl* c = AControl; c; c = c->GetGroupBlock())
    if (const int slot = SlotOf(c); slot >= 0) NoteDamage(c, slot);
}

bool TControlIndex::TakeDamage(std::vector<TDamage>& AOut) {
  AOut.clear();
  if (!FBuilt || FDamageUnknown || !IndexEnabled) {
    ForgetDamage();
    return false;
  }
  AOut.swap(FDamage);
  return true;
}

void TControlIndex::ForgetDamage() {
  FDamage.clear();
  FDamageUnknown = !FBuilt;
}

}  // namespace tarnwick
