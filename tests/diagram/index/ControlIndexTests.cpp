// The diagram's spatial index: whatever it is asked, it answers what a walk of every
// control would (on seeded random documents with turned blocks, groups, lines anchored to
// blocks and lines with far-off handles, controls on a hidden layer), also after moves,
// resizes, turns, deletions, new controls, a change of z-order and undo; and the window's
// searches and painting give the same results through it as without it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <optional>
#include <random>

#include "../groups/GroupFixture.h"
#include "blocks/BlockSets.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/SpatialGrid.h"
#include "diagram/model/StretchHandles.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/ControlIndex.h"
#include "diagram/view/DiagramControlList.h"
#include "diagram/view/DiagramScrollBar.h"
#include "diagram/view/PaintReach.h"
#include "geometry/Squares.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Font.h"
#include "platform/gui/Pen.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

bool Meet(const TSquare& A, const TSquare& B) {
  return A.Left <= B.Right && B.Left <= A.Right && A.Top <= B.Bottom && B.Top <= A.Bottom;
}

// Switches the index (and with it the level of detail) off for one scope.
struct TLinearOnly {
  TLinearOnly() { TControlIndex::SetEnabled(false); }
  ~TLinearOnly() { TControlIndex::SetEnabled(true); }
  TLinearOnly(const TLinearOnly&) = delete;
  TLinearOnly& operator=(const TLinearOnly&) = delete;
};

struct TRandomDiagram : TGroupFixture {
  std::mt19937 Rng;
  TDiagramLayer* Hidden = nullptr;

  explicit TRandomDiagram(unsigned ASeed) : Rng(ASeed) {
    Hidden = Diagram->GetLayers()->Add("Hidden");
    Hidden->SetVisible(false);
    std::vector<TDiagramBlock*> blocks;
    for (int i = 0; i < 80; ++i) blocks.push_back(RandomBlock());
    for (int i = 0; i < 40; ++i) {
      TDiagramBlock* a = blocks[Pick(blocks.size())];
      TDiagramBlock* b = blocks[Pick(blocks.size())];
      TDiagramLine* l = Line(TDot{}, b->GetLinkPoints()->GetItems(1)->DiagramPoint(), a->GetLinkPoints()->GetItems(0));
      if (i % 4 == 0) {
        // A curve whose control handle stands far from both ends.
        l->SetLineStyle(lsBezier);
        TStretchHandles* h = l->GetHandles();
        if (h->Count() > 2) h->GetItems(1)->SetOrPoint(TDot{Uniform(-1500, 4000), Uniform(-1500, 4000)});
      }
      if (i % 3 == 0) l->GetTargetArrow()->SetShape(asSolidArrow);
      if (i % 7 == 0) l->SetLayerObj(Hidden);
    }
    for (int g = 0; g < 6; ++g) Group({blocks[static_cast<size_t>(g * 3)], blocks[static_cast<size_t>(g * 3 + 1)]});
  }

  std::size_t Pick(std::size_t N) { return std::uniform_int_distribution<std::size_t>(0, N - 1)(Rng); }
  double Uniform(double A, double B) { return std::uniform_real_distribution<double>(A, B)(Rng); }

  TDiagramBlock* RandomBlock() {
    const double x = Uniform(0, 3000), y = Uniform(0, 2000);
    TDiagramBlock* b = Block(x, y, x + Uniform(10, 200), y + Uniform(10, 120));
    b->GetLinkPoints()->Add(100, 50, aoRight);
    b->GetLinkPoints()->Add(0, 50, aoLeft);
    if (Pick(3) == 0) b->SetAngle(Uniform(1, 359));
    if (Pick(2) == 0) b->DefaultTextCell()->SetText(QStringLiteral("Text %1").arg(Pick(1000)));
    if (Pick(8) == 0) b->SetLayerObj(Hidden);
    return b;
  }

  TControlIndex& Index() { return TDiagramControlList::Of(*Diagram).FIndex; }

  std::vector<TDiagramControl*> Linear(const TSquare& R) {
    std::vector<TDiagramControl*> result;
    for (int i = 0; i < Diagram->DControlCount(); ++i)
      if (Meet(TControlIndex::ReachOf(Diagram->GetDControls(i)), R)) result.push_back(Diagram->GetDControls(i));
    return result;
  }

  TSquare RandomRect() {
    const double x = Uniform(-500, 3500), y = Uniform(-500, 2500);
    const double w = Pick(4) == 0 ? 0 : Uniform(1, Pick(5) == 0 ? 5000 : 400);
    const double h = Pick(4) == 0 ? 0 : Uniform(1, 300);
    return TSquare{x, y, x + w, y + h};
  }

  // Every query the same as the walk, in z-order, and the extent of what shows the same
  // as measured over every control, asked before the queries (the first time, before the
  // index is built) and after; AWhat names the state for a failure.
  void ExpectQueriesMatch(const char* AWhat) {
    ExpectExtentMatches(AWhat);
    for (int q = 0; q < 60; ++q) {
      const TSquare r = RandomRect();
      ASSERT_EQ(Index().Overlapping(r), Linear(r))
          << AWhat << ": query " << q << " (" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
    }
    ExpectExtentMatches(AWhat);
  }

  void ExpectExtentMatches(const char* AWhat) {
    std::optional<TSquare> linear;
    for (int i = 0; i < Diagram->DControlCount(); ++i) {
      TDiagramControl* c = Diagram->GetDControls(i);
      if (!c->IsVisible() || c->IsGroup()) continue;
      const TSquare r = c->SurroundRect();
      linear = linear ? TSquare{std::min(linear->Left, r.Left), std::min(linear->Top, r.Top),
                                std::max(linear->Right, r.Right), std::max(linear->Bottom, r.Bottom)}
                      : r;
    }
    // Looked up by name: reading an undo state makes the layers anew, and an undo may go
    // back to before the layer was added.
    const TDiagramLayer* hidden = Diagram->GetLayers()->FindByName(QStringLiteral("Hidden"));
    const uint64_t layerState = !hidden ? 2u : hidden->GetVisible() ? 1u : 0u;
    const std::optional<TSquare> indexed = Index().VisibleSurround({layerState});
    ASSERT_EQ(indexed.has_value(), linear.has_value()) << AWhat;
    if (linear) ExpectSquare(*indexed, *linear, 0);
  }

  TDiagramBlock* SomeBlock() {
    for (;;) {
      TDiagramControl* c = Diagram->GetBlocks(static_cast<int>(Pick(static_cast<std::size_t>(Diagram->BlockCount()))));
      if (auto* b = dynamic_cast<TDiagramBlock*>(c)) return b;
    }
  }
};

class ControlIndexMatchesAWalk : public ::testing::TestWithParam<unsigned> {};

TEST_P(ControlIndexMatchesAWalk, OnARandomDocumentAndAfterEveryKindOfChange) {
  TRandomDiagram d(GetParam());
  d.ExpectQueriesMatch("as built");
  for (int i = 0; i < 10; ++i) d.SomeBlock()->MoveBy(d.Uniform(-300, 300), d.Uniform(-300, 300));
  d.ExpectQueriesMatch("after moves");
  for (int i = 0; i < 10; ++i) {
    TDiagramBlock* b = d.SomeBlock();
    const TSquare r = b->GetBoundsRect();
    b->SetBoundsRect(TSquare{r.Left, r.Top, r.Left + d.Uniform(5, 600), r.Top + d.Uniform(5, 400)});
  }
  d.ExpectQueriesMatch("after resizes");
  for (int i = 0; i < 10; ++i) d.SomeBlock()->SetAngle(d.Uniform(0, 360));
  d.ExpectQueriesMatch("after turns");
  for (int i = 0; i < 10; ++i) d.SomeBlock()->Free();
  d.ExpectQueriesMatch("after deletions");
  for (int i = 0; i < 10; ++i) d.RandomBlock();
  d.Diagram->BringToFront(d.Diagram->GetDControls(0));
  d.Diagram->SendToBack(d.Diagram->GetDControls(d.Diagram->DControlCount() - 1));
  d.ExpectQueriesMatch("after new blocks and z-order changes");
  d.Hidden->SetVisible(true);
  d.ExpectQueriesMatch("with the hidden layer shown");
  // The controls furthest out leave or move in: the extent shrinks to what is left.
  for (int i = 0; i < 3; ++i) {
    TDiagramControl* rightmost = nullptr;
    for (int k = 0; k < d.Diagram->DControlCount(); ++k) {
      TDiagramControl* c = d.Diagram->GetDControls(k);
      if (!c->IsGroup() && (!rightmost || c->SurroundRect().Right > rightmost->SurroundRect().Right)) rightmost = c;
    }
    if (i == 0) rightmost->MoveBy(-2000, 0);
    if (i == 1) rightmost->SetVisible(false);
    if (i == 2) rightmost->Free();
    d.ExpectQueriesMatch("after the rightmost control moved in, hid or left");
  }
}

TEST_P(ControlIndexMatchesAWalk, AfterUndoAndRedo) {
  TRandomDiagram d(GetParam());
  d.ExpectQueriesMatch("as built");
  d.Diagram->PushUndoStack("move");
  for (int i = 0; i < 15; ++i) d.SomeBlock()->MoveBy(d.Uniform(-800, 800), d.Uniform(-500, 500));
  d.ExpectQueriesMatch("moved");
  d.Diagram->Undo();
  d.ExpectQueriesMatch("undone");
  d.Diagram->Redo();
  d.ExpectQueriesMatch("redone");
}

// The window's own searches: the topmost control at a point, in every search mode and
// group filter, and the rubber band's selection, through the index and by the walk.
TEST_P(ControlIndexMatchesAWalk, HitTestsFindTheSameControls) {
  TRandomDiagram d(GetParam());
  for (int i = 0; i < 5; ++i) d.SomeBlock()->MoveBy(d.Uniform(-100, 100), 0);
  for (int p = 0; p < 300; ++p) {
    const TDot at{d.Uniform(-50, 3200), d.Uniform(-50, 2200)};
    for (TControlSearchMode mode : {csmAll, csmIgnoreLines})
      for (TDiagramControlFilter filter : {cfAll, cfIgnoreMembers, cfIgnoreGroups}) {
        TDiagramControl* indexed = d.Diagram->DControlAtPos(at, mode, filter);
        TLinearOnly linear;
        ASSERT_EQ(indexed, d.Diagram->DControlAtPos(at, mode, filter)) << "at " << at.X << ", " << at.Y;
      }
  }
}

TEST_P(ControlIndexMatchesAWalk, LinkPointSearchesFindTheSamePoints) {
  TRandomDiagram d(GetParam());
  for (int i = 0; i < 5; ++i) d.SomeBlock()->MoveBy(d.Uniform(-100, 100), 0);
  for (int p = 0; p < 200; ++p) {
    // Near a link point of some control, off by up to the tolerance and a little more.
    TDiagramControl* c = d.Diagram->GetDControls(static_cast<int>(d.Pick(static_cast<size_t>(d.Diagram->DControlCount()))));
    if (c->GetLinkPoints()->Count() == 0) continue;
    const TDot lp = c->GetLinkPoints()->GetItems(static_cast<int>(d.Pick(static_cast<size_t>(c->GetLinkPoints()->Count()))))->DiagramPoint();
    const TDot at{lp.X + d.Uniform(-7, 7), lp.Y + d.Uniform(-7, 7)};
    TLinkPoint* indexed = d.Diagram->LinkPointAtPos(at, nullptr, false, false, false);
    TLinearOnly linear;
    ASSERT_EQ(indexed, d.Diagram->LinkPointAtPos(at, nullptr, false, false, false)) << "at " << at.X << ", " << at.Y;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ControlIndexMatchesAWalk, ::testing::Values(1u, 7u, 42u, 2026u));

// A group comes into the paint list through any member that shows, even when only that
// member is in view; a hidden control is filed like any other.
TEST(ControlIndex, GroupsComeInThroughTheirMembersAndHiddenControlsAreFiled) {
  TGroupFixture f;
  TDiagramBlock* a = f.Block(0, 0, 50, 50);
  TDiagramBlock* b = f.Block(1000, 1000, 1050, 1050);
  TGroupBlock* g = f.Group({a, b});
  TDiagramBlock* hidden = f.Block(2000, 0, 2050, 50);
  hidden->SetVisible(false);
  TControlIndex& index = TDiagramControlList::Of(*f.Diagram).FIndex;
  EXPECT_EQ(index.TopLevelOverlapping(TSquare{990, 990, 1010, 1010}), std::vector<TDiagramControl*>{g});
  EXPECT_EQ(index.Overlapping(TSquare{2010, 10, 2020, 20}), std::vector<TDiagramControl*>{hidden});
  b->MoveBy(3000, 0);
  EXPECT_EQ(index.TopLevelOverlapping(TSquare{4010, 1010, 4020, 1020}), std::vector<TDiagramControl*>{g});
}

// A line's box holds what paints it beyond its points: the arrow head and the pen.
TEST(ControlIndex, ALinesBoxHoldsItsArrowHeadAndPen) {
  TGroupFixture f;
  TDiagramLine* l = f.Line(TDot{100, 100}, TDot{300, 100});
  l->GetTargetArrow()->SetShape(asSolidArrow);
  l->GetPen()->SetWidth(6);
  const TSquare reach = TControlIndex::ReachOf(l);
  EXPECT_LE(reach.Right, 300 + 80);
  EXPECT_GE(reach.Right, 300 + l->GetTargetArrow()->GetWidth() + 6);
  EXPECT_LE(reach.Top, 100 - 6);
}

TEST(SpatialGrid, FindsWideAndInfiniteBoxesAndForgetsRemovedOnes) {
  TSpatialGrid grid(10);
  grid.Set(0, TSquare{0, 0, 5, 5});
  grid.Set(1, TSquare{-1e7, -1e7, 1e7, 1e7});  // far too many buckets: kept aside
  grid.Set(2, TSquare{0, 0, std::numeric_limits<double>::infinity(), 50});  // reaches right for ever
  grid.Set(4, TSquare{std::numeric_limits<double>::quiet_NaN(), 0, 10, 10});  // meets nothing
  grid.Set(3, TSquare{50, 50, 40, 40});  // given the wrong way round
  std::vector<int> found;
  grid.Query(TSquare{41, 41, 42, 42}, found);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<int>{1, 2, 3}));
  grid.Remove(1);
  grid.Set(3, TSquare{500, 500, 510, 510});
  found.clear();
  grid.Query(TSquare{-100, -100, 100, 100}, found);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<int>{0, 2}));
  EXPECT_EQ(grid.Count(), 4);
}

// The window painted at 100 % through the index and by painting every control: the same
// pixels, at places all over a random document and over a sample document.
QImage Grab(TdvDiagram* ADiagram) {
  ADiagram->GetHandle()->repaint();
  return ADiagram->GetHandle()->grab().toImage();
}

TEST(ControlIndexPainting, TheWindowShowsTheSamePixelsAsWithoutTheIndex) {
  TRandomDiagram d(5);
  d.ShowInWindow();
  d.Diagram->SetBounds(0, 0, 640, 480);
  d.Diagram->UpdateScrollRanges();
  for (TDot at : {TDot{0, 0}, TDot{700, 300}, TDot{1500, 900}, TDot{2400, 1500}}) {
    d.Diagram->GetHorzScrollBar()->SetPosition(int(at.X));
    d.Diagram->GetVertScrollBar()->SetPosition(int(at.Y));
    const QImage indexed = Grab(d.Diagram);
    TLinearOnly linear;
    EXPECT_TRUE(indexed == Grab(d.Diagram)) << "scrolled to " << at.X << ", " << at.Y;
  }
}

// A shape-style drag of a selection holding a group, blocks and the lines on them, some
// jumping others, with a selected block far out of view: the snapshot, the preview and the
// handles show the same pixels through the index as when every control is looked at.
TEST(ControlIndexPainting, ADragShowsTheSamePixelsAsWithoutTheIndex) {
  TGroupFixture f;
  f.ShowInWindow();
  f.Diagram->SetBounds(0, 0, 500, 400);
  f.Diagram->SetDragStyle(dsShape);
  std::vector<TDiagramBlock*> blocks;
  for (int i = 0; i < 6; ++i) {
    TDiagramBlock* b = f.Block(40 + 70 * i, 60 + 40 * (i % 2), 90 + 70 * i, 90 + 40 * (i % 2));
    b->GetLinkPoints()->Add(100, 50, aoRight);
    b->GetLinkPoints()->Add(0, 50, aoLeft);
    blocks.push_back(b);
  }
  for (int i = 0; i + 1 < 6; ++i)
    f.Line(TDot{}, blocks[static_cast<size_t>(i + 1)]->GetLinkPoints()->GetItems(1)->DiagramPoint(),
           blocks[static_cast<size_t>(i)]->GetLinkPoints()->GetItems(0));
  // Lines that jump the others where they cross, the dragged ones among them.
  TDiagramLine* across1 = f.Line(TDot{20, 20}, TDot{480, 180});
  TDiagramLine* across2 = f.Line(TDot{480, 20}, TDot{20, 180});
  across1->SetLineJumps(ljArc);
  across2->SetLineJumps(ljArc);
  TDiagramLine* jumper = f.Line(TDot{100, 10}, TDot{300, 360}, blocks[1]->GetLinkPoints()->GetItems(0));
  jumper->SetLineJumps(ljArc);
  TDiagramBlock* far = f.Block(3000, 3000, 3050, 3040);
  f.Group({blocks[3], blocks[4]})->SetSelected(true);
  blocks[1]->SetSelected(true);
  jumper->SetSelected(true);
  across1->SetSelected(true);
  across2->SetSelected(true);
  far->SetSelected(true);
  QWidget* w = f.Diagram->GetHandle();
  const auto send = [w](QEvent::Type AType, QPoint P, Qt::MouseButton AButton, Qt::MouseButtons AButtons) {
    QMouseEvent e(AType, QPointF(P), QPointF(w->mapToGlobal(P)), AButton, AButtons, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
  };
  const TDot c = f.Diagram->ClientToCanvas(SquareCenter(blocks[1]->GetBoundsRect()));
  const QPoint start(int(c.X), int(c.Y));
  send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  send(QEvent::MouseMove, start + QPoint(37, 61), Qt::NoButton, Qt::LeftButton);
  const QImage indexed = Grab(f.Diagram);
  {
    TLinearOnly linear;
    EXPECT_TRUE(indexed == Grab(f.Diagram));
  }
  send(QEvent::MouseButtonRelease, start + QPoint(37, 61), Qt::LeftButton, Qt::NoButton);
  EXPECT_NE(blocks[1]->GetBoundsRect().Left, 110) << "the drag moved the selection";
}

// Labels that run beyond blocks standing just out of view, to the left and above, never
// painted before: the first repaint of the window shows them, through the index as by
// painting every control.
TEST(ControlIndexPainting, ATextFromABlockOutOfViewShowsOnTheFirstRepaint) {
  TGroupFixture f;
  f.ShowInWindow();
  f.Diagram->SetBounds(0, 0, 400, 300);
  for (int i = 0; i < 40; ++i) f.Block(100 * i, 2000, 100 * i + 20, 2020);  // room to scroll
  TDiagramBlock* left = f.Block(880, 1100, 960, 1120);
  TDiagramBlock* above = f.Block(1100, 960, 1180, 980);
  for (TDiagramBlock* b : {left, above}) {
    b->DefaultTextCell()->SetWordWrap(false);
    b->DefaultTextCell()->SetText(QStringLiteral("A label that runs far beyond both sides of its block\nand\non\nbelow\nit"));
  }
  const auto inkIn = [](const QImage& AImage, QRect ARect) {
    int n = 0;
    for (int y = ARect.top(); y <= ARect.bottom(); ++y)
      for (int x = ARect.left(); x <= ARect.right(); ++x) n += qGray(AImage.pixel(x, y)) < 128;
    return n;
  };
  f.Diagram->UpdateScrollRanges();
  f.Diagram->GetHorzScrollBar()->SetPosition(1000);
  f.Diagram->GetVertScrollBar()->SetPosition(1000);
  const QImage first = Grab(f.Diagram);
  EXPECT_GT(inkIn(first, QRect(2, 95, 50, 30)), 20) << "the label from the left";
  EXPECT_GT(inkIn(first, QRect(100, 2, 80, 40)), 20) << "the label from above";
  TLinearOnly linear;
  EXPECT_TRUE(first == Grab(f.Diagram));
}

// Where a label may reach is measured without shaping most texts: on random labels (plain
// and accented Latin letters, ligature-prone words, other scripts; wrapped or not, every
// alignment, turned blocks) no pixel of a painted block falls outside its reach.
TEST(ControlIndexPainting, EveryPixelOfALabelIsWithinItsControlsReach) {
  TGroupFixture f;
  f.Diagram->SetBounds(0, 0, 700, 500);
  f.Diagram->SetExportBackgroundColor(clNone);
  std::mt19937 rng(11);
  const auto pick = [&rng](int N) { return std::uniform_int_distribution<int>(0, N - 1)(rng); };
  const QStringList words = {QStringLiteral("office"),  QStringLiteral("flow"),   QStringLiteral("Wärme"),
                             QStringLiteral("ÆØÅ"),     QStringLiteral("ffi"),    QStringLiteral("WWWWMM"),
                             QStringLiteral("iiii"),    QStringLiteral("Ünïcödé"), QStringLiteral("データ"),
                             QStringLiteral("Ελλάδα"), QStringLiteral("مرحبا"),  QStringLiteral("→←")};
  for (int round = 0; round < 40; ++round) {
    TDiagramBlock* b = f.Block(250, 200, 250 + 10 + pick(120), 200 + 10 + pick(60));
    if (pick(3) == 0) b->SetAngle(pick(360));
    TTextCell* cell = b->DefaultTextCell();
    cell->SetWordWrap(pick(2) == 0);
    cell->SetAlignment(TAlignment(pick(3)));
    cell->SetVertAlign(TVertAlign(pick(3)));
    QString text;
    for (int w = 1 + pick(8); w > 0; --w) text += words[pick(int(words.size()))] + (pick(4) ? QStringLiteral(" ") : QStringLiteral("\n"));
    cell->SetText(text);
    TOwned<TBitmap> bitmap = MakeOwned<TBitmap>();
    f.Diagram->PaintToBitmap(bitmap.get(), esStandard);
    const QImage image = bitmap->GetImage();
    const TSquare reach = f.Diagram->ClientToCanvas(PaintReach(b));
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qAlpha(image.pixel(x, y)) != 0 &&
            (x + 1 < reach.Left || x > reach.Right || y + 1 < reach.Top || y > reach.Bottom))
          ++outside;
    EXPECT_EQ(outside, 0) << "round " << round << ": '" << text.toStdString() << "'";
    b->Free();
  }
}

TEST(ControlIndexPainting, ASampleDocumentShowsTheSamePixels) {
  TBlockFixture f;
  RegisterBlockSets();
  f.ShowInWindow();
  f.Diagram->SetBounds(0, 0, 900, 700);
  f.Diagram->LoadFromFile(QDir(QStringLiteral(TARNWICK_SAMPLE_DIR)).filePath(QStringLiteral("flowchart.dgr")));
  f.Diagram->SetZoom(100);
  f.Diagram->SelectAll();
  const QImage indexed = Grab(f.Diagram);
  TLinearOnly linear;
  EXPECT_TRUE(indexed == Grab(f.Diagram));
}

}  // namespace

namespace {

int CountNear(const QImage& AImage, int R, int G, int B) {
  int n = 0;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x) {
      const QRgb c = AImage.pixel(x, y);
      n += std::abs(qRed(c) - R) <= 8 && std::abs(qGreen(c) - G) <= 8 && std::abs(qBlue(c) - B) <= 8;
    }
  return n;
}

// Zoomed far out, text too small to read is a bar in a lighter shade of its colour; at
// 100 % nothing changes (tested above).
TEST(LevelOfDetail, FarOutTextIsABarInALighterShade) {
  TBlockFixture f;
  f.ShowInWindow();
  f.Diagram->SetBounds(0, 0, 400, 300);
  for (int i = 0; i < 4; ++i) {
    TDiagramBlock* b = f.NewBlock<TDiagramBlock>(100 + i * 300, 100, 260, 120);
    b->DefaultTextCell()->SetText(QStringLiteral("Text far away"));
    b->DefaultTextCell()->GetFont()->SetColor(0x0000FF);  // red
  }
  f.Diagram->SetZoom(20);
  const QImage reduced = Grab(f.Diagram);
  TLinearOnly full;
  const QImage detailed = Grab(f.Diagram);
  EXPECT_GT(CountNear(reduced, 255, 127, 127), 4) << "a light red bar per block";
  EXPECT_FALSE(reduced == detailed);
}

}  // namespace

namespace {

bool Near(QRgb AColor, int R, int G, int B) {
  return std::abs(qRed(AColor) - R) <= 40 && std::abs(qGreen(AColor) - G) <= 40 && std::abs(qBlue(AColor) - B) <= 40;
}

// A smoothed hairline between two rows of pixels shows half its colour in each: the
// pixel leans clearly towards it.
bool Bluish(QRgb C) { return qBlue(C) - std::max(qRed(C), qGreen(C)) >= 50; }
bool Greenish(QRgb C) { return qGreen(C) - std::max(qRed(C), qBlue(C)) >= 50; }

// Zoomed far out, where blocks are a few pixels and lines hairlines, each block shows its
// fill inside its outline's colour and each line its pen's colour, at their places, on
// both the legacy canvas and an engine, upright and turned, over a drawing full of them.
TEST(LevelOfDetail, FarOutBlocksAndLinesKeepTheirColoursWhereTheyAre) {
  for (TDgrGraphicLib lib : {dglGDI, dglGDIPlus}) {
    TGroupFixture f;
    f.ShowInWindow();
    f.Diagram->SetBounds(0, 0, 400, 300);
    f.Diagram->SetGraphicLib(lib);
    std::vector<TDiagramBlock*> blocks;
    for (int i = 0; i < 40; ++i) {
      const double x = 400 + (i % 10) * 600, y = 400 + (i / 10) * 1000;
      TDiagramBlock* b = f.Block(x, y, x + 140, y + 120);
      b->SetAngle(i % 3 == 1 ? 30 : 0);
      b->SetColor(i % 2 ? 0x0000FF : 0x00FFFF);  // red, yellow
      b->GetPen()->SetColor(0xFF0000);            // blue
      blocks.push_back(b);
    }
    TDiagramLine* line = f.Line(TDot{300, 4200}, TDot{6300, 4200});
    line->GetPen()->SetColor(0x00A000);  // green
    f.Diagram->SetZoom(5);
    f.Diagram->GetHorzScrollBar()->SetPosition(0);
    f.Diagram->GetVertScrollBar()->SetPosition(0);
    const QImage image = Grab(f.Diagram);
    const auto pixel = [&](TDot AAt) {
      const TDot c = f.Diagram->ClientToCanvas(AAt);
      return image.pixel(int(c.X), int(c.Y));
    };
    for (size_t i = 0; i < blocks.size(); ++i) {
      const TSquare r = blocks[i]->GetBoundsRect();
      EXPECT_TRUE(Near(pixel(SquareCenter(r)), 255, i % 2 ? 0 : 255, 0)) << "fill of block " << i << ", lib " << lib;
      int outline = 0;
      for (double x = r.Left - 30; x <= r.Right + 30; x += 10)
        for (double y = r.Top - 30; y <= r.Bottom + 30; y += 10) outline += Bluish(pixel(TDot{x, y}));
      EXPECT_GT(outline, 0) << "outline of block " << i << ", lib " << lib;
    }
    int green = 0;
    for (double x = 400; x <= 6200; x += 20)
      green += Greenish(pixel(TDot{x, 4180})) || Greenish(pixel(TDot{x, 4200})) || Greenish(pixel(TDot{x, 4220}));
    EXPECT_GT(green, 250) << "the line along its length, lib " << lib;
  }
}

}  // namespace
