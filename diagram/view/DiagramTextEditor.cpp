#include "diagram/view/DiagramTextEditor.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "diagram/model/DiagramControl.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramMemo.h"
#include "diagram/view/UpdateGuard.h"
#include "platform/core/Math.h"
#include "platform/core/ScopeGuard.h"

namespace tarnwick {

namespace {

bool Editable(const TTextCell* ACell) { return ACell && ACell->GetVisible() && !ACell->GetReadOnly(); }

// The first control, depth first in member order, whose text may be edited and that has
// a cell. Groups themselves are never edited, so they are only searched.
TDiagramControl* FirstEditableMember(TDiagramControl* AGroup, int ADepth) {
  // Groups cannot contain themselves; the bound only protects against a damaged tree.
  if (ADepth > 1000) return nullptr;
  for (int i = 0; i < AGroup->GetMemberCount(); ++i) {
    TDiagramControl* member = AGroup->GetMember(i);
    if (!member) continue;
    if (!member->IsGroup() && member->CanEditText() && member->HasDefaultTextCell()) return member;
    if (member->IsGroup())
      if (TDiagramControl* found = FirstEditableMember(member, ADepth + 1)) return found;
  }
  return nullptr;
}

// Pixels between the cell and its frame.
constexpr int FrameGap = 2;

}  // namespace

TTextEditFrame::TTextEditFrame(TdvDiagram& ADiagram, TDiagramMemo* AMemo, QWidget* AParent)
    : QWidget(AParent), FDiagram(ADiagram), FMemo(AMemo) {
  setObjectName(QStringLiteral("TextEditFrame"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
  hide();
  AMemo->installEventFilter(this);
}

void TTextEditFrame::Follow() {
  TTextCell* cell = FMemo ? FMemo->GetCell() : nullptr;
  if (!cell || FMemo->isHidden() || !cell->GetDControl()) {
    hide();
    return;
  }
  const TSquare c = FDiagram.ClientToCanvas(cell->GetDiagramRect());
  const QRect cellRect(QPoint(Round(c.Left), Round(c.Top)), QPoint(Round(c.Right), Round(c.Bottom)));
  const QRect box = cellRect.united(FMemo->geometry()).adjusted(-FrameGap, -FrameGap, FrameGap, FrameGap);
  if (box != geometry()) setGeometry(box);
  stackUnder(FMemo);
  if (isHidden()) show();
}

bool TTextEditFrame::eventFilter(QObject* AWatched, QEvent* AEvent) {
  if (AWatched == FMemo) switch (AEvent->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::Show:
      case QEvent::Hide:
        Follow();
        break;
      default:
        break;
    }
  return QWidget::eventFilter(AWatched, AEvent);
}

void TTextEditFrame::paintEvent(QPaintEvent*) {
  // The selection colour, so the frame reads as "this is being edited" on any paper; a
  // light inner line keeps it visible over a dark fill.
  QPainter painter(this);
  const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
  painter.setPen(QPen(highlight, 1));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  painter.setPen(QPen(QColor(255, 255, 255, 160), 1));
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

TDiagramTextEditor::~TDiagramTextEditor() {
  delete FFrame.data();
  delete FMemo.data();
}

TDiagramMemo& TDiagramTextEditor::Memo() {
  if (!FMemo) {
    auto* memo = new TDiagramMemo(&FDiagram, FDiagram.GetHandle());
    memo->OnAccept = [this] { CloseEditor(true); };
    memo->OnDiscard = [this] { CloseEditor(false); };
    memo->OnTab = [this](bool AForward) { Tab(AForward); };
    // A caret two pixels wide stays visible over coloured fills and at small zooms. The
    // selected text keeps the active colours when the focus goes elsewhere (to the font
    // box, say, which changes the edited text), so the user still sees what is selected.
    memo->setCursorWidth(2);
    QPalette p = memo->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
      p.setColor(QPalette::Inactive, role, p.color(QPalette::Active, role));
    memo->setPalette(p);
    FMemo = memo;
    FFrame = new TTextEditFrame(FDiagram, memo, FDiagram.GetHandle());
  }
  return *FMemo;
}

TDiagramMemo* TDiagramTextEditor::GetMemo() const { return FMemo.data(); }

bool TDiagramTextEditor::EditingText() const { return FMemo && !FMemo->isHidden(); }

TTextCell* TDiagramTextEditor::EditingCell() const { return EditingText() ? FMemo->GetCell() : nullptr; }

bool TDiagramTextEditor::CellStillThere(TDiagramControl* AControl, TTextCell* ACell) const {
  bool onDiagram = false;
  for (int i = 0; i < FDiagram.DControlCount() && !onDiagram; ++i) onDiagram = FDiagram.GetDControls(i) == AControl;
  if (!onDiagram) return false;
  TTextCells* cells = AControl->GetTextCells();
  for (int i = 0; i < cells->Count(); ++i)
    if (cells->GetItems(i) == ACell) return true;
  return false;
}

void TDiagramTextEditor::EditTextCell(TTextCell* ACell) {
  if (!ACell || FDiagram.IsDestroying()) return;
  TDiagramControl* control = ACell->GetDControl();
  // A control on another diagram (or on none) is not this editor's: it would be placed
  // by the wrong coordinates and never told when the control goes.
  if (!control || control->GetDiagram() != &FDiagram) return;
  if (!control->CanEditText() || control->IsGroup() || !Editable(ACell)) return;
  // An editor open on another cell keeps what was typed into it: it is accepted before
  // the editor moves on. Closing runs application code, which may free the new cell.
  if (EditingText()) {
    CloseEditor(true);
    if (!CellStillThere(control, ACell) || !Editable(ACell)) return;
  }
  OpenEditor(ACell);
  Fire(FDiagram.OnEditCell, &FDiagram, ACell);
}

void TDiagramTextEditor::EditControlText(TDiagramControl* ADControl) {
  if (!ADControl || !ADControl->CanEditText()) return;
  if (ADControl->IsGroup()) ADControl = FirstEditableMember(ADControl, 0);
  if (!ADControl || !ADControl->HasDefaultTextCell()) return;
  TTextCell* cell = ADControl->DefaultTextCell();
  if (!Editable(cell)) cell = ADControl->SelectNextCell(cell, true);
  if (Editable(cell)) EditTextCell(cell);
}

void TDiagramTextEditor::OpenEditor(TTextCell* ACell) {
  if (!ACell) return;
  TDiagramMemo& memo = Memo();
  memo.Open(ACell, [this, ACell] { Fire(FDiagram.OnOpenEditor, &FDiagram, ACell); });
  if (FFrame) FFrame->Follow();
  FDiagram.RequestRedraw();
}

void TDiagramTextEditor::CloseEditor(bool AUpdate) {
  // An application handler called from the closing may close again; the text is written
  // once.
  if (!FMemo || FClosing) return;
  const TScopedValue<bool> closing(FClosing, true);
  TTextCell* cell = FMemo->GetCell();
  // Only a shown editor has something to write: one that failed to open never showed
  // its text to anybody.
  if (cell && AUpdate && !FMemo->isHidden()) {
    TDiagramUpdate operation(FDiagram, QStringLiteral("text edit"));
    cell->SetText(FMemo->EditedText());
    FDiagram.Modified();
  }
  // The operation's end ran application code; a cell that went away meanwhile is not
  // handed on.
  if (FMemo && FMemo->GetCell() != cell) cell = nullptr;
  if (!FDiagram.IsDestroying() && FMemo) {
    FMemo->hide();
    FDiagram.RequestRedraw();
    if (QWidget* w = FDiagram.GetHandle(); w->isVisible()) w->setFocus(Qt::OtherFocusReason);
  }
  Fire(FDiagram.OnCloseEditor, &FDiagram, cell, AUpdate);
  if (FMemo) FMemo->ForgetCell();
}

void TDiagramTextEditor::Tab(bool AForward) {
  TTextCell* cell = EditingCell();
  TDiagramControl* control = cell ? cell->GetDControl() : nullptr;
  if (!control) return;
  TTextCell* next = control->SelectNextCell(cell, AForward);
  if (!next || next == cell) return;
  TDiagramControl* nextControl = next->GetDControl();
  CloseEditor(true);
  if (CellStillThere(nextControl, next)) EditTextCell(next);
}

void TDiagramTextEditor::Abandon() {
  if (FDiagram.IsDestroying()) {
    FMemo->ForgetCell();
    return;
  }
  CloseEditor(false);
  // A close already in progress (the cell went away from inside a handler) still must
  // not keep the pointer.
  if (FMemo) FMemo->ForgetCell();
}

void TDiagramTextEditor::ControlLeaving(TDiagramControl* AControl) {
  if (!FMemo || !AControl) return;
  TTextCell* cell = FMemo->GetCell();
  if (cell && cell->GetDControl() == AControl) Abandon();
}

void TDiagramTextEditor::CellDestroying(TTextCell* ACell) {
  if (FMemo && ACell && FMemo->GetCell() == ACell) Abandon();
}

void TDiagramTextEditor::DiagramDestroying() {
  if (!FMemo) return;
  FMemo->ForgetCell();
  FMemo->OnAccept = nullptr;
  FMemo->OnDiscard = nullptr;
  FMemo->OnTab = nullptr;
}

void TDiagramTextEditor::AfterPaint() {
  if (!EditingText()) return;
  FMemo->FollowCell();
  // The cell may have moved while the box kept its place (a block dragged by the keys).
  if (FFrame) FFrame->Follow();
}

}  // namespace tarnwick
