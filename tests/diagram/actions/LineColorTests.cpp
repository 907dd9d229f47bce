// The line colour command colours a line's arrow heads with it where they had the line's
// colour, in the same undoable step; a head coloured apart keeps its colour.
#include <gtest/gtest.h>

#include "ActionFixture.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/view/actions/DiagramStyleActions.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Pen.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

struct LineColor : TActionFixture {};

TEST_F(LineColor, HeadsOfTheLinesColourFollowItInOneStep) {
  TDiagramLine* line = NewLine(TDot{50, 200}, TDot{250, 200});
  line->GetTargetArrow()->SetShape(asSolidArrow);
  line->GetSourceArrow()->SetShape(asDiamond);
  // The source head's fill was chosen apart from the line; its outline was not.
  line->GetSourceArrow()->GetBrush()->SetColor(clRed);
  ASSERT_EQ(line->GetPen()->GetColor(), clBlack);
  ASSERT_EQ(line->GetTargetArrow()->GetBrush()->GetColor(), clBlack);
  ASSERT_EQ(line->GetTargetArrow()->GetPen()->GetColor(), clBlack);
  Diagram->ClearUndoStack();

  TDiagramLineColor action;
  action.SetDiagram(Diagram);
  Select({line});
  Chooser.Color = clBlue;
  Forget();
  action.Execute();
  EXPECT_EQ(line->GetPen()->GetColor(), clBlue);
  EXPECT_EQ(line->GetTargetArrow()->GetBrush()->GetColor(), clBlue);
  EXPECT_EQ(line->GetTargetArrow()->GetPen()->GetColor(), clBlue);
  EXPECT_EQ(line->GetSourceArrow()->GetBrush()->GetColor(), clRed) << "coloured apart";
  EXPECT_EQ(line->GetSourceArrow()->GetPen()->GetColor(), clBlue);
  EXPECT_EQ(Operations, QStringList{"line color"});

  // A second colour follows from the first; one undo takes a whole step back.
  Chooser.Color = clGreen;
  Select({Diagram->GetLinks(0)});
  action.Execute();
  auto* now = dynamic_cast<TDiagramLine*>(Diagram->GetLinks(0));
  EXPECT_EQ(now->GetTargetArrow()->GetBrush()->GetColor(), clGreen);
  Diagram->Undo();
  auto* back = dynamic_cast<TDiagramLine*>(Diagram->GetLinks(0));
  EXPECT_EQ(back->GetPen()->GetColor(), clBlue);
  EXPECT_EQ(back->GetTargetArrow()->GetBrush()->GetColor(), clBlue);
  EXPECT_EQ(back->GetTargetArrow()->GetPen()->GetColor(), clBlue);
  Diagram->Undo();
  back = dynamic_cast<TDiagramLine*>(Diagram->GetLinks(0));
  EXPECT_EQ(back->GetTargetArrow()->GetBrush()->GetColor(), clBlack);
  EXPECT_EQ(back->GetSourceArrow()->GetBrush()->GetColor(), clRed);
}

}  // namespace
