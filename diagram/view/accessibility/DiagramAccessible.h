#pragma once
// The accessible interfaces of a diagram's window and of its controls. The window's is a
// canvas; its children are the controls in z-order and, while text is edited in place,
// the editor (an editable text of Qt's own) after them. A control's interface holds the
// control through a watch, so a control freed by an undo or a delete is never followed.
#include <QAccessibleWidget>
#include <QHash>

#include "platform/core/Object.h"

namespace tarnwick {

class TComponentWatch;
class TDiagramControl;
class TdvDiagram;

class TDiagramAccessible : public QAccessibleWidget {
 public:
  TDiagramAccessible(QWidget* AWidget, TdvDiagram& ADiagram);
  ~TDiagramAccessible() override;
  // The interface of a diagram's window while Qt keeps one; null otherwise.
  static TDiagramAccessible* Of(const TdvDiagram& ADiagram);

  QAccessible::Role role() const override { return QAccessible::Canvas; }
  QString text(QAccessible::Text AText) const override;
  int childCount() const override;
  QAccessibleInterface* child(int AIndex) const override;
  int indexOfChild(const QAccessibleInterface* AChild) const override;
  QAccessibleInterface* childAt(int AX, int AY) const override;
  QAccessibleInterface* focusChild() const override;

  TdvDiagram& Diagram() const { return FDiagram; }
  // The interface of one of the diagram's controls (made on first use, kept while the
  // control lives); null for a control that is not on the diagram.
  QAccessibleInterface* ChildFor(TDiagramControl* AControl) const;
  // The control is going: its interface goes with it.
  void Forget(TDiagramControl* AControl);

 private:
  QWidget* Editor() const;
  // ChildFor for a control known to be on the diagram: the list is not searched again.
  QAccessibleInterface* InterfaceFor(TDiagramControl* AControl) const;

  TdvDiagram& FDiagram;
  TComponentWatch* FWatch = nullptr;
  mutable QHash<TDiagramControl*, QAccessible::Id> FChildren;
};

}  // namespace tarnwick
