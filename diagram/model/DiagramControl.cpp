/*
 * Implements what every diagram control shares: it builds the owned parts, tears them down in
 * order, joins and leaves a diagram through its host, selects with host notification, makes pens,
 * brushes and drawers on first use, lets the font and hint follow the diagram, tracks visibility
 * and layers, and picks the engine. Most setters compare, store, then call Redraw, which tells the
 * host the control's place changed and asks for a repaint; with no host they only store. A layer
 * name set while loading without a host waits in FLayerNameFix until SetDiagram joins a diagram.
 */
#include "diagram/model/DiagramControl.h"
#include "graphics/DgrBlockDrawer.h"
#include "graphics/DgrPath.h"
#include "graphics/direct2d/D2DException.h"

#include "diagram/model/DiagramHost.h"
#include "diagram/model/Layers.h"
#include "platform/core/Consts.h"
#include "platform/core/ScopeGuard.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

namespace tarnwick {

namespace {

// Keeps a diagram's selection bracket balanced when a notification handler throws.
class TSelectionBracket {
 public:
  // The constructor opens the bracket and the destructor closes it, so each BeginUpdateSel is
  // matched by one EndUpdateSel even when DControlSelected or DControlUnselected throws; copying
  // is deleted so no copy can close it a second time.
  explicit TSelectionBracket(TDiagramHost* AHost) : FHost(AHost) { FHost->BeginUpdateSel(); }
  ~TSelectionBracket() { FHost->EndUpdateSel(); }
  TSelectionBracket(const TSelectionBracket&) = delete;
  TSelectionBracket& operator=(const TSelectionBracket&) = delete;

 private:
  TDiagramHost* FHost;
};

// The default original coordinate space, given to both the main drawer and the scratch drawer.
constexpr TSquare DefaultOriginalRect{0, 0, 100, 100};

}  // namespace

// Plain controls use TLinkPoint itself as the item class of their link point collection.
TDiagramControl::TDiagramControl(TComponent* AOwner) : TDiagramControl(AOwner, TLinkPoint::StaticClassInfo()) {}

TDiagramControl::TDiagramControl(TComponent* AOwner, const TClassInfo& ALinkPointClass) : TComponent(AOwner) {
  FHandles = MakeOwned<TStretchHandles>(this);
  FLinkPoints = MakeOwned<TLinkPoints>(this, ALinkPointClass);
  FDrawer = MakeOwned<TBlockDrawer>();
  FDrawer->SetOriginalRect(DefaultOriginalRect);
  FFont = MakeOwned<TFont>();
  // Every change of the font, including the ones Assign makes, runs FontChanged.
  FFont->OnChange = [this](TObject*) { FontChanged(); };
  FTextCells = MakeOwned<TTextCells>(this);
  FGraphicLib = DefaultGraphicLib();
}

TDiagramControl::~TDiagramControl() = default;

// The engine drawer is made on first use (GetDgrDrawer), not here.
void TDiagramControl::AfterConstruction() { TComponent::AfterConstruction(); }

void TDiagramControl::BeforeDestruction() {
  Destroying();
  if (FGroupBlock) {
    // RemoveMember runs while FGroupBlock still names the group; the field is cleared only
    // afterwards.
    TDiagramControl* group = FGroupBlock;
    group->RemoveMember(this);
    FGroupBlock = nullptr;
  }
  // Leaving the diagram removes the control from the host and drops the engine drawer before the
  // owned parts go.
  SetDiagram(nullptr);
  // The owned parts go in this order while the control is still whole: a dying cell or
  // handle reports to the control's (overridden) hooks, and a dying link point releases
  // the lines anchored to it.
  FTextCells.reset();
  FFont.reset();
  FDrawer.reset();
  FTempDrawer.reset();
  FHandlesAppearance.reset();
  FHandles.reset();
  // The points go while the collection is still reachable through the control: a point
  // anchored to another point of the same control must find it to unregister.
  if (FLinkPoints) FLinkPoints->Clear();
  FLinkPoints.reset();
  FLinkPointPen.reset();
  FLinkPointBrush.reset();
  FreeDgrDrawer();
  TComponent::BeforeDestruction();
}

// ---- Diagram membership ----

void TDiagramControl::SetDiagram(TdvDiagram* Value) {
  // Setting the same diagram again does nothing, so the control is not removed from and re-added
  // to its host.
  if (Value == FDiagram) return;
  TdvDiagram* oldDiagram = FDiagram;
  TDiagramHost* oldHost = FHost;
  FDiagram = Value;
  FHost = Value ? DiagramHostOf(Value) : nullptr;
  // DiagramChanged already sees the new FDiagram and FHost, and it runs before the old host
  // removes the control.
  DiagramChanged(oldDiagram, Value);
  if (oldHost) oldHost->RemoveDControl(this);
  // A layer object belongs to one diagram.
  FLayerObj = nullptr;
  // The effective engine can follow the diagram, so a drawer made for the old diagram's engine is
  // dropped.
  RecreateDgrDrawer();
  if (FHost) {
    FHost->AddDControl(this);
    if (!FLayerNameFix.isEmpty()) {
      // The pending name is cleared before it is resolved; a name the new diagram lacks leaves the
      // control on no layer object.
      QString pending = FLayerNameFix;
      FLayerNameFix.clear();
      TDiagramLayers* layers = FHost->GetLayers();
      SetLayerObj(layers ? layers->FindByName(pending) : nullptr);
    }
  }
}

void TDiagramControl::DiagramChanged(TdvDiagram*, TdvDiagram* ANew) {
  // The diagram font is copied only on joining a diagram (ANew not null) while DiagramFont is set.
  if (ANew && FDiagramFont) ApplyDiagramFont();
}

// ---- Selection ----

bool TDiagramControl::GetSelected() const { return FSelected && CanSelect(); }

void TDiagramControl::SetSelected(bool Value) {
  // A control that cannot be selected is always forced to unselected.
  if (!CanSelect()) Value = false;
  if (Value == FSelected) return;
  // Selecting a hidden control is ignored, but unselecting always goes through.
  if (Value && !IsVisible()) return;
  // The flag is stored before the host is told, so its handlers already see the new state.
  FSelected = Value;
  if (FHost) {
    TSelectionBracket bracket(FHost);
    if (Value)
      FHost->DControlSelected(this);
    else
      FHost->DControlUnselected(this);
  }
  // SelectedChanged runs whether or not there is a host.
  SelectedChanged();
}

void TDiagramControl::UnselectIfHidden() {
  // Acts only when the stored flag is on and the control is no longer visible.
  if (FSelected && !IsVisible()) SetSelected(false);
}

// ---- Owned parts ----

void TDiagramControl::SetTextCells(TTextCells* Value) { FTextCells->Assign(Value); }
// Goes through the getter, so Assign copies into a pen that always exists.
void TDiagramControl::SetLinkPointPen(TPen* Value) { GetLinkPointPen()->Assign(Value); }
void TDiagramControl::SetLinkPointBrush(TBrush* Value) { GetLinkPointBrush()->Assign(Value); }

TPen* TDiagramControl::GetLinkPointPen() const {
  // Made by the const getter (the field is mutable), with a blue solid pen as the default.
  if (!FLinkPointPen) {
    FLinkPointPen = MakeOwned<TPen>();
    FLinkPointPen->SetColor(clBlue);
    FLinkPointPen->SetStyle(psSolid);
  }
  return FLinkPointPen.get();
}

TBrush* TDiagramControl::GetLinkPointBrush() const {
  if (!FLinkPointBrush) {
    FLinkPointBrush = MakeOwned<TBrush>();
    FLinkPointBrush->SetColor(clBlack);
    FLinkPointBrush->SetStyle(bsSolid);
  }
  return FLinkPointBrush.get();
}

void TDiagramControl::SetLinkPointStyle(TLinkPointStyle Value) {
  if (FLinkPointStyle == Value) return;
  FLinkPointStyle = Value;
  Redraw();
}

const TClassInfo& TDiagramControl::LinkPointClass() const { return FLinkPoints->GetItemClass(); }

// With an empty id the class name is answered instead.
QString TDiagramControl::GetDControlID() const { return FDControlID.isEmpty() ? ClassName() : FDControlID; }

// An id equal to the class name therefore counts as not custom and is not stored.
bool TDiagramControl::HasCustomDControlID() const { return GetDControlID() != ClassName(); }

// ---- Hint and font ----

void TDiagramControl::SetShowHint(bool Value) {
  FShowHint = Value;
  // An explicit ShowHint stops the control from following the diagram's.
  FParentShowHint = false;
}

void TDiagramControl::SetParentShowHint(bool Value) {
  if (FParentShowHint == Value) return;
  FParentShowHint = Value;
  // Turning it on copies the host's value at once; turning it off keeps the current value.
  if (Value) ApplyParentShowHint();
}

void TDiagramControl::ApplyParentShowHint() {
  if (FParentShowHint && FHost) FShowHint = FHost->GetShowHint();
}

void TDiagramControl::SetFont(TFont* Value) { FFont->Assign(Value); }

void TDiagramControl::SetDiagramFont(bool Value) {
  if (FDiagramFont == Value) return;
  FDiagramFont = Value;
  if (Value) ApplyDiagramFont();
}

void TDiagramControl::ApplyDiagramFont() {
  if (!FHost || !FFont) return;
  TFont* diagramFont = FHost->GetFont();
  if (!diagramFont) return;
  // The flag is on only while Assign runs, so FontChanged keeps DiagramFont set for this copy.
  const TScopedValue<bool> applying(FApplyingDiagramFont, true);
  FFont->Assign(diagramFont);
}

void TDiagramControl::FontChanged() {
  // Any other font change, through SetFont or a direct edit, ends following the diagram font.
  if (!FApplyingDiagramFont) FDiagramFont = false;
  if (FTextCells)
    for (int i = 0; i < FTextCells->Count(); ++i) {
      TTextCell* cell = FTextCells->GetItems(i);
      // Only cells that follow the control font take the new one.
      if (cell->GetDControlFont()) cell->FollowControlFont(FFont.get());
    }
  Redraw();
}

// ---- Visibility and layers ----

void TDiagramControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  UnselectIfHidden();
  Redraw();
}

void TDiagramControl::SetLayer(int Value) {
  if (FLayerInteger == Value) return;
  FLayerInteger = Value;
  UnselectIfHidden();
  Redraw();
}

void TDiagramControl::SetLayerObj(TDiagramLayer* Value) {
  // A refused layer becomes null and is then compared, so a control on a layer that is given
  // another diagram's layer leaves its own.
  if (Value && (!FHost || Value->GetHost() != FHost)) Value = nullptr;
  if (FLayerObj == Value) return;
  FLayerObj = Value;
  UnselectIfHidden();
  Redraw();
}

QString TDiagramControl::GetLayerName() const { return FLayerObj ? FLayerObj->GetLayerName() : QString(); }

void TDiagramControl::SetLayerName(const QString& Value) {
  // Any pending name is dropped first, so the latest call wins.
  FLayerNameFix.clear();
  if (FHost) {
    TDiagramLayers* layers = FHost->GetLayers();
    SetLayerObj(layers ? layers->FindByName(Value) : nullptr);
  } else if (IsLoading()) {
    FLayerNameFix = Value;
  }
}

void TDiagramControl::LayerDestroying(TDiagramLayer* ALayer) {
  if (!ALayer || FLayerObj != ALayer) return;
  // While the host component loads, the layer's name is kept as pending before the control leaves
  // it.
  if (FHost && FHost->GetHostComponent()->IsLoading()) FLayerNameFix = ALayer->GetLayerName();
  SetLayerObj(nullptr);
}

// No redraw here.
void TDiagramControl::SetCollapsed(bool Value) { FCollapsed = Value; }

// ---- Appearance and engine ----

void TDiagramControl::SetIsBackgroundControl(bool Value) {
  // There is no equality check here, so each call redraws.
  FIsBackgroundControl = Value;
  Redraw();
}

void TDiagramControl::SetTransparency(int Value) {
  if (FTransparency == Value) return;
  FTransparency = Value;
  Redraw();
}

void TDiagramControl::SetAngle(double Value) {
  // Exact comparison: any change, however small, runs AngleChanged with the new and old values.
  if (FAngle == Value) return;
  double old = FAngle;
  FAngle = Value;
  AngleChanged(Value, old);
}

void TDiagramControl::AngleChanged(double, double) { SyncAngle(); }

void TDiagramControl::SyncAngle() {
  if (!FTextCells) return;
  for (int i = 0; i < FTextCells->Count(); ++i) {
    TTextCell* cell = FTextCells->GetItems(i);
    // Only cells that follow the control angle turn with it.
    if (cell->GetDControlAngle()) cell->FollowControlAngle(FAngle);
  }
}

void TDiagramControl::SetPaintMode(TDControlPaintMode AMode) {
  FIntPaintMode = AMode;
  // The diagram keeps the controls in a preview mode at hand for its repaints.
  if (FHost) FHost->ControlPlaceChanged(this);
  // This recurses upward, each level passing the mode to its group while that group is selected.
  if (AsMember()) FGroupBlock->SetPaintMode(AMode);
}

void TDiagramControl::SetGraphicLib(TDgrGraphicLib Value) {
  // Compared against the effective engine, so choosing the one the diagram already gives changes
  // nothing and does not set FCustomGraphicLib.
  if (Value == EffectiveGraphicLib()) return;
  // Choosing an engine the platform lacks fails here, before anything changes; a stored
  // document asking for it still loads (its controls draw with GDI+, RecreateDgrDrawer).
  if (Value == dglDirect2D && !GetComponentState().Contains(csReading) && !GetComponentState().Contains(csLoading))
    RequireDirect2D();
  FGraphicLib = Value;
  // From now on the control's own choice outranks the diagram's.
  FCustomGraphicLib = true;
  RecreateDgrDrawer();
  Redraw();
}

TSquare TDiagramControl::GetOriginalRect() const { return FDrawer->GetOriginalRect(); }

void TDiagramControl::SetOriginalRect(const TSquare& R) {
  FDrawer->SetOriginalRect(R);
  // The engine drawer's source rectangle is the same space: a shape stated in it must land
  // on the block alike in every engine.
  if (FDgrDrawer) FDgrDrawer->SetSourceRect(R);
}

// ---- Groups ----

TDiagramControl* TDiagramControl::GetMasterGroup() const {
  // Example: a member of group G nested in group H gives H; H itself gives H; a plain control in
  // no group gives null.
  const TDiagramControl* start = IsGroup() ? this : FGroupBlock;
  if (!start) return nullptr;
  while (start->FGroupBlock) start = start->FGroupBlock;
  return const_cast<TDiagramControl*>(start);
}

bool TDiagramControl::AsMember() const { return FGroupBlock && FGroupBlock->GetSelected(); }

// The base class has no members, so any index throws.
TDiagramControl* TDiagramControl::GetMember(int Index) const { throw EListError(msg::ListIndexError, Index); }

void TDiagramControl::RemoveMember(TDiagramControl*) {}
void TDiagramControl::MoveMember(TDiagramControl*, int) {}

// ---- Operations ----

void TDiagramControl::BringToFront() {
  if (FHost) FHost->BringToFront(this);
}

void TDiagramControl::SendToBack() {
  if (FHost) FHost->SendToBack(this);
}

void TDiagramControl::MakeVisible() {
  if (FHost) FHost->MakeControlVisible(this);
}

void TDiagramControl::Redraw() {
  // A control on no diagram has nothing to repaint.
  if (!FHost) return;
  FHost->ControlPlaceChanged(this);
  FHost->RequestControlRedraw();
}

void TDiagramControl::TextCellsChanged() { Redraw(); }

TSquare TDiagramControl::CellRectToDiagram(TTextCell*, const TSquare& R) { return R; }

void TDiagramControl::NotifyHandleDestroying(TStretchHandle*) {}

void TDiagramControl::NotifyTextCellDestroying(TTextCell* ACell) {
  if (FHost) FHost->TextCellDestroying(ACell);
}

TLinkPoint* TDiagramControl::HandleLinkPoint(TStretchHandle*) { return nullptr; }

void TDiagramControl::SetupDgrDrawer(TDgrBlockDrawer*) {}
void TDiagramControl::SetupDrawer(TBlockDrawer*) {}
void TDiagramControl::CalcSize(TCanvas*) {}
void TDiagramControl::SnapToGrid(double, double) {}

// By default a handle's point is its stored original point, with no mapping.
TDot TDiagramControl::GetHandlePoint(TStretchHandle* AHandle) { return AHandle->GetOrPoint(); }

TDot TDiagramControl::GetLinkPointPoint(TLinkPoint* ALinkPoint) { return ALinkPoint->GetOrPoint(); }

TBlockDrawer* TDiagramControl::GetTempDrawer() const {
  if (!FTempDrawer) {
    // The scratch drawer starts from the same default space as the main drawer.
    FTempDrawer = MakeOwned<TBlockDrawer>();
    FTempDrawer->SetOriginalRect(DefaultOriginalRect);
  }
  return FTempDrawer.get();
}

THandlesAppearance* TDiagramControl::GetHandlesAppearance() const {
  if (!FHandlesAppearance) FHandlesAppearance = MakeOwned<THandlesAppearance>();
  return FHandlesAppearance.get();
}

}  // namespace tarnwick
