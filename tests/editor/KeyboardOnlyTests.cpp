// Building a diagram with the keyboard alone: every step below is a key event sent to the
// widget that has the focus, as a user without a pointer would type it, and the result is
// read from the model.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

#include "EditorFixture.h"
#include "blocks/flowchart/FlowchartBlocks.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/interaction/LineEnds.h"
#include "diagram/view/palette/DiagramButtons.h"
#include "editor/window/ShortcutsWindow.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

struct KeyboardOnly : TEditorFixture {
  KeyboardOnly() {
    Window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window));
    D()->GetHandle()->setFocus();
  }
  QWidget* Focus() const { return QApplication::focusWidget(); }
  void Key(Qt::Key AKey, Qt::KeyboardModifiers M = {}) {
    ASSERT_NE(Focus(), nullptr);
    QTest::keyClick(Focus(), AKey, M);
  }
  // The window's commands follow the document when it is idle, a few times a second.
  static void Idle() { QTest::qWait(300); }
  void Type(const QString& AText) { QTest::keyClicks(Focus(), AText); }
  // F2, the text typed over what was there, Ctrl+Enter.
  void Name(const QString& AText) {
    Idle();
    Key(Qt::Key_F2);
    ASSERT_TRUE(D()->EditingText());
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(AText);
    Key(Qt::Key_Return, Qt::ControlModifier);
    ASSERT_FALSE(D()->EditingText());
  }
  static QString TextOf(TDiagramControl* AControl) {
    return AControl && AControl->HasDefaultTextCell() ? AControl->DefaultTextCell()->GetText() : QString();
  }
  // "From -> To" for every line anchored at both ends.
  QStringList Connections() const {
    QStringList list;
    for (int i = 0; i < D()->LinkCount(); ++i) {
      TDiagramControl* line = D()->GetLinks(i);
      list << TextOf(SourceLinkPointOf(line)->GetAnchor()) + " -> " + TextOf(TargetLinkPointOf(line)->GetAnchor());
    }
    list.sort();
    return list;
  }
};

TEST_F(KeyboardOnly, BuildsAFiveBlockConnectedFlowchart) {
  // The palette's search: type a kind, Enter chooses it, Enter over the drawing places it.
  Key(Qt::Key_F1, Qt::ControlModifier);
  ASSERT_EQ(Focus(), Window.DButtons()->SearchField());
  Type(QStringLiteral("Terminal"));
  Key(Qt::Key_Return);
  ASSERT_EQ(Focus(), D()->GetHandle()) << "choosing a kind gives the drawing the keys";
  ASSERT_NE(D()->GetInsertDControl(), nullptr);
  Key(Qt::Key_Return);
  ASSERT_EQ(D()->BlockCount(), 1);
  TDiagramControl* start = D()->GetBlocks(0);
  EXPECT_EQ(D()->GetFocusedControl(), start);
  EXPECT_TRUE(start->GetSelected());
  EXPECT_EQ(D()->NextUndoAction(), "insert");
  Name(QStringLiteral("Start"));

  // Each copy is placed beside the focused block, joined to it, and focused in turn.
  Key(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
  Name(QStringLiteral("Check order"));
  Key(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
  Name(QStringLiteral("In stock"));
  Key(Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
  Name(QStringLiteral("Ship"));
  Key(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
  Name(QStringLiteral("Done"));
  // A line to the nearest block above: Done back to Check order.
  Key(Qt::Key_Up, Qt::AltModifier | Qt::ShiftModifier);

  ASSERT_EQ(D()->BlockCount(), 5);
  EXPECT_EQ(D()->LinkCount(), 5);
  EXPECT_EQ(Connections(), (QStringList{"Check order -> In stock", "Done -> Check order", "In stock -> Ship",
                                        "Ship -> Done", "Start -> Check order"}));
  // The chart is laid out as it was typed: right, right, down, left.
  QStringList texts;
  for (int i = 0; i < D()->BlockCount(); ++i) texts << TextOf(D()->GetBlocks(i));
  auto block = [&](const char* AText) { return static_cast<TCustomDiagramBlock*>(D()->GetBlocks(texts.indexOf(AText))); };
  EXPECT_LT(block("Start")->GetLeft(), block("Check order")->GetLeft());
  EXPECT_LT(block("Check order")->GetLeft(), block("In stock")->GetLeft());
  EXPECT_LT(block("In stock")->GetTop(), block("Ship")->GetTop());
  EXPECT_GT(block("Ship")->GetLeft(), block("Done")->GetLeft());
  EXPECT_LE(block("Done")->GetBoundsRect().Right, block("Ship")->GetLeft()) << "copies never overlap";

  // Alt+arrows walk the chart; Space selects, Shift+Space adds.
  Key(Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(D()->GetFocusedControl(), block("Check order"));
  Key(Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(D()->GetFocusedControl(), block("Start"));
  Key(Qt::Key_Space);
  Key(Qt::Key_Right, Qt::AltModifier);
  Key(Qt::Key_Space, Qt::ShiftModifier);
  EXPECT_EQ(D()->SelectedCount(), 2);
  EXPECT_TRUE(block("Start")->GetSelected());
  EXPECT_TRUE(block("Check order")->GetSelected());
}

TEST_F(KeyboardOnly, AConnectedCopyIsOneUndoStep) {
  auto* a = Create<TFlowActionBlock>(D()->GetOwner());
  a->SetBoundsRect(TSquare{100, 100, 200, 160});
  a->SetDiagram(D());
  D()->PushUndoStack(QStringLiteral("insert"));
  Key(Qt::Key_Tab);
  ASSERT_EQ(D()->GetFocusedControl(), a);
  Key(Qt::Key_Down, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(D()->BlockCount(), 2);
  EXPECT_EQ(D()->LinkCount(), 1);
  EXPECT_GT(static_cast<TCustomDiagramBlock*>(D()->GetFocusedControl())->GetTop(), a->GetBoundsRect().Bottom);
  Idle();
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(D()->BlockCount(), 1) << "the copy and its line go in one step";
  EXPECT_EQ(D()->LinkCount(), 0);
}

TEST_F(KeyboardOnly, AConnectedCopyGoesPastABlockInItsWayWithAFullGap) {
  // A note stands where the copy would go and reaches partly into the place after it: the
  // copy lands beyond the note, as far from it as from its original, not against it.
  TDiagramBlock* a = AddBlock(100, 100, QStringLiteral("A"));
  const TSquare r = a->GetBoundsRect();
  const double gap = 60;
  TDiagramBlock* note = AddBlock(r.Right + gap / 2, r.Top - 10, QStringLiteral("Note"));
  note->SetBoundsRect(TSquare{r.Right + gap / 2, r.Top - 10, r.Right + gap / 2 + 1.5 * (r.Right - r.Left), r.Bottom});
  Key(Qt::Key_Tab);
  ASSERT_EQ(D()->GetFocusedControl(), a);
  Key(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
  auto* copy = dynamic_cast<TCustomDiagramBlock*>(D()->GetFocusedControl());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, a);
  EXPECT_DOUBLE_EQ(copy->GetLeft(), note->GetBoundsRect().Right + gap);
  EXPECT_DOUBLE_EQ(copy->GetTop(), r.Top) << "the copy stays in its original's row";
}

TEST_F(KeyboardOnly, TabWalksTheControlsAndThenLeavesTheDrawing) {
  TDiagramBlock* a = AddBlock(100, 100, QStringLiteral("A"));
  TDiagramBlock* b = AddBlock(300, 100, QStringLiteral("B"));
  TDiagramBlock* hidden = AddBlock(500, 100, QStringLiteral("C"));
  hidden->SetVisible(false);
  Key(Qt::Key_Tab);
  EXPECT_EQ(D()->GetFocusedControl(), a);
  Key(Qt::Key_Tab);
  EXPECT_EQ(D()->GetFocusedControl(), b);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(D()->GetFocusedControl(), a);
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  EXPECT_EQ(D()->GetFocusedControl(), nullptr) << "a hidden control is passed over";
  EXPECT_NE(Focus(), D()->GetHandle()) << "after the last control the keys go on to the next widget";
}

TEST_F(KeyboardOnly, ExistingKeysStillMoveAndSelect) {
  TDiagramBlock* a = AddBlock(100, 100, QStringLiteral("A"));
  TDiagramBlock* b = AddBlock(300, 100, QStringLiteral("B"));
  Select({a});
  Key(Qt::Key_Right);
  EXPECT_TRUE(b->GetSelected()) << "a plain arrow still selects the nearest block";
  Key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_GT(b->GetLeft(), 300) << "Ctrl+arrow still moves the selection";
}

TEST_F(KeyboardOnly, F2EditsTheFocusedControlAndTheMenuKeyOpensItsMenu) {
  TDiagramBlock* a = AddBlock(100, 100, QStringLiteral("A"));
  TDiagramBlock* b = AddBlock(300, 100, QStringLiteral("B"));
  Select({a});
  Key(Qt::Key_Tab);
  Key(Qt::Key_Tab);
  ASSERT_EQ(D()->GetFocusedControl(), b);
  Idle();
  Key(Qt::Key_F2);
  EXPECT_EQ(D()->EditingCell(), b->DefaultTextCell()) << "the focus, not the selection, says what is edited";
  Key(Qt::Key_Escape);
  Key(Qt::Key_Menu);
  QMenu* menu = Window.ContextMenu();
  EXPECT_TRUE(menu->isVisible());
  const QPoint centre = D()->GetHandle()->mapFromGlobal(menu->pos());
  const TSquare r = D()->ClientToCanvas(b->GetBoundsRect());
  EXPECT_NEAR(centre.x(), (r.Left + r.Right) / 2, 2);
  EXPECT_NEAR(centre.y(), (r.Top + r.Bottom) / 2, 2);
  menu->hide();
}

TEST_F(KeyboardOnly, ShortcutWindowListsTheCommandTableAndTheDrawingsKeys) {
  const std::vector<TShortcutRow> rows = ShortcutRows(M());
  auto has = [&](const QString& AKeys, const QString& ADoes) {
    for (const TShortcutRow& row : rows)
      if (row.Keys.contains(AKeys) && row.Does.contains(ADoes)) return true;
    return false;
  };
  for (QAction* action : M().Actions())
    for (const QKeySequence& key : action->shortcuts())
      EXPECT_TRUE(has(key.toString(QKeySequence::NativeText), QString()))
          << "every key of the command table is listed: " << key.toString().toStdString();
  EXPECT_TRUE(has(QKeySequence(Qt::CTRL | Qt::Key_F1).toString(QKeySequence::NativeText), "Find object"));
  EXPECT_TRUE(has("Alt+Arrow", "nearest block"));
  EXPECT_TRUE(has("Ctrl+Alt+Arrow", "copy"));
  // Help > Keyboard shortcuts opens the window.
  Act("acKeyboardShortcuts")->trigger();
  auto* window = Window.findChild<TShortcutsWindow*>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->List()->topLevelItemCount(), int(rows.size()));
  window->close();
}

}  // namespace
