// The undo history as the Undo and Redo commands see it: nothing is offered where a step
// would do nothing, the number of states kept is a setting, and the history knows which
// of its states is the one saved, through steps, new branches and the oldest states
// being dropped.
#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "diagram/view/DiagramUndoStack.h"
#include "diagram/view/UpdateGuard.h"
#include "diagram/view/actions/DiagramEditActions.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

struct UndoHistory : TActionFixture {
  UndoHistory() {
    Block = NewBlock(50, 50, 80, 40);
    Diagram->ClearUndoStack();
    Undo.SetDiagram(Diagram);
    Undo.SetOnlyFocused(false);
    Redo.SetDiagram(Diagram);
    Redo.SetOnlyFocused(false);
  }
  TDiagramUndoStack& History() { return TDiagramUndoStack::Of(*Diagram); }
  // N operations, each moving the block one unit right.
  void Steps(int N) {
    for (int i = 0; i < N; ++i) {
      Block = dynamic_cast<TDiagramBlock*>(Diagram->GetBlocks(0));
      Block->SetLeft(Block->GetLeft() + 1);
      Diagram->PushUndoStack(QString("step %1").arg(++Pushed));
    }
  }
  double Left() const { return dynamic_cast<TDiagramBlock*>(Diagram->GetBlocks(0))->GetLeft(); }

  TDiagramBlock* Block;
  TDiagramUndoAction Undo;
  TDiagramRedoAction Redo;
  int Pushed = 0;
};

TEST_F(UndoHistory, AtTheOldestStateKeptUndoIsNotOffered) {
  EXPECT_EQ(History().GetUndoLimit(), 10);
  Steps(12);
  ASSERT_EQ(History().Count(), 10);
  int undone = 0;
  while (Enabled(Undo)) {
    ASSERT_LT(undone, 20);
    const double before = Left();
    Undo.Execute();
    EXPECT_EQ(Left(), before - 1) << "every step offered does something";
    ++undone;
  }
  EXPECT_EQ(undone, 9);
  EXPECT_EQ(Diagram->NextUndoAction(), "") << "the oldest state kept came from step 3, which cannot be undone";
  EXPECT_EQ(Diagram->NextRedoAction(), "step 4");
  Diagram->Undo();
  EXPECT_EQ(Left(), 53);
}

TEST_F(UndoHistory, TheLimitIsASettingAndLoweringItDropsTheOldestStatesFirst) {
  History().SetUndoLimit(100);
  Steps(40);
  EXPECT_EQ(History().Count(), 41);
  for (int i = 0; i < 3; ++i) Diagram->Undo();
  History().SetUndoLimit(5);
  EXPECT_EQ(History().Count(), 5);
  EXPECT_EQ(Diagram->NextUndoAction(), "step 37");
  EXPECT_EQ(Diagram->NextRedoAction(), "step 38") << "the redo states are kept while the old ones suffice";
  History().SetUndoLimit(1);
  EXPECT_EQ(History().Count(), 1);
  EXPECT_EQ(Diagram->NextUndoAction(), "");
  EXPECT_EQ(Diagram->NextRedoAction(), "");
  EXPECT_EQ(Left(), 50 + 37) << "the document stays as it is";
  History().SetUndoLimit(0);
  EXPECT_EQ(History().GetUndoLimit(), 1) << "the current state is always kept";
}

TEST_F(UndoHistory, TheSavedStateIsFoundAgainByUndoAndRedoUntilItIsDropped) {
  EXPECT_TRUE(History().AtSavedState()) << "a reset state is the one opened";
  Steps(2);
  History().MarkSaved();
  Steps(2);
  EXPECT_FALSE(History().AtSavedState());
  Diagram->Undo();
  Diagram->Undo();
  EXPECT_TRUE(History().AtSavedState());
  Diagram->Undo();
  EXPECT_FALSE(History().AtSavedState());
  Diagram->Redo();
  EXPECT_TRUE(History().AtSavedState());

  // A new step from before the saved state gives up the branch that held it.
  Diagram->Undo();
  Steps(1);
  Diagram->Undo();
  EXPECT_FALSE(History().AtSavedState());
  EXPECT_EQ(History().SavedIndex(), -1);

  // Pushed off the bottom of the history, it cannot be reached any more.
  History().MarkSaved();
  Steps(10);
  EXPECT_EQ(History().SavedIndex(), -1);
  for (int i = 0; i < 20 && Enabled(Undo); ++i) Undo.Execute();
  EXPECT_FALSE(History().AtSavedState());
}

TEST_F(UndoHistory, EveryMoveOfTheHistoryIsReportedAfterTheChangeReport) {
  QStringList events;
  Diagram->OnModified = [&](TObject*) { events << "modified"; };
  History().OnChange = [&] { events << "history"; };
  {
    TDiagramUpdate operation(*Diagram, QStringLiteral("move"));
    Block->SetLeft(60);
  }
  Diagram->Undo();
  Diagram->Undo();  // nothing to undo: nothing reported
  Diagram->Redo();
  Diagram->ClearUndoStack();
  EXPECT_EQ(events, (QStringList{"modified", "history", "modified", "history", "modified", "history", "history"}));
  History().OnChange = nullptr;
}

}  // namespace
