// Line jumps as painted: a line bridges (or leaves a gap at) each crossing with a line
// painted before it, in every engine, with a radius that grows with the pen; the line
// below draws straight; and neither Points nor hit testing change.
#include <gtest/gtest.h>

#include <QPicture>

#include "../PassImage.h"
#include "LineFixture.h"
#include "platform/gui/Pen.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

struct LineJumps : ::testing::TestWithParam<TDgrGraphicLib>, TLineFixture {
  TDiagramLine* Below = nullptr;
  TDiagramLine* Above = nullptr;
  LineJumps() {
    Diagram->SetGraphicLib(GetParam());
    // On pixel centres, so an anti-aliased pen of width 1 covers whole pixels.
    Below = NewLine({20, 50.5}, {180, 50.5});
    Above = NewLine({100.5, 10}, {100.5, 90});
  }
  bool Dark(const QImage& I, int X, int Y) { return Near(I.pixel(X, Y), 0, 0, 0, 110); }
  // Any dark pixel in the square of side 2R + 1 around (X, Y).
  bool DarkNear(const QImage& I, int X, int Y, int R) {
    for (int y = Y - R; y <= Y + R; ++y)
      for (int x = X - R; x <= X + R; ++x)
        if (Dark(I, x, y)) return true;
    return false;
  }
};

TEST_P(LineJumps, AnArcBridgesTheCrossingToTheRightOfAVerticalLine) {
  const QImage plain = PaintPass(Diagram, 200, 100);
  EXPECT_TRUE(Dark(plain, 100, 45));  // straight through without jumps
  Above->SetLineJumps(ljArc);
  const QImage jumped = PaintPass(Diagram, 200, 100);
  // Radius 4 for a pen of width 1: the vertical line leaves x = 100 from y = 46 to 54 and
  // swings out to x = 104.
  EXPECT_FALSE(Dark(jumped, 100, 47));
  EXPECT_FALSE(Dark(jumped, 100, 53));
  EXPECT_TRUE(DarkNear(jumped, 104, 50, 1));
  EXPECT_TRUE(Dark(jumped, 100, 30));
  EXPECT_TRUE(Dark(jumped, 100, 70));
  // The line below is whole.
  EXPECT_TRUE(Dark(jumped, 95, 50));
}

TEST_P(LineJumps, ArcsInARowKeepTheLineBetweenAndAfterThem) {
  // A second crossing further down the same segment: each arc goes on from where the line
  // left off, and the straight runs between and after them are drawn.
  NewLine({20, 70.5}, {180, 70.5});
  Diagram->BringToFront(Above);
  Above->SetLineJumps(ljArc);
  const QImage jumped = PaintPass(Diagram, 200, 100);
  for (int y : {50, 70}) {
    EXPECT_FALSE(Dark(jumped, 100, y - 3)) << y;
    EXPECT_FALSE(Dark(jumped, 100, y + 3)) << y;
    EXPECT_TRUE(DarkNear(jumped, 104, y, 1)) << y;
  }
  EXPECT_TRUE(Dark(jumped, 100, 30));
  EXPECT_TRUE(Dark(jumped, 100, 60));
  EXPECT_TRUE(Dark(jumped, 100, 85));
}

TEST_P(LineJumps, AGapLeavesTheCrossingOut) {
  Above->SetLineJumps(ljGap);
  const QImage jumped = PaintPass(Diagram, 200, 100);
  EXPECT_FALSE(Dark(jumped, 100, 47));
  EXPECT_FALSE(Dark(jumped, 100, 53));
  EXPECT_FALSE(DarkNear(jumped, 104, 47, 1));
  EXPECT_TRUE(Dark(jumped, 100, 40));
}

TEST_P(LineJumps, GrowWithThePen) {
  Above->GetPen()->SetWidth(3);
  Above->SetLineJumps(ljGap);
  const QImage jumped = PaintPass(Diagram, 200, 100);
  // Radius 8 for a pen of width 3.
  EXPECT_FALSE(Dark(jumped, 100, 43));
  EXPECT_TRUE(Dark(jumped, 100, 40));
}

TEST_P(LineJumps, OnlyTheUpperLineJumps) {
  Below->SetLineJumps(ljGap);
  const QImage image = PaintPass(Diagram, 200, 100);
  EXPECT_TRUE(Dark(image, 100, 50));
  EXPECT_TRUE(Dark(image, 97, 50));
  EXPECT_TRUE(Dark(image, 103, 50));
}

TEST_P(LineJumps, KeptFromPaintToPaintUntilWhatTheyDependOnChanges) {
  // A line keeps its jumps between paints; each of these changes must still show at once.
  Above->SetLineJumps(ljArc);
  const QImage first = PaintPass(Diagram, 200, 100);
  EXPECT_EQ(PaintPass(Diagram, 200, 100), first) << "painted again unchanged";
  Below->MoveBy(0, 30);  // the crossing moves down to y = 80
  QImage image = PaintPass(Diagram, 200, 100);
  EXPECT_TRUE(Dark(image, 100, 50)) << "no crossing left there";
  EXPECT_FALSE(Dark(image, 100, 77));
  Below->MoveBy(0, -30);
  EXPECT_EQ(PaintPass(Diagram, 200, 100), first) << "back where it was";
  Above->SetLineJumps(ljGap);
  EXPECT_FALSE(DarkNear(PaintPass(Diagram, 200, 100), 104, 47, 1)) << "the style";
  Above->GetPen()->SetWidth(3);
  EXPECT_FALSE(Dark(PaintPass(Diagram, 200, 100), 100, 43)) << "the radius";
  Diagram->BringToFront(Below);
  EXPECT_TRUE(Dark(PaintPass(Diagram, 200, 100), 100, 47)) << "now painted before the line it crossed";
}

TEST_P(LineJumps, AJumpAFewPixelsAcrossLooksLikeTheCurveItStandsFor) {
  // At half size the arc is 2 pixels high: a window or an image gets it as a few chords, a
  // recording (as printing and vector exports make) keeps the curve. Played back, the two
  // must differ by no more than anti-aliasing does.
  Above->SetLineJumps(ljArc);
  Diagram->SetZoom(50);
  const QImage chords = PaintPass(Diagram, 100, 50);
  QPicture recording;
  {
    QPainter painter(&recording);
    TCanvas canvas(&painter);
    Diagram->PaintAs(canvas, psBitmap, TDot{0, 0});
  }
  QImage curve(100, 50, QImage::Format_RGB32);
  curve.fill(Qt::white);
  {
    QPainter painter(&curve);
    recording.play(&painter);
  }
  int off = 0, worst = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) {
      const int d = std::abs(qGray(chords.pixel(x, y)) - qGray(curve.pixel(x, y)));
      worst = std::max(worst, d);
      off += d > 24;
    }
  EXPECT_LE(worst, 40);
  EXPECT_LE(off, 2);
  // The jump is there: the crossing is left out and the bridge stands to its right.
  EXPECT_GT(qGray(chords.pixel(50, 24)), 200);
  EXPECT_LT(qGray(chords.pixel(52, 25)), 200);
}

TEST_P(LineJumps, ChangeNeitherPointsNorHitTesting) {
  const TDotArray before = PointsOf(Above);
  auto hits = [this] {
    std::vector<bool> h;
    for (int y = 40; y <= 60; ++y)
      for (int x = 90; x <= 112; ++x) h.push_back(Above->PointInControl(TPoint{x, y}));
    return h;
  };
  const std::vector<bool> hitsBefore = hits();
  Above->SetLineJumps(ljArc);
  PaintPass(Diagram, 200, 100);
  EXPECT_EQ(PointsOf(Above), before);
  EXPECT_EQ(hits(), hitsBefore);
  EXPECT_TRUE(Above->PointInControl(TPoint{100, 50}));
}

INSTANTIATE_TEST_SUITE_P(Engines, LineJumps, ::testing::Values(dglGDI, dglGDIPlus),
                         [](const auto& I) { return I.param == dglGDI ? "Canvas" : "Engine"; });

}  // namespace
