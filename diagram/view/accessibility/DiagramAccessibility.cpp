#include "diagram/view/accessibility/DiagramAccessibility.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>

#include "diagram/model/CustomBlock.h"
#include "diagram/model/DiagramControl.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/RegDControls.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/accessibility/DiagramAccessible.h"
#include "diagram/view/interaction/LineEnds.h"

namespace tarnwick {

namespace {

// The dynamic property that tells the factory a widget is a diagram's window.
const char* const DiagramProperty = "tarnwickDiagram";

QAccessibleInterface* Factory(const QString&, QObject* AObject) {
  if (!AObject || !AObject->isWidgetType()) return nullptr;
  const QVariant tag = AObject->property(DiagramProperty);
  if (!tag.isValid()) return nullptr;
  auto* diagram = reinterpret_cast<TdvDiagram*>(tag.value<quintptr>());
  return diagram ? new TDiagramAccessible(static_cast<QWidget*>(AObject), *diagram) : nullptr;
}

QString OneLine(QString AText) {
  AText.replace(QLatin1String("\r\n"), QLatin1String(" "));
  AText.replace(u'\n', u' ');
  AText.replace(u'\r', u' ');
  return AText.simplified();
}

QString Number(double AValue) { return QString::number(AValue, 'f', 1); }

// The control's widget and its index among the diagram's children, when it has a window.
QWidget* WindowOf(TdvDiagram& ADiagram) { return ADiagram.HandleAllocated() ? ADiagram.GetHandle() : nullptr; }

}  // namespace

void InstallDiagramAccessibility(TdvDiagram& ADiagram) {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
  QWidget* window = ADiagram.GetHandle();
  window->setProperty(DiagramProperty, QVariant::fromValue(reinterpret_cast<quintptr>(&ADiagram)));
  if (window->accessibleName().isEmpty())
    window->setAccessibleName(QCoreApplication::translate("TDiagramAccessible", "Diagram"));
}

QString AccessibleKindCaption(const TDiagramControl& AControl) {
  QString caption;
  if (const TRegDControl* entry = RegisteredDControls().FindByID(AControl.GetDControlID()))
    caption = entry->GetCaption().trimmed();
  if (caption.isEmpty()) caption = AControl.ClassInfo().ClassName();
  // A kind registered without a caption goes by its class name: "TFlowTerminalBlock" is
  // read as "Flow terminal block".
  if (caption.size() > 1 && caption[0] == u'T' && caption[1].isUpper() && !caption.contains(u' ')) {
    QString words;
    for (int i = 1; i < caption.size(); ++i) {
      const QChar c = caption[i];
      if (c.isUpper() && i > 1 && !caption[i - 1].isUpper()) words += u' ';
      words +=
          words.isEmpty() ? c : (c.isUpper() && i + 1 < caption.size() && caption[i + 1].isUpper() ? c : c.toLower());
    }
    caption = words;
  }
  return caption;
}

QString AccessibleControlName(const TDiagramControl& AControl) {
  auto& control = const_cast<TDiagramControl&>(AControl);
  if (control.HasDefaultTextCell())
    if (TTextCell* cell = control.DefaultTextCell(); cell && !OneLine(cell->GetText()).isEmpty())
      return OneLine(cell->GetText());
  if (TTextCells* cells = control.GetTextCells())
    for (int i = 0; i < cells->Count(); ++i)
      if (const QString text = OneLine(cells->GetItems(i)->GetText()); !text.isEmpty()) return text;
  return AccessibleKindCaption(AControl);
}

QString AccessibleLineEnds(const TDiagramControl& AControl) {
  auto& control = const_cast<TDiagramControl&>(AControl);
  if (!control.IsLine()) return {};
  TLinkPoint* source = SourceLinkPointOf(&control);
  TLinkPoint* target = TargetLinkPointOf(&control);
  TDiagramControl* from = source ? source->GetAnchor() : nullptr;
  TDiagramControl* to = target ? target->GetAnchor() : nullptr;
  if (from && to)
    return QStringLiteral("connects %1 to %2").arg(AccessibleControlName(*from), AccessibleControlName(*to));
  if (from) return QStringLiteral("starts at %1").arg(AccessibleControlName(*from));
  if (to) return QStringLiteral("ends at %1").arg(AccessibleControlName(*to));
  return {};
}

QString AccessibleControlSummary(const TDiagramControl& AControl) {
  const QString ends = AccessibleLineEnds(AControl);
  return ends.isEmpty() ? AccessibleKindCaption(AControl)
                        : AccessibleKindCaption(AControl) + QStringLiteral(", ") + ends;
}

QString AccessibleControlDescription(const TdvDiagram& ADiagram, const TDiagramControl& AControl) {
  auto& control = const_cast<TDiagramControl&>(AControl);
  const QString unit = ADiagram.GetUnitSymbol();
  const auto measure = [&](double AUnits) {
    return Number(ADiagram.MMToMeasUnit(ADiagram.ClientToMilimeters(AUnits)));
  };
  const auto* block = dynamic_cast<const TCustomDiagramBlock*>(&AControl);
  const TSquare r = block ? block->GetBoundsRect() : control.ControlRect();
  QStringList parts;
  parts << AccessibleControlSummary(AControl);
  parts << QStringLiteral("at %1, %2 %3").arg(measure(r.Left), measure(r.Top), unit);
  parts << QStringLiteral("size %1 by %2 %3").arg(measure(r.Right - r.Left), measure(r.Bottom - r.Top), unit);
  const QString layer = control.GetLayerName();
  parts << (layer.isEmpty() ? QStringLiteral("no layer") : QStringLiteral("layer %1").arg(layer));
  return parts.join(QStringLiteral(", "));
}

void AccessibleFocusChanged(TdvDiagram& ADiagram, TDiagramControl* AControl) {
  QWidget* window = WindowOf(ADiagram);
  if (!window) return;
  // The event names the child by its index; Qt makes its interface only when someone
  // listens, so a diagram nobody reads pays nothing.
  const int index = AControl ? ADiagram.GetDControlIndex(AControl) : -1;
  if (AControl && index < 0) return;
  if (!window->hasFocus()) return;
  QAccessibleEvent event(window, QAccessible::Focus);
  if (index >= 0) event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

void AccessibleSelectionChanged(TdvDiagram& ADiagram, TDiagramControl* AControl, bool ASelected) {
  QWidget* window = WindowOf(ADiagram);
  if (!window || !AControl) return;
  const int index = ADiagram.GetDControlIndex(AControl);
  if (index < 0) return;
  QAccessibleEvent event(window, ASelected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

void AccessibleControlLeaving(TdvDiagram& ADiagram, TDiagramControl* AControl) {
  if (TDiagramAccessible* diagram = TDiagramAccessible::Of(ADiagram)) diagram->Forget(AControl);
}

}  // namespace tarnwick
