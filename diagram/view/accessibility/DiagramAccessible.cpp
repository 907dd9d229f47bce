#include "diagram/view/accessibility/DiagramAccessible.h"

#include <QCoreApplication>
#include <QWidget>

#include "diagram/model/CustomBlock.h"
#include "diagram/model/DiagramControl.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramMemo.h"
#include "diagram/view/accessibility/DiagramAccessibility.h"
#include "diagram/view/interaction/LineEnds.h"
#include "platform/core/ComponentWatch.h"
#include "platform/core/Math.h"

namespace tarnwick {

namespace {

QHash<const TdvDiagram*, TDiagramAccessible*>& Live() {
  static QHash<const TdvDiagram*, TDiagramAccessible*> live;
  return live;
}

// One control of the diagram: a graphic for a block, a link for a line.
class TControlAccessible : public QAccessibleInterface {
 public:
  TControlAccessible(TDiagramAccessible& ADiagram, TDiagramControl* AControl, TComponentWatch& AWatch)
      : FDiagram(ADiagram), FControl(AControl), FWatch(AWatch) {}

  TDiagramControl* Control() const { return FWatch.Alive(FControl) ? FControl : nullptr; }

  bool isValid() const override { return Control() != nullptr; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return FDiagram.window(); }
  QAccessibleInterface* parent() const override { return &FDiagram; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }

  QAccessible::Role role() const override {
    TDiagramControl* c = Control();
    return c && c->IsLine() ? QAccessible::Link : QAccessible::Graphic;
  }

  QString text(QAccessible::Text AText) const override {
    TDiagramControl* c = Control();
    if (!c) return QString();
    switch (AText) {
      case QAccessible::Name:
        return AccessibleControlName(*c);
      case QAccessible::Description:
        return AccessibleControlDescription(FDiagram.Diagram(), *c);
      default:
        return QString();
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    TDiagramControl* c = Control();
    if (!c) return QRect();
    TdvDiagram& d = FDiagram.Diagram();
    const auto* block = dynamic_cast<const TCustomDiagramBlock*>(c);
    const TSquare r = d.ClientToCanvas(block ? block->GetBoundsRect() : c->ControlRect());
    const QRect local(QPoint(Round(r.Left), Round(r.Top)), QPoint(Round(r.Right), Round(r.Bottom)));
    QWidget* w = d.HandleAllocated() ? d.GetHandle() : nullptr;
    return w ? QRect(w->mapToGlobal(local.topLeft()), local.size()) : local;
  }

  QAccessible::State state() const override {
    QAccessible::State s;
    TDiagramControl* c = Control();
    if (!c) {
      s.invalid = true;
      return s;
    }
    TdvDiagram& d = FDiagram.Diagram();
    s.selectable = true;
    s.multiSelectable = true;
    s.focusable = true;
    s.selected = c->GetSelected();
    QWidget* w = d.HandleAllocated() ? d.GetHandle() : nullptr;
    s.focused = d.GetFocusedControl() == c && w && w->hasFocus();
    s.invisible = !c->IsVisible();
    const TControlRestrictions r = c->GetRestrictions();
    // Locked: on a layer that may not be edited, or pinned where it stands.
    s.readOnly = !c->LayerEditable() || r.Contains(crNoMove);
    s.movable = !s.readOnly;
    s.sizeable = !s.readOnly && !r.Contains(crNoResize);
    return s;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation AMatch) const override {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> list;
    TDiagramControl* c = Control();
    if (!c || !c->IsLine()) return list;
    // A line is controlled by the block it starts at and controls the one it ends at, as
    // a flow goes from one to the other.
    const auto add = [&](TLinkPoint* AEnd, QAccessible::Relation ARelation) {
      if (!AEnd || !(AMatch & ARelation)) return;
      if (QAccessibleInterface* block = FDiagram.ChildFor(AEnd->GetAnchor())) list.append({block, ARelation});
    };
    add(SourceLinkPointOf(c), QAccessible::Controlled);
    add(TargetLinkPointOf(c), QAccessible::Controller);
    return list;
  }

 private:
  TDiagramAccessible& FDiagram;
  TDiagramControl* FControl;
  TComponentWatch& FWatch;
};

}  // namespace

TDiagramAccessible::TDiagramAccessible(QWidget* AWidget, TdvDiagram& ADiagram)
    : QAccessibleWidget(AWidget, QAccessible::Canvas), FDiagram(ADiagram), FWatch(Create<TComponentWatch>()) {
  Live().insert(&ADiagram, this);
}

TDiagramAccessible::~TDiagramAccessible() {
  if (Live().value(&FDiagram) == this) Live().remove(&FDiagram);
  for (QAccessible::Id id : std::as_const(FChildren)) QAccessible::deleteAccessibleInterface(id);
  FWatch->Free();
}

TDiagramAccessible* TDiagramAccessible::Of(const TdvDiagram& ADiagram) { return Live().value(&ADiagram); }

QString TDiagramAccessible::text(QAccessible::Text AText) const {
  if (AText == QAccessible::Description) {
    const int blocks = FDiagram.BlockCount(), lines = FDiagram.LinkCount();
    // Each count with its own sentence part, so that a language can inflect the noun.
    const QString blockPart = blocks == 1 ? QCoreApplication::translate("TDiagramAccessible", "1 block")
                                          : QCoreApplication::translate("TDiagramAccessible", "%1 blocks").arg(blocks);
    const QString linePart = lines == 1 ? QCoreApplication::translate("TDiagramAccessible", "1 line")
                                        : QCoreApplication::translate("TDiagramAccessible", "%1 lines").arg(lines);
    return QCoreApplication::translate("TDiagramAccessible", "%1, %2").arg(blockPart, linePart);
  }
  return QAccessibleWidget::text(AText);
}

QWidget* TDiagramAccessible::Editor() const {
  TDiagramMemo* memo = FDiagram.EditingText() ? FDiagram.GetInplaceMemo() : nullptr;
  return memo;
}

int TDiagramAccessible::childCount() const { return FDiagram.DControlCount() + (Editor() ? 1 : 0); }

QAccessibleInterface* TDiagramAccessible::child(int AIndex) const {
  if (AIndex < 0) return nullptr;
  if (AIndex < FDiagram.DControlCount()) return InterfaceFor(FDiagram.GetDControls(AIndex));
  if (AIndex == FDiagram.DControlCount())
    if (QWidget* editor = Editor()) return QAccessible::queryAccessibleInterface(editor);
  return nullptr;
}

int TDiagramAccessible::indexOfChild(const QAccessibleInterface* AChild) const {
  if (!AChild) return -1;
  if (QWidget* editor = Editor(); editor && AChild->object() == editor) return FDiagram.DControlCount();
  for (auto it = FChildren.cbegin(); it != FChildren.cend(); ++it)
    if (QAccessible::accessibleInterface(it.value()) == AChild) return FDiagram.GetDControlIndex(it.key());
  return -1;
}

QAccessibleInterface* TDiagramAccessible::childAt(int AX, int AY) const {
  // The topmost control under the point, as a click would find it.
  const QPoint local = widget()->mapFromGlobal(QPoint(AX, AY));
  TDiagramControl* hit = FDiagram.DControlAtPos(FDiagram.CanvasToClient(TDot{double(local.x()), double(local.y())}));
  return hit ? ChildFor(hit) : nullptr;
}

QAccessibleInterface* TDiagramAccessible::focusChild() const {
  if (QWidget* editor = Editor(); editor && editor->hasFocus()) return QAccessible::queryAccessibleInterface(editor);
  TDiagramControl* focused = FDiagram.GetFocusedControl();
  return focused ? ChildFor(focused) : nullptr;
}

QAccessibleInterface* TDiagramAccessible::ChildFor(TDiagramControl* AControl) const {
  if (!AControl || FDiagram.GetDControlIndex(AControl) < 0) return nullptr;
  return InterfaceFor(AControl);
}

QAccessibleInterface* TDiagramAccessible::InterfaceFor(TDiagramControl* AControl) const {
  if (auto it = FChildren.constFind(AControl); it != FChildren.cend()) {
    if (QAccessibleInterface* known = QAccessible::accessibleInterface(it.value()); known && known->isValid())
      return known;
    // A control freed and another made at the same address: the old interface goes.
    QAccessible::deleteAccessibleInterface(it.value());
    FChildren.remove(AControl);
  }
  FWatch->Watch(AControl);
  auto* made = new TControlAccessible(const_cast<TDiagramAccessible&>(*this), AControl, *FWatch);
  FChildren.insert(AControl, QAccessible::registerAccessibleInterface(made));
  return made;
}

void TDiagramAccessible::Forget(TDiagramControl* AControl) {
  const auto it = FChildren.find(AControl);
  if (it == FChildren.end()) return;
  const QAccessible::Id id = it.value();
  FChildren.erase(it);
  FWatch->Unwatch(AControl);
  QAccessible::deleteAccessibleInterface(id);
}

}  // namespace tarnwick
