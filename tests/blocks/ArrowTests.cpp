// The arrows' shaft: its bounds and their clamping, the shaft handle dragged in code and by
// mouse, link points that follow the stored shaft, and shaft values in documents (read
// whatever the order of value and bounds, written whenever they differ from the class's).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cmath>

#include "../diagram/DocumentText.h"
#include "BlockSetFixture.h"
#include "diagram/model/StretchHandles.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

// Each test builds its blocks on the fixture's Form and Diagram; Operations and DragFromTo come
// from the fixture and drive the mouse tests.
class Arrows : public ::testing::Test, public TBlockSetFixture {
 protected:
  // Sets bounds, then angle in degrees (90 turns a quarter, as the test at 511 shows), then the
  // diagram, and returns the block so a test can keep shaping it.
  template <class T = TStandardArrowBlock>
  T* Make(const TSquare& R, double AAngle = 0) {
    auto* b = Create<T>(Form);
    b->SetBoundsRect(R);
    b->SetAngle(AAngle);
    b->SetDiagram(Diagram);
    return b;
  }
  // One step of a shaft handle drag by ADelta diagram units.
  static void Step(TCustomArrowBlock* A, THandleMoveAction AAction, TDot ADelta) {
    // Only the shaft handle is moved here. In these tests haPositionCursor is the preview step and
    // haMoved the drop that stores the shaft.
    THandleMoveInfo info;
    info.AHandle = A->GetShaftHandle();
    info.Action = AAction;
    info.Delta = ADelta;
    A->UpdateHandleMove(info);
  }
};

// The class's defaults are length 60 and width 40, and 120 comes back as 95, so the length's
// default range reaches 95. The NaN width leaves 50 in place; the infinite length also reads 50,
// which is the lowered maximum.
TEST_F(Arrows, TheShaftStaysWithinItsBounds) {
  auto* a = Create<TStandardArrowBlock>(Form);
  EXPECT_EQ(a->GetShaftLength(), 60);
  EXPECT_EQ(a->GetShaftWidth(), 40);
  a->SetShaftLength(120);
  EXPECT_EQ(a->GetShaftLength(), 95);
  a->SetShaftLength(-5);
  EXPECT_EQ(a->GetShaftLength(), 0);
  a->SetShaftLength(60);
  a->SetMaxShaftLength(50);
  EXPECT_EQ(a->GetShaftLength(), 50) << "a lower maximum lowers the length";
  a->SetMinShaftWidth(50);
  EXPECT_EQ(a->GetShaftWidth(), 50) << "a higher minimum raises the width";
  a->SetShaftWidth(std::nan(""));
  a->SetShaftLength(INFINITY);
  EXPECT_EQ(a->GetShaftWidth(), 50) << "not a number is refused";
  EXPECT_EQ(a->GetShaftLength(), 50);
}

// With the maximum 70 below the minimum 80, a set of 75 lands on 80. A drag of -5 must land there
// too, and its cursor-state outline must match the stored one point for point.
TEST_F(Arrows, WhenTheBoundsCrossTheMinimumWinsInTheSetterAndTheDragAlike) {
  auto* a = Make(TSquare{100, 100, 200, 150});
  a->SetMaxShaftLength(70);
  a->SetMinShaftLength(80);
  a->SetShaftLength(75);
  EXPECT_EQ(a->GetShaftLength(), 80);
  Step(a, haPositionCursor, TDot{-5, 0});
  a->EnterCursorState();
  TDotArray preview;
  a->GetSurroundPts(preview);
  a->LeaveCursorState();
  Step(a, haMoved, TDot{-5, 0});
  EXPECT_EQ(a->GetShaftLength(), 80);
  TDotArray after;
  a->GetSurroundPts(after);
  EXPECT_EQ(preview, after) << "the preview showed what the drop stored";
}

// Up 2.5 diagram units is 5 original units across, and the width gains twice that: 40 + 10 = 50.
// Right 5 is 5 units along: 60 + 5 = 65.
TEST_F(Arrows, DraggingTheStandardHandleUpWidensTheShaftTwiceAndRightLengthensIt) {
  // 100 x 50: one original unit is 1 diagram unit across x and 0.5 across y.
  auto* a = Make(TSquare{100, 100, 200, 150});
  Step(a, haMoved, TDot{0, -2.5});
  EXPECT_DOUBLE_EQ(a->GetShaftWidth(), 50);
  Step(a, haMoved, TDot{5, 0});
  EXPECT_DOUBLE_EQ(a->GetShaftLength(), 65);
  // Turned a quarter, the arrow's length runs down the screen.
  auto* t = Make(TSquare{300, 100, 400, 150}, 90);
  // At 90 degrees, moving 5 down only lengthens the shaft, so the width keeps its 40.
  Step(t, haMoved, TDot{0, 5});
  EXPECT_NEAR(t->GetShaftLength(), 65, 1e-9);
  EXPECT_NEAR(t->GetShaftWidth(), 40, 1e-9);
}

TEST_F(Arrows, TheShaftHandleDraggedByMouseReshapesTheArrow) {
  // The tolerances allow for the drag being rounded to pixels.
  for (double angle : {0.0, 30.0}) {
    auto* a = Make(TSquare{100, 100, 300, 200}, angle);
    a->SetSelected(true);
    const TDot h = a->GetShaftHandlePoint();
    // 10 units along the arrow and 10 towards its top, in the arrow's own directions.
    const double r = angle * M_PI / 180;
    // Screen y grows downward, so "up" at angle 0 is (0, -1); at 30 degrees along is (0.866, 0.5).
    const TDot along{std::cos(r), std::sin(r)}, up{std::sin(r), -std::cos(r)};
    const TDot to{h.X + 10 * along.X + 10 * up.X, h.Y + 10 * along.Y + 10 * up.Y};
    Operations.clear();
    DragFromTo(At(h.X, h.Y), At(to.X, to.Y));
    // 200 x 100: 10 units are 5 original units along and 10 across, within a pixel.
    EXPECT_NEAR(a->GetShaftLength(), 65, 0.6) << angle;
    EXPECT_NEAR(a->GetShaftWidth(), 60, 2.2) << angle;
    // A whole mouse drag must record exactly one resize operation, and the block's rectangle must
    // not change.
    EXPECT_EQ(Operations, QStringList{"resize"});
    EXPECT_EQ(a->GetBoundsRect(), (TSquare{100, 100, 300, 200})) << "the block itself stays";
    a->Free();
  }
}

// The notch is link point 0. It moves from x 30 to x 40 only when the drag is dropped and the
// length goes from 60 to 80. The same TLinkPoint object is kept rather than replaced.
TEST_F(Arrows, TheChevronsNotchPointFollowsTheStoredLengthOnly) {
  auto* c = Make<TChevronArrowBlock>(TSquare{0, 0, 100, 100});
  TLinkPoint* notch = c->GetLinkPoints()->GetItems(0);
  EXPECT_EQ(notch->GetOrPoint(), (TDot{30, 50}));
  Step(c, haPositionCursor, TDot{-10, 0});
  c->EnterCursorState();
  EXPECT_EQ(notch->GetOrPoint(), (TDot{30, 50})) << "not during the drag";
  c->LeaveCursorState();
  Step(c, haMoved, TDot{-10, 0});
  EXPECT_EQ(c->GetShaftLength(), 80);
  EXPECT_EQ(c->GetLinkPoints()->GetItems(0), notch) << "the same point object";
  EXPECT_EQ(notch->GetOrPoint(), (TDot{40, 50}));
}

TEST_F(Arrows, ANewBlockDoubleArrowHasItsBoxInTheMiddle) {
  // The graphic library is set before the block is made. The expected outline is checked under
  // GDI.
  Diagram->SetGraphicLib(dglGDI);
  auto* a = Make<TBlockDoubleArrowBlock>(TSquare{0, 0, 100, 100});
  EXPECT_EQ(a->GetShaftLength(), 40);
  EXPECT_EQ(a->GetShaftWidth(), 20);
  TDotArray pts;
  a->GetSurroundPts(pts);
  // The first two points are the top edge's ends, 20 and 80. Point 4 is where the head stands
  // above the shaft.
  ASSERT_GE(pts.size(), 18u);
  EXPECT_EQ(pts[0], (TDot{20, 0}));
  EXPECT_EQ(pts[1], (TDot{80, 0}));
  EXPECT_NEAR(pts[4].Y, 30, 1e-9) << "the head stands 10 above the shaft's edge at 40";
}

// A width of 0 and a zero minimum must both be written, because they differ from the class's
// values. Reading must not let the bounds written later clamp the value written before them. A
// second save must equal the first text exactly.
TEST_F(Arrows, ValuesAreReadWhateverTheirOrderAndZeroSurvives) {
  TDocumentFixture one;
  auto* a = one.NewBlock<TStandardArrowBlock>(0, 0, 100, 50);
  a->SetName("Arrow1");
  a->SetMaxShaftLength(99);
  a->SetShaftLength(97);
  a->SetMinShaftWidth(0);
  a->SetShaftWidth(0);
  const QString text = SaveText(one.Diagram);
  // The value comes before its bounds in the document.
  EXPECT_LT(text.indexOf(" ShaftLength = 97."), text.indexOf(" MaxShaftLength = 99."));
  EXPECT_TRUE(text.contains(" ShaftWidth = 0.")) << "differs from the class's 40";
  EXPECT_TRUE(text.contains(" MinShaftWidth = 0."));
  TDocumentFixture other;
  LoadText(other.Diagram, text);
  auto* read = dynamic_cast<TStandardArrowBlock*>(other.Diagram->GetBlocks(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetShaftLength(), 97);
  EXPECT_EQ(read->GetMaxShaftLength(), 99);
  EXPECT_EQ(read->GetShaftWidth(), 0);
  const QString again = SaveText(other.Diagram);
  EXPECT_EQ(again, text) << FirstDifference(again, text).toStdString();
}

TEST_F(Arrows, OutOfBoundsValuesAreClampedWhenRead) {
  TDocumentFixture one;
  one.NewBlock<TStandardArrowBlock>(0, 0, 100, 50)->SetName("Arrow1");
  const QString text = SaveText(one.Diagram);
  QString bad = text;
  // The ASSERT_NE proves the pattern matched, so the load really sees 500. That value is then
  // clamped to the default maximum of 95.
  bad.replace(QRegularExpression(" ShaftLength = [^\r\n]*"), " ShaftLength = 500.0");
  ASSERT_NE(bad, text);
  TDocumentFixture other;
  LoadText(other.Diagram, bad);
  auto* read = dynamic_cast<TStandardArrowBlock*>(other.Diagram->GetBlocks(0));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetShaftLength(), 95);
}

TEST_F(Arrows, ALineOnALinkPointFollowsItWhenTheShaftChanges) {
  auto* c = Make<TCornerSingleArrowBlock>(TSquare{0, 0, 100, 100});
  TLinkPoint* down = c->GetLinkPoints()->GetItems(0);
  EXPECT_EQ(down->GetOrientation(), aoDown);
  TTestLine* line = AddLine({0, 0}, {10, 10});
  line->Source()->SetAnchorLink(down);
  // The log is cleared so only what the width change caused is checked. At width 60, the
  // down-facing point moves to (30, 100) and the attached line gets a "position" entry.
  line->Log.clear();
  c->SetShaftWidth(60);
  EXPECT_EQ(down->GetOrPoint(), (TDot{30, 100}));
  EXPECT_NE(std::find(line->Log.begin(), line->Log.end(), "position"), line->Log.end());
}

}  // namespace
