// What a layout does to the lines: their ends move to the link points that face the other
// block, so no line cuts across the blocks it joins, and the whole change is one undo step.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LayoutFixture.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/UpdateGuard.h"
#include "layout/AutoLayout.h"
#include "platform/core/Stream.h"

namespace tarnwick::test {
namespace {

// Index of the link points NewBlock gives every block.
enum { kTop, kRight, kBottom, kLeft };

// Whether the segment A-B runs through the inside of the box (its edges do not count).
bool CrossesInside(TDot A, TDot B, const TLayoutFixture::TBox& ABox) {
  constexpr double kEdge = 0.5;
  const double lo[2] = {ABox.Left + kEdge, ABox.Top + kEdge};
  const double hi[2] = {ABox.Left + ABox.Width - kEdge, ABox.Top + ABox.Height - kEdge};
  const double from[2] = {A.X, A.Y}, step[2] = {B.X - A.X, B.Y - A.Y};
  double t0 = 0, t1 = 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (step[axis] == 0) {
      if (from[axis] <= lo[axis] || from[axis] >= hi[axis]) return false;
      continue;
    }
    double ta = (lo[axis] - from[axis]) / step[axis], tb = (hi[axis] - from[axis]) / step[axis];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
  }
  return t0 < t1;
}

struct LayoutLines : TLayoutFixture, testing::Test {
  // A tree whose lines all start on the far side of their blocks: out of the source's top
  // into the target's bottom, the way a drawing made for another arrangement has them.
  void DrawTreeAnchoredBackwards(int N) {
    Blocks = NewBlocks(N, /*AStacked=*/true);
    for (int i = 1; i < N; ++i) {
      TDiagramBlock* parent = Blocks[(i - 1) / 2];
      TDiagramBlock* child = Blocks[i];
      auto* line = i % 2 ? static_cast<TCustomDiagramLine*>(NewLine({}, {}, Point(parent, kTop), Point(child, kBottom)))
                         : NewLine<TDiagramSideLine>({}, {}, Point(parent, kTop), Point(child, kBottom));
      Lines.push_back(line);
    }
  }

  static TLinkPoint* Point(TDiagramBlock* B, int AIndex) { return B->GetLinkPoints()->GetItems(AIndex); }
  static TDiagramBlock* BlockOf(TLinkPoint* AEnd) { return static_cast<TDiagramBlock*>(AEnd->GetAnchor()); }

  // Neither the first nor the last leg of any line runs through the blocks it joins.
  void ExpectNoLineCrossesItsBlocks() {
    for (TCustomDiagramLine* line : Lines) {
      const TDotArray p = PointsOf(line);
      ASSERT_GE(p.size(), 2u);
      for (TDiagramBlock* block : {BlockOf(line->GetSourceLinkPoint()), BlockOf(line->GetTargetLinkPoint())}) {
        EXPECT_FALSE(CrossesInside(p[0], p[1], BoxOf(block)))
            << line->GetName().toStdString() << " leaves through " << block->GetName().toStdString();
        EXPECT_FALSE(CrossesInside(p[p.size() - 2], p.back(), BoxOf(block)))
            << line->GetName().toStdString() << " arrives through " << block->GetName().toStdString();
      }
    }
  }

  std::vector<TDiagramBlock*> Blocks;
  std::vector<TCustomDiagramLine*> Lines;
};

TEST_F(LayoutLines, LayeredLayoutsJoinEachSourceAtItsFarSideToItsTargetsNearSide) {
  struct TCase {
    TLayoutDirection Direction;
    int SourceSide, TargetSide;
  };
  for (const TCase c : {TCase{ldTopToBottom, kBottom, kTop}, TCase{ldLeftToRight, kRight, kLeft}}) {
    SCOPED_TRACE(DirectionName(c.Direction).toStdString());
    Lines.clear();
    Diagram->ClearDControls();
    DrawTreeAnchoredBackwards(7);
    LayoutDiagram(*Diagram, {laLayered, c.Direction, 40});
    for (TCustomDiagramLine* line : Lines) {
      TLinkPoint* source = line->GetSourceLinkPoint()->GetAnchorLink();
      TLinkPoint* target = line->GetTargetLinkPoint()->GetAnchorLink();
      ASSERT_TRUE(source && target);
      EXPECT_EQ(source->GetIndex(), c.SourceSide) << line->GetName().toStdString();
      EXPECT_EQ(target->GetIndex(), c.TargetSide) << line->GetName().toStdString();
      // The line follows its new anchors.
      const TDotArray p = PointsOf(line);
      EXPECT_EQ(p.front(), source->DiagramPoint());
      EXPECT_EQ(p.back(), target->DiagramPoint());
    }
    ExpectNoLineCrossesItsBlocks();
  }
}

TEST_F(LayoutLines, EveryLayoutKeepsTheLinesOutOfTheBlocksTheyJoin) {
  for (TLayoutAlgorithm algorithm : {laLayered, laForce, laCircular}) {
    SCOPED_TRACE(AlgorithmName(algorithm).toStdString());
    Lines.clear();
    Diagram->ClearDControls();
    DrawTreeAnchoredBackwards(9);
    // A cycle back to the root, so no arrangement can run every line one way.
    Lines.push_back(NewLine({}, {}, Point(Blocks[8], kTop), Point(Blocks[0], kTop)));
    LayoutDiagram(*Diagram, {algorithm, ldTopToBottom, 30});
    ExpectNoLineCrossesItsBlocks();
  }
}

// The points of a symbol that face only two ways are its terminals; a layout must not swap
// the wires between them.
TEST_F(LayoutLines, TerminalsOfASymbolKeepTheirLines) {
  auto* a = NewBlock(100, 100, 60, 20);
  auto* b = NewBlock(100, 100, 60, 20);
  for (TDiagramBlock* symbol : {a, b}) {
    symbol->GetLinkPoints()->Clear();
    symbol->GetLinkPoints()->Add(0, 50, aoLeft);
    symbol->GetLinkPoints()->Add(100, 50, aoRight);
  }
  auto* wire = NewLine({}, {}, Point(a, 0), Point(b, 1));
  LayoutDiagram(*Diagram, {laLayered, ldLeftToRight, 30});
  EXPECT_EQ(wire->GetSourceLinkPoint()->GetAnchorLink(), Point(a, 0));
  EXPECT_EQ(wire->GetTargetLinkPoint()->GetAnchorLink(), Point(b, 1));
}

std::string Document(TdvDiagram& D) {
  TMemoryStream s;
  D.SaveToStream(s, true);
  return s.Bytes().toStdString();
}

TEST_F(LayoutLines, OneUndoGivesBackThePositionsAndTheAnchors) {
  DrawTreeAnchoredBackwards(5);
  // Reading the document back recreates the controls: they are found again by name.
  const QString name = Lines[0]->GetName();
  {
    // Read back as an opened document is, so the history starts here.
    TMemoryStream s;
    Diagram->SaveToStream(s, false);
    s.SetPosition(0);
    Diagram->LoadFromStream(s, false);
  }
  const std::string before = Document(*Diagram);
  {
    TDiagramUpdate operation(*Diagram, QStringLiteral("layout"));
    LayoutDiagram(*Diagram, {laLayered, ldTopToBottom, 40});
    Diagram->Modified();
  }
  EXPECT_EQ(Diagram->NextUndoAction(), "layout");
  const auto* line = static_cast<TCustomDiagramLine*>(Diagram->FindDControl(name));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetSourceLinkPoint()->GetAnchorIndex(), kBottom);
  const std::string after = Document(*Diagram);

  Diagram->Undo();
  EXPECT_EQ(Document(*Diagram), before);
  line = static_cast<TCustomDiagramLine*>(Diagram->FindDControl(name));
  ASSERT_TRUE(line);
  EXPECT_EQ(line->GetSourceLinkPoint()->GetAnchorIndex(), kTop);
  Diagram->Redo();
  EXPECT_EQ(Document(*Diagram), after);
}

}  // namespace
}  // namespace tarnwick::test
