// The line colour selector colours a line's arrow heads with the line where they had its
// colour, as one undoable step.
#include "SelectorFixture.h"
#include "diagram/lines/LineArrow.h"
#include "editor/selectors/ColorSelectors.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Pen.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

struct LineColorSelector : TSelectorFixture {};

}  // namespace

TEST_F(LineColorSelector, PickingAColourColoursTheHeadsThatHadTheLinesColour) {
  TDiagramLine* line = AddLine(50, 300, 300, 300);
  line->GetTargetArrow()->SetShape(asSolidArrow);
  line->GetSourceArrow()->SetShape(asEllipse);
  line->GetSourceArrow()->GetPen()->SetColor(clRed);  // an outline chosen apart
  Select({line});
  D()->ClearUndoStack();
  const QByteArray before = Document();

  PickItem(*Bars.LineColor, 14);
  const TColor chosen = SelectorPaletteColors()[13];
  ASSERT_NE(chosen, clBlack);
  EXPECT_EQ(line->GetPen()->GetColor(), chosen);
  EXPECT_EQ(line->GetTargetArrow()->GetBrush()->GetColor(), chosen);
  EXPECT_EQ(line->GetTargetArrow()->GetPen()->GetColor(), chosen);
  EXPECT_EQ(line->GetSourceArrow()->GetBrush()->GetColor(), chosen);
  EXPECT_EQ(line->GetSourceArrow()->GetPen()->GetColor(), clRed);
  EXPECT_EQ(D()->NextUndoAction(), "pen color");
  EXPECT_EQ(Steps(), 1) << "one step";
  D()->Undo();
  EXPECT_EQ(Document(), before);
}
