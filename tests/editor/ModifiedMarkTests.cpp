// The modified mark of the editor window (the "*" in its title) says whether the document
// differs from what was last saved or opened: every zoom command marks it alike, and
// undoing or redoing back to the saved state clears it. Driven by the keys a user presses.
#include <QLineEdit>
#include <QWindow>

#include "EditorFixture.h"
#include "diagram/view/DiagramUndoStack.h"
#include "editor/selectors/ComboSelectors.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

struct ModifiedMark : TEditorFixture {
  QWidget* Canvas() const { return D()->GetHandle(); }
  // The title as the desktop shows it, the "[*]" placeholder resolved.
  bool Marked() const { return Window.windowHandle()->title().contains(u'*'); }
  // A key on the drawing, after the idle pass that enables the commands.
  void Key(int AKey, Qt::KeyboardModifiers AModifiers = Qt::ControlModifier) {
    M().UpdateActions();
    Canvas()->setFocus();
    QTest::keyClick(Canvas(), Qt::Key(AKey), AModifiers);
  }
  void SaveAs(const QString& AName) {
    Questions.SaveFile = Path(AName);
    ASSERT_TRUE(M().SaveDiagramAs());
  }
};

}  // namespace

TEST_F(ModifiedMark, ZoomKeysMarkLikeTheZoomBoxAndUndoingBackToTheSavedStateClearsTheMark) {
  AddBlock(50, 50, "A");
  Key(Qt::Key_Plus);
  ASSERT_EQ(D()->GetZoom(), 150);
  SaveAs("plan.dgr");
  ASSERT_FALSE(Marked()) << Window.windowHandle()->title().toStdString();

  Key(Qt::Key_Plus);
  ASSERT_EQ(D()->GetZoom(), 200);
  EXPECT_TRUE(Marked()) << "the zoom is kept in the document";
  Key(Qt::Key_Z);
  EXPECT_EQ(D()->GetZoom(), 150);
  EXPECT_FALSE(Marked()) << "back at the saved state";
  Key(Qt::Key_Y);
  EXPECT_EQ(D()->GetZoom(), 200);
  EXPECT_TRUE(Marked());
  Key(Qt::Key_Z);
  EXPECT_FALSE(Marked());

  // The zoom box the same way.
  QLineEdit* edit = Window.Selectors().Zoom->lineEdit();
  edit->setFocus();
  edit->selectAll();
  QTest::keyClicks(edit, "300");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(D()->GetZoom(), 300);
  EXPECT_TRUE(Marked());
  Key(Qt::Key_Z);
  EXPECT_EQ(D()->GetZoom(), 150);
  EXPECT_FALSE(Marked());

  // Undo past the saved state marks again; redo comes back to it.
  Key(Qt::Key_Z);
  EXPECT_EQ(D()->GetZoom(), 100);
  EXPECT_TRUE(Marked());
  Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(D()->GetZoom(), 150);
  EXPECT_FALSE(Marked());
}

TEST_F(ModifiedMark, AChangeWithoutAStepOfItsOwnIsPartOfTheSavedState) {
  AddBlock(50, 50, "A");
  D()->ClearUndoStack();
  Key(Qt::Key_Minus);
  dynamic_cast<TDiagramBlock*>(D()->GetBlocks(0))->SetSelected(true);
  // Ctrl+arrow nudges the block without a step of its own.
  Key(Qt::Key_Right);
  const auto left = [this] { return dynamic_cast<TDiagramBlock*>(D()->GetBlocks(0))->GetLeft(); };
  ASSERT_EQ(left(), 51);
  EXPECT_TRUE(Marked());
  SaveAs("moved.dgr");
  EXPECT_FALSE(Marked());
  Key(Qt::Key_Plus);
  EXPECT_TRUE(Marked());
  Key(Qt::Key_Z);
  EXPECT_FALSE(Marked()) << "back at what was saved";
  EXPECT_EQ(left(), 51) << "the nudge included";
  Key(Qt::Key_Z);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(left(), 50);
  Key(Qt::Key_Y);
  EXPECT_FALSE(Marked());
  EXPECT_EQ(left(), 51);
}

TEST_F(ModifiedMark, OpeningMarksTheOpenedStateAndTheEditorKeepsAHundredSteps) {
  AddBlock(50, 50, "A");
  SaveAs("open.dgr");
  ASSERT_TRUE(M().OpenFile(Path("open.dgr")));
  EXPECT_FALSE(Marked());
  Key(Qt::Key_Minus);
  EXPECT_TRUE(Marked());
  Key(Qt::Key_Z);
  EXPECT_FALSE(Marked());

  EXPECT_EQ(TDiagramUndoStack::Of(*D()).GetUndoLimit(), EditorUndoLimit);
  for (int i = 0; i < 30; ++i) {
    Key(Qt::Key_Plus);
    Key(Qt::Key_Minus);
  }
  int undone = 0;
  for (M().UpdateActions(); Act("DiagramUndoAction1")->isEnabled(); M().UpdateActions()) {
    Key(Qt::Key_Z);
    ASSERT_LT(++undone, 200);
  }
  EXPECT_EQ(undone, 60) << "every zoom step of the sixty is undone";
  EXPECT_FALSE(Marked());
  // New keeps the program's history length.
  M().NewDiagram();
  EXPECT_EQ(TDiagramUndoStack::Of(*D()).GetUndoLimit(), EditorUndoLimit);
}
