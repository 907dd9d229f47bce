#include "editor/window/ShortcutsWindow.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "diagram/view/DiagramKeyTable.h"
#include "diagram/view/palette/DiagramButtons.h"
#include "editor/window/EditorActions.h"
#include "editor/window/EditorWindow.h"

namespace tarnwick {

namespace {

// A menu caption as a sentence: without its accelerator marks and trailing dots.
QString Plain(QString ACaption) {
  ACaption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  ACaption.replace(QLatin1String("&&"), QLatin1String("&"));
  while (ACaption.endsWith(u'.') || ACaption.endsWith(u' ')) ACaption.chop(1);
  return ACaption;
}

// The tables' texts are marked for translation where they are listed.
QString Translated(const char* AContext, const QString& AText) {
  return QCoreApplication::translate(AContext, AText.toUtf8().constData());
}

// Between the keys that do the same (the table joins them with " or " in English).
QString Or() { return QCoreApplication::translate("TShortcutsWindow", " or "); }

}  // namespace

std::vector<TShortcutRow> ShortcutRows(const TdmDgrEditorActions& AActions) {
  std::vector<TShortcutRow> rows;
  for (QAction* action : AActions.Actions()) {
    const QList<QKeySequence> keys = action->shortcuts();
    if (keys.isEmpty()) continue;
    QStringList texts;
    for (const QKeySequence& key : keys) texts << key.toString(QKeySequence::NativeText);
    const QString tip = action->statusTip().isEmpty() ? action->toolTip() : action->statusTip();
    QString does = Plain(action->text());
    if (does.isEmpty()) does = tip;
    rows.push_back({texts.join(Or()), does, Translated("Command", action->property("category").toString())});
  }
  for (const TDiagramKey& key : DiagramKeyTable()) {
    QString keys = key.Keys;
    // The table's portable names, in the words the desktop shows.
    QStringList parts = keys.split(QStringLiteral(" or "));
    for (QString& part : parts)
      part = part.contains(QLatin1String("Arrow")) ? Translated("DiagramKeys", part)
                                                   : QKeySequence(part).toString(QKeySequence::NativeText);
    rows.push_back({parts.join(Or()), Translated("DiagramKeys", key.Does), Translated("DiagramKeys", key.Where)});
  }
  return rows;
}

TShortcutsWindow::TShortcutsWindow(const TdmDgrEditorActions& AActions, QWidget* AParent)
    : QDialog(AParent), FList(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("KeyboardShortcuts"));
  setWindowTitle(tr("Keyboard shortcuts"));
  auto* layout = new QVBoxLayout(this);
  FList->setObjectName(QStringLiteral("ShortcutList"));
  FList->setAccessibleName(tr("Keyboard shortcuts"));
  FList->setRootIsDecorated(false);
  FList->setHeaderLabels({tr("Keys"), tr("Does"), tr("Where")});
  for (const TShortcutRow& row : ShortcutRows(AActions)) new QTreeWidgetItem(FList, {row.Keys, row.Does, row.Where});
  FList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(FList);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 30);
}

void AddKeyboardHelp(TfmDiagramEditor& AForm) {
  TdmDgrEditorActions& actions = *AForm.Actions();
  actions.OnShowShortcuts = [&AForm] {
    auto* window = AForm.findChild<TShortcutsWindow*>();
    if (!window) window = new TShortcutsWindow(*AForm.Actions(), &AForm);
    window->show();
    window->raise();
    window->activateWindow();
  };
  actions.OnFindObject = [&AForm] {
    // The palette comes back when it was closed; its search field takes what is typed.
    AForm.ObjectsDock()->show();
    AForm.ObjectsDock()->raise();
    QLineEdit* search = AForm.DButtons()->SearchField();
    search->setFocus(Qt::ShortcutFocusReason);
    search->selectAll();
  };
  // In the Edit menu, where its key is shown and works from anywhere in the window.
  if (QMenu* edit = AForm.menuBar()->findChild<QMenu*>(QStringLiteral("EditMenu")))
    if (QAction* find = actions.Action(QStringLiteral("acFindObject"))) edit->addAction(find);
  QMenu* help = AForm.menuBar()->findChild<QMenu*>(QStringLiteral("HelpMenu"));
  QAction* shortcuts = actions.Action(QStringLiteral("acKeyboardShortcuts"));
  if (!help || !shortcuts) return;
  const QList<QAction*> entries = help->actions();
  help->insertAction(entries.isEmpty() ? nullptr : entries.first(), shortcuts);
  help->insertSeparator(entries.isEmpty() ? nullptr : entries.first());
}

}  // namespace tarnwick
