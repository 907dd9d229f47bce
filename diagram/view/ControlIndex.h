#pragma once
// The diagram's controls filed by place, so that a repaint, a click, the rubber band and
// the navigator look at the controls near what they ask about instead of all of them.
//
// Every control on the diagram is filed, hidden ones and group members too, under a box
// that holds everything that paints it or finds it: its rectangle turned as it is, its
// text cells, and for a group its members; grown by its pen, shadow, arrow heads and line
// jumps. Whether a control shows (its layer, its Visible) is left to the caller, which
// tests it anyway. Controls report a change of place through the diagram host; a changed
// control is only marked, and filed again at the next question, so a drag of many blocks
// files each once. The first question files everything (a document loads without the
// index in its way).
//
// It also keeps what a repaint or a click would otherwise walk every control for: the
// controls in a preview paint mode, and the extent of what shows.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "diagram/model/DiagramHost.h"
#include "diagram/model/SpatialGrid.h"
#include "geometry/Dot.h"
#include "platform/core/List.h"

namespace tarnwick {

class TDiagramControl;

class TControlIndex : public TControlPlaceListener {
 public:
  // AControls: the diagram's control list in z-order, which the index follows.
  explicit TControlIndex(const TList<TDiagramControl*>& AControls) : FControls(AControls) {}
  TControlIndex(const TControlIndex&) = delete;
  TControlIndex& operator=(const TControlIndex&) = delete;
  virtual ~TControlIndex() = default;

  // Membership, as the control list changes.
  void Added(TDiagramControl* AControl);
  void Removed(TDiagramControl* AControl);
  void Cleared();
  void ControlPlaceChanged(TDiagramControl* AControl) override;

  // The controls whose filed box meets ARect (diagram units, touching counts), in z-order,
  // bottom first. Hidden controls and group members are among them.
  std::vector<TDiagramControl*> Overlapping(const TSquare& ARect);
  // The same for painting: the controls that are no group's members, where a member that
  // meets ARect brings in its outermost group; in z-order, bottom first.
  std::vector<TDiagramControl*> TopLevelOverlapping(const TSquare& ARect);
  // The controls whose paint mode is not the normal one (dragged or resized in preview),
  // in no particular order. Kept as their modes change.
  std::vector<TDiagramControl*> InCursorState() const;
  // Each of AControls on the list, once, in z-order, bottom first.
  std::vector<TDiagramControl*> InZOrder(const std::vector<TDiagramControl*>& AControls);
  // The outermost group of each control, or the control itself when it is in none, each
  // once, in z-order, bottom first. Controls not on the list are left out.
  std::vector<TDiagramControl*> TopLevelInZOrder(const std::vector<TDiagramControl*>& AControls);
  // Whether the control is on the list; a pointer to a control freed meanwhile may be asked.
  bool Holds(TDiagramControl* AControl);
  // The side lines that go round blocks, in z-order: what a drag reroutes.
  std::vector<TDiagramControl*> RoutedLines();
  // The union of the surround rectangles of the visible controls that are no groups, or
  // nothing when none shows: what the scroll ranges cover. Each control's part is kept
  // from when it last changed, and the union is measured again only when a part on its
  // edge moved or left. ALayerState: anything that differs whenever a layer shows or hides
  // or the layers change; a new one has every control's visibility looked at again.
  std::optional<TSquare> VisibleSurround(const std::vector<uint64_t>& ALayerState);
  // The box a control is filed under, computed now: what the index promises to cover.
  static TSquare ReachOf(TDiagramControl* AControl);
  // What the window may still show of the controls reported since it was last told: for
  // each, the box it was filed under when reported (the control itself is kept to measure
  // where it is now; null once it left). Taken when the window is told of the changes,
  // forgotten when it repaints whole.
  struct TDamage {
    TDiagramControl* Control = nullptr;
    TSquare Box{};
    bool Filed = false;
  };
  // False when the changes cannot be told apart (too many, the index not built yet or
  // switched off): the window is then repainted whole.
  bool TakeDamage(std::vector<TDamage>& AOut);
  void ForgetDamage();
  // A control looks different where it stands (its selection changed): noted as changed
  // for the window, without filing it again.
  void LooksChanged(TDiagramControl* AControl);
  // Off, every question walks the whole list as before and far zoom paints in full detail:
  // the way to check that the index and the level of detail change no pixel. For the
  // whole process; on unless switched off.
  static void SetEnabled(bool AValue);
  static bool Enabled();

 private:
  void Sync();
  void Build();
  void ClearPlaces();
  void File(int ASlot);
  // Takes the slot's control's part of the visible extent anew.
  void Count(int ASlot);
  void Uncount(int ASlot);
  void SortByZ(std::vector<int>& ASlots);
  std::vector<TDiagramControl*> SortedControls(std::vector<int>& ASlots);
  int SlotOf(TDiagramControl* AControl) const;
  void Renumber();
  void QuerySorted(const TSquare& ARect, bool ATopLevel);
  void NoteDamage(TDiagramControl* AControl, int ASlot);

  const TList<TDiagramControl*>& FControls;
  TSpatialGrid FGrid;
  std::unordered_map<TDiagramControl*, int> FSlots;
  std::vector<TDiagramControl*> FBySlot;
  // Where each slot's control stood in the control list when last seen there: checked at
  // every use, and all renumbered when one is found moved.
  std::vector<int> FZ;
  std::vector<char> FDirty;
  std::vector<int> FDirtySlots;
  std::vector<int> FFree;
  bool FBuilt = false;
  std::vector<int> FScratch;
  std::unordered_set<TDiagramControl*> FCursorControls;
  std::unordered_set<TDiagramControl*> FRoutedLines;
  // Per slot, the surround rectangle its control adds to the visible extent, if it adds one.
  std::vector<TSquare> FSurround;
  std::vector<char> FCounted;
  TSquare FExtent{};
  bool FAnyExtent = false;
  bool FExtentStale = true;
  std::vector<uint64_t> FLayerState;
  bool FLayerStateKnown = false;
  std::vector<TDamage> FDamage;
  bool FDamageUnknown = true;
};

}  // namespace tarnwick
