// The diagram as a container: construction and teardown, membership, the controls
// pending insertion, streaming hooks, and the window's events handed to the collaborators.
#include "diagram/view/Diagram.h"

#include <QPainter>
#include <QWidget>

#include "diagram/Registration.h"
#include "diagram/lines/CustomLine.h"
#include "diagram/lines/routing/LineRouting.h"
#include "diagram/model/RegDControls.h"
#include "diagram/view/DiagramClipboard.h"
#include "diagram/view/DiagramExporter.h"
#include "diagram/view/DiagramPainter.h"
#include "diagram/view/DiagramSelection.h"
#include "diagram/view/DiagramUndoStack.h"
#include "diagram/view/DiagramTextEditor.h"
#include "diagram/view/DiagramViewport.h"
#include "diagram/view/DiagramWindow.h"
#include "diagram/view/accessibility/DiagramAccessibility.h"
#include "diagram/view/interaction/BrowseTool.h"
#include "diagram/view/interaction/DiagramTools.h"
#include <QWidget>
#include "platform/core/ScopeGuard.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ColorUtils.h"
#include "platform/gui/Font.h"
#include "platform/gui/Picture.h"
#include "streaming/Reader.h"

namespace tarnwick {

TDiagramHost* DiagramHostOf(TdvDiagram* ADiagram) { return ADiagram; }

TdvDiagram* DiagramFromComponent(TComponent* AComponent) { return dynamic_cast<TdvDiagram*>(AComponent); }

// Each collaborator gets the diagram by reference before the constructor body runs. Members are
// built in declaration order, and this list follows it. Every collaborator therefore exists before
// the body below uses FViewport, FTools or FSelection.
TdvDiagram::TdvDiagram(TComponent* AOwner)
    : TDiagramPublished(AOwner),
      FUpdates(std::make_unique<TDiagramUpdates>(*this)),
      FControls(std::make_unique<TDiagramControlList>(*this)),
      FSelection(std::make_unique<TDiagramSelection>(*this)),
      FViewport(std::make_unique<TDiagramViewport>(*this)),
      FPainter(std::make_unique<TDiagramPainter>(*this)),
      FExporter(std::make_unique<TDiagramExporter>(*this)),
      FWindow(std::make_unique<TDiagramWindow>(*this)),
      FTools(std::make_unique<TDiagramTools>(*this)),
      FUndoStack(std::make_unique<TDiagramUndoStack>(*this)),
      FTextEditor(std::make_unique<TDiagramTextEditor>(*this)),
      FClipboard(std::make_unique<TDiagramClipboard>(*this)) {
  // A diagram can load any document of built-in controls without its user registering them.
  RegisterAllClasses();
  // The layers and page settings must exist before ResetToDefaults at the end of the constructor,
  // which clears the one and resets the other.
  FLayers = MakeOwned<TDiagramLayers>(this);
  // Without a printer layer the page settings know no printer and use the fallback
  // resolution and the built-in paper table.
  FPageSettings = MakeOwned<TDiagramPageSettings>(this);
  FPageSettings->ResetToDefaults();
  FFont = MakeOwned<TFont>();
  // Changing the diagram's font stops it following its parent's font. Only the controls whose
  // GetDiagramFont is true take the new font over.
  FFont->OnChange = [this](TObject*) {
    FParentFont = false;
    // Controls that follow the diagram's font take it over.
    for (TDiagramControl* c : FControls->FDControls)
      if (c->GetDiagramFont()) c->ApplyDiagramFont();
    RequestRedraw();
  };
  FGraphicLib = DefaultGraphicLib();
  // The current density comes from the screen. The original one is set to 96 by ResetToDefaults.
  FViewport->FCurrentPPI = GetScreenPPI();
  // The scroll bars, grid, page lines, background and rulers are all built before ResetToDefaults,
  // which sets the visibility of the background, grid and page lines.
  FHorzScrollBar = MakeOwned<TDiagramScrollBar>(this, sbHorizontal);
  FVertScrollBar = MakeOwned<TDiagramScrollBar>(this, sbVertical);
  FSnapGrid = MakeOwned<TSnapGrid>(this);
  FPageLines = MakeOwned<TPageLines>(this);
  FBackground = MakeOwned<TDiagramBackground>(this);
  FTopRuler = MakeOwned<TDiagramRuler>(this, rpTop);
  FLeftRuler = MakeOwned<TDiagramRuler>(this, rpLeft);
  // The grid follows the rulers' tick spacing (SnapToRuler), and the rulers tell it when
  // that spacing changes.
  FSnapGrid->SetRulers(FTopRuler.get(), FLeftRuler.get());
  FTopRuler->SetSnapGrid(FSnapGrid.get());
  FLeftRuler->SetSnapGrid(FSnapGrid.get());
  // The position is kept and the size starts at 200 x 200.
  SetBounds(GetLeft(), GetTop(), 200, 200);
  // This runs after every object it touches (viewport, tools, page settings, background, grid,
  // page lines, layers) has been made.
  ResetToDefaults();
  // The selection block comes last. AddDControl and RemoveDControl refuse it through IsSelBlock,
  // so it never joins the control lists.
  FSelection->CreateSelBlock();
}

// The collaborators are released in reverse declaration order. The real teardown happens earlier,
// in BeforeDestruction.
TdvDiagram::~TdvDiagram() = default;

// Destroying is raised first. While it is set, RemoveDControl fires no OnRemoveDControl and skips
// the scroll ranges and the redraw, so clearing the controls below stays quiet.
void TdvDiagram::BeforeDestruction() {
  Destroying();
  FSelection->FreeSelBlock();
  FTextEditor->DiagramDestroying();
  FTools->FInsertDControl = nullptr;
  FPageSettings.reset();
  // Controls are cleared only after the selection block, the text editor and the pending insert
  // control have been dealt with.
  ClearDControls();
  FSubList.clear();
  TWinControl::BeforeDestruction();
  // The view objects outlive the window, so nothing it reports while it goes reaches a
  // freed one. The snap grid goes before the rulers it follows, so the two forget each
  // other first.
  FSnapGrid->SetRulers(nullptr, nullptr);
  FTopRuler->SetSnapGrid(nullptr);
  FLeftRuler->SetSnapGrid(nullptr);
  FBackground.reset();
  FSnapGrid.reset();
  FPageLines.reset();
  FTopRuler.reset();
  FLeftRuler.reset();
  FHorzScrollBar.reset();
  FVertScrollBar.reset();
  FLayers.reset();
  FFont.reset();
}

// Restores a fresh document's view: 100% zoom, preview zoom 1, browsing mode, link points shown,
// default page settings, and a background with a 0 x 0 bitmap and no picture.
void TdvDiagram::ResetToDefaults() {
  FViewport->FOriginalPPI = 96;
  FTools->FMouseState = msBrowsing;
  FShowLinkPoints = true;
  FViewport->FPreviewZoom = 1.0;
  FViewport->ApplyZoomRatio(1.0);
  FPageSettings->ResetToDefaults();
  FBackground->SetVisible(false);
  FBackground->GetBitmap()->SetSize(0, 0);
  FBackground->GetPicture()->SetGraphic(nullptr);
  // An inactive grid also disables forced snapping in AddDControl, which checks GetActive.
  FSnapGrid->SetVisible(false);
  FSnapGrid->SetActive(false);
  FPageLines->SetVisible(false);
  // Layers belong to the document: one read in (or a step of the history) that has none
  // must not keep the previous document's.
  FLayers->Clear();
  RequestRedraw();
}

// ---- Lists and finding ----

int TdvDiagram::GetDiagramWidth() { return FControls->MaxRight(); }
int TdvDiagram::GetDiagramHeight() { return FControls->MaxBottom(); }
TDiagramControl* TdvDiagram::FindDControl(const QString& AName) const { return FControls->FindDControl(AName); }
TDiagramControl* TdvDiagram::FindBlock(const QString& AName) const { return FControls->FindBlock(AName); }
bool TdvDiagram::IsForeignOwned(TDiagramControl* AControl) const { return FControls->IsForeignOwned(AControl); }
QString TdvDiagram::FindCompName(TComponent* AComponent, QString ABaseName) {
  return FControls->FindCompName(AComponent, std::move(ABaseName));
}
TDiagramControl* TdvDiagram::LinkBetweenBlocks(TDiagramControl* ABlock1, TDiagramControl* ABlock2) const {
  return FControls->LinkBetween(ABlock1, ABlock2);
}
TSquare TdvDiagram::ContentBounds() { return FControls->ContentBounds(); }
void TdvDiagram::ClearDControls() { FControls->Clear(); }

// ---- Membership ----

void TdvDiagram::AddDControl(TDiagramControl* AControl) {
  // A null control or the selection block is ignored. While loading, names read from the document
  // are kept, and empty ones are filled in by Loaded.
  if (!AControl || IsSelBlock(AControl)) return;
  const bool loading = IsLoading();
  if (AControl->GetName().isEmpty() && !loading) AControl->SetName(FindCompName(AControl, QString()));
  FControls->AddDControl(AControl);
  FSelection->Adopt(AControl);
  // While loading, OnInsertDControl is not fired and no snapping is forced.
  if (!loading) Fire(OnInsertDControl, this, AControl);
  // Snapping applies only when the grid is both active and forcing, and only to controls in the
  // block list.
  if (!loading && FSnapGrid->GetActive() && FSnapGrid->GetForce() && AControl->FInBlockList)
    AControl->SnapToGrid(FSnapGrid->GetSizeX(), FSnapGrid->GetSizeY());
  // The scroll ranges are recomputed only when the current ones do not already cover the new
  // control.
  if (!FViewport->RangesCover(AControl)) UpdateScrollRanges();
  RequestRedraw();
  Modified();
}

void TdvDiagram::RemoveDControl(TDiagramControl* AControl) {
  // The text editor hears of the leaving control before the selection-block check, so even the
  // selection block is reported to it.
  FTextEditor->ControlLeaving(AControl);
  if (IsSelBlock(AControl)) return;
  // Before leaving the lists, the control is dropped from the tools, the keyboard focus and
  // accessibility, so none of them keeps a pointer to it.
  FTools->Forget(AControl);
  if (AControl == FFocusedControl) SetFocusedControl(nullptr);
  AccessibleControlLeaving(*this, AControl);
  FControls->RemoveDControl(AControl);
  FSelection->FSelecteds.RemoveUnique(AControl);
  const bool destroying = IsDestroying();
  if (!destroying) Fire(OnRemoveDControl, this, AControl);
  // Inside a position update bracket the scroll ranges and the redraw are skipped. A run of
  // removals then does not rework the extent once per control.
  if (!destroying && !FUpdates->Inside(ukPosition)) {
    UpdateScrollRanges();
    RequestRedraw();
  }
  Modified();
}

void TdvDiagram::AddBlock(TDiagramControl* ABlock) {
  // When the control list refuses the block, no event fires and the document is not marked
  // modified. AddLink follows the same rule.
  if (IsSelBlock(ABlock) || !FControls->AddBlock(ABlock)) return;
  if (!IsLoading()) Fire(OnInsertBlock, this, ABlock);
  Modified();
}

void TdvDiagram::RemoveBlock(TDiagramControl* ABlock) { FControls->RemoveBlock(ABlock); }

void TdvDiagram::AddLink(TDiagramControl* ALink) {
  if (!FControls->AddLink(ALink)) return;
  if (!IsLoading()) Fire(OnInsertLink, this, ALink);
  Modified();
}

void TdvDiagram::RemoveLink(TDiagramControl* ALink) { FControls->RemoveLink(ALink); }

// ---- Inserting ----

TDiagramControl* TdvDiagram::CreateDControl(const TClassInfo* ADControlClass, const QString& ADControlID) {
  // Returns null for three cases: no class, a class that cannot make instances, or one not
  // descending from TDiagramControl.
  if (!ADControlClass || !ADControlClass->CanCreate() ||
      !ADControlClass->InheritsFrom(TDiagramControl::StaticClassInfo()))
    return nullptr;
  QString baseName;
  // The handler may fill in a base name. If it stays empty, FindCompName uses the class name
  // without its leading "T" plus the first free number. For example, TFlowBlock with FlowBlock1
  // taken gives FlowBlock2.
  if (OnBeforeCreateControl) OnBeforeCreateControl(this, ADControlID, baseName);
  // The control belongs to the diagram's owner. When the diagram has no owner, it belongs to the
  // diagram itself.
  TComponent* owner = GetChildOwner() ? GetChildOwner() : this;
  auto* control = dynamic_cast<TDiagramControl*>(ADControlClass->CreateInstance(owner));
  if (!control) return nullptr;
  // A control that cannot be named is not handed out half made.
  TScopeExit freeControl([control] { control->Free(); });
  control->SetName(FindCompName(control, baseName));
  control->SetDControlID(ADControlID);
  if (auto* line = dynamic_cast<TCustomDiagramLine*>(control)) {
    // A side line avoids blocks when the diagram's default says so or when its identifier is the
    // routed-line one. Line jumps always follow the diagram default.
    if (line->GetLineStyle() == lsSideLine && (FDefaultAvoidBlocks || SameDControlID(ADControlID, RoutedLineId())))
      line->SetAvoidBlocks(true);
    line->SetLineJumps(FDefaultLineJumps);
  }
  freeControl.Dismiss();
  return control;
}

void TdvDiagram::StartInsertingControl(const TClassInfo* ADControlClass, bool AKeepInserting) {
  // When the class cannot make a control, null is armed. Any pending control is still freed.
  StartInsertingControl(CreateDControl(ADControlClass, QString()), AKeepInserting);
}

void TdvDiagram::StartInsertingControl(TDiagramControl* ADControl, bool AKeepInserting) {
  TDiagramTools& t = *FTools;
  t.FKeepInserting = AKeepInserting;
  // The field is cleared before the old control is freed. The opRemove notification that Free
  // raises then finds nothing to reset. Re-arming the same control does not free it.
  if (t.FInsertDControl && t.FInsertDControl != ADControl) {
    TDiagramControl* pending = t.FInsertDControl;
    t.FInsertDControl = nullptr;
    pending->Free();
  }
  t.FInsertDControl = ADControl;
  // If the pending control is freed elsewhere, Notification clears the field, so the tools never
  // hold a freed control.
  if (ADControl) ADControl->FreeNotification(this);
  UnselectAll();
  // Controls with the isDraw insert style are dragged out (msToDraw). Every other control, and a
  // null one, is placed by click (msToInsert).
  t.FMouseState = ADControl && ADControl->GetInsertStyle() == isDraw ? msToDraw : msToInsert;
}

void TdvDiagram::CancelInsertingBlock() {
  // The pending control is taken out of the field before it is freed, for the same reason as in
  // StartInsertingControl.
  TDiagramControl* pending = FTools->FInsertDControl;
  FTools->FInsertDControl = nullptr;
  if (pending) pending->Free();
  FTools->FMouseState = msBrowsing;
}

TDiagramControl* TdvDiagram::GetInsertDControl() const { return FTools->FInsertDControl; }
TMouseState TdvDiagram::GetMouseState() const { return FTools->FMouseState; }
void TdvDiagram::SetMouseState(TMouseState Value) { FTools->FMouseState = Value; }
TDot TdvDiagram::GetMovingStartPoint() const { return FTools->FDragStart; }
void TdvDiagram::StartPanning() {
  // The active tool is cancelled before the mouse state changes. Changing the state hands input to
  // a different tool, and the old drag would otherwise stay open.
  FTools->Active().Cancel();
  FTools->FMouseState = msToPan;
  SetCursor(FPanCursor);
}

void TdvDiagram::CancelPanning() {
  // Nothing happens outside pan mode. Calling this during an insertion, for example, leaves the
  // insertion armed.
  if (FTools->FMouseState != msToPan && FTools->FMouseState != msPanning) return;
  FTools->FMouseState = msBrowsing;
  SetCursor(crDefault);
}

void TdvDiagram::StartZooming(TZoomingState AZoomingState) {
  FTools->Active().Cancel();
  FTools->FZoomingState = AZoomingState;
  UnselectAll();
  FTools->FMouseState = msToZoom;
  SetCursor(FZoomCursor);
}

void TdvDiagram::CancelZooming() {
  // Like CancelPanning, this leaves other modes alone. It also repaints the view.
  if (FTools->FMouseState != msToZoom && FTools->FMouseState != msZooming) return;
  FTools->FMouseState = msBrowsing;
  SetCursor(crDefault);
  RequestRedraw();
}

void TdvDiagram::RegisterTool(std::unique_ptr<TDiagramTool> ATool) { FTools->Register(std::move(ATool)); }
TDiagramTool& TdvDiagram::GetActiveTool() const { return FTools->Active(); }

void TdvDiagram::Notification(TComponent* AComponent, TOperation Operation) {
  TWinControl::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent && AComponent == FTools->FInsertDControl) FTools->FInsertDControl = nullptr;
}

// ---- Streaming hooks ----

void TdvDiagram::GetChildren(const TGetChildProc& Proc, TComponent*) {
  // Outside design mode and the internal and clipboard streaming, no controls are written. For the
  // clipboard, only controls named with the clip prefix that the clipboard chooses to write are
  // included.
  if (!IsDesigning() && !FInternalStreaming && !FClipboardStreaming) return;
  for (TDiagramControl* c : FControls->FDControls)
    if (!FClipboardStreaming || (c->GetName().startsWith(FClipPrefix) && FClipboard->Writes(c))) Proc(c);
}

// Each of these properties has a reader and no writer. Documents that carry them still load, and
// saving never writes them back.
void TdvDiagram::DefineProperties(TFiler* Filer) {
  TWinControl::DefineProperties(Filer);
  // Older documents carry the screen density they were made at; it has no effect.
  Filer->DefineProperty(
      "OriginalPPI", [this](TReader& R) { FViewport->FOriginalPPI = R.ReadInteger(); }, nullptr, false);
  // Documents saved by a diagram hosted in a docked window carry the window's last
  // explicit bounds; they describe the window, not the document, so they are accepted and
  // not written back.
  for (const char* name : {"ExplicitLeft", "ExplicitTop", "ExplicitWidth", "ExplicitHeight"})
    Filer->DefineProperty(name, [](TReader& R) { R.ReadInteger(); }, nullptr, false);
  Filer->DefineProperty(
      "DesignSize",
      [](TReader& R) {
        // The list is read to its end so the reader's position lands after it; the numbers
        // themselves are thrown away.
        R.ReadListBegin();
        while (!R.EndOfList()) R.ReadInteger();
        R.ReadListEnd();
      },
      nullptr, false);
  Filer->DefineProperty("IsControl", [](TReader& R) { R.ReadBoolean(); }, nullptr, false);
}

// Controls read without a name get a fresh one here, once the whole document is known.
void TdvDiagram::Loaded() {
  TWinControl::Loaded();
  for (TDiagramControl* c : FControls->FDControls) {
    if (c->GetName().isEmpty()) c->SetName(FindCompName(c, QString()));
    // A layer name read before its layer existed is resolved against the loaded layers.
    if (!c->GetPendingLayerName().isEmpty()) {
      QString pending = c->FLayerNameFix;
      // The pending name is cleared before the layer is set.
      c->FLayerNameFix.clear();
      c->SetLayerObj(FLayers->FindByName(pending));
    }
  }
  // A document without a paper size (older ones, or one written with the default paper)
  // gets the default paper.
  if (FPageSettings->GetPaperWidth() == 0 || FPageSettings->GetPaperHeight() == 0) FPageSettings->ResetToDefaults();
  // The scroll ranges are worked out once, after the whole document has been read.
  UpdateScrollRanges();
}

// ---- Window and input ----

bool TdvDiagram::HasParentWindow() const { return FWindow->HasParentWindow(); }

void TdvDiagram::InvalidateWindow() {
  // A headless diagram has no window to invalidate.
  if (HasParentWindow()) FWindow->InvalidateAll();
}

int TdvDiagram::ScrollBarThickness() const { return FWindow->PlatformScrollBarThickness(); }

void TdvDiagram::CreateWnd() {
  TWinControl::CreateWnd();
  // The scroll bars and accessibility need the native window, so they come after the base
  // CreateWnd.
  FWindow->CreateScrollBars();
  InstallDiagramAccessibility(*this);
}

void TdvDiagram::Resize() {
  TWinControl::Resize();
  UpdateScrollRanges();
  // The drawing area changed size: the bars re-clamp also where no ranges are worked out.
  UpdateScrollBars();
  FWindow->LayoutScrollBars();
}

void TdvDiagram::PaintWindow(QPainter& Painter, const TRect& UpdateRect) {
  // Drawing is clipped to the update rectangle. The painter's saved state is restored even if
  // painting throws.
  TCanvas canvas(&Painter);
  Painter.save();
  TScopeExit restore([&Painter] { Painter.restore(); });
  Painter.setClipRect(UpdateRect.Left, UpdateRect.Top, UpdateRect.Width(), UpdateRect.Height());
  // Order matters: the diagram, then its border, then the focus ring on top. The editor and the
  // window are told afterwards.
  PaintAs(canvas, psScreen, TDot{0, 0});
  FPainter->PaintBorder(canvas);
  PaintFocusRing(Painter);
  FTextEditor->AfterPaint();
  FWindow->Painted(UpdateRect);
}

void TdvDiagram::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  // Outside design mode, an open text editor is closed and its text kept before the click is
  // handled. A widget that accepts focus takes it.
  if (!IsDesigning()) CloseEditor(true);
  TWinControl::MouseDown(Button, Shift, X, Y);
  if (!IsDesigning())
    if (QWidget* w = GetHandle(); w && w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::MouseFocusReason);
  // The cursor is recorded before the tool may change it.
  FTools->FOldScreenCursor = GetCursor();
  FTools->Active().MouseDown(Button, Shift, TPoint{X, Y});
}

void TdvDiagram::MouseMove(TShiftState Shift, int X, int Y) {
  TWinControl::MouseMove(Shift, X, Y);
  // The browse tool sees every move for hovering, even while another tool is active.
  FTools->FBrowse->Hover(Shift, TPoint{X, Y});
  FTools->Active().MouseMove(Shift, TPoint{X, Y});
}

void TdvDiagram::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TWinControl::MouseUp(Button, Shift, X, Y);
  FTools->Active().MouseUp(Button, Shift, TPoint{X, Y});
  // The clicked control is forgotten after every release.
  FTools->FDControlClicked = nullptr;
}

// Handlers are tried in order: the active tool, Escape, the focus keys, then the editing keys. The
// first one that uses the key sets it to 0, which stops the rest. Escape is handled only when
// kaEscape is enabled and the tool did not take it.
void TdvDiagram::KeyDown(uint16_t& Key, TShiftState Shift) {
  TWinControl::KeyDown(Key, Shift);
  // A key the application's handler consumed (set to 0) never reaches the tool.
  if (Key != 0 && FTools->Active().KeyDown(Key, Shift)) {
    Key = 0;
  } else if (Key == vk::ESCAPE && FKeyActions.Contains(kaEscape)) {
    // Escape drops the drag in progress; modes (pan, zoom, a pending insert) stay armed.
    FTools->Active().Cancel();
    Key = 0;
  } else if (Key != 0 && FocusKeyDown(Key, Shift)) {
    Key = 0;
  } else if (Key != 0 && EditingKeyDown(Key, Shift)) {
    Key = 0;
  }
}

void TdvDiagram::PaintToolOverlay(TCanvas& ACanvas) { FTools->Active().PaintOverlay(ACanvas); }

bool TdvDiagram::DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos) {
  // The wheel goes to the tool only when the base handlers left it unused.
  if (TWinControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
  return FTools->Active().MouseWheel(Shift, WheelDelta, MousePos);
}

}  // namespace tarnwick
