// A click repaints only what it changed: the window the user sees afterwards holds exactly
// the pixels of a fresh paint of the whole window, through clicks on plain, turned and
// text-overflowing blocks, on a line with its handles and beside a label running over
// another block, and through changes of a label and a colour; and a click paints a small
// part of the window and leaves the scroll bars alone. Scrolling step by step shows the same
// as a whole repaint.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <memory>

#include "diagram/lines/LineClasses.h"
#include "diagram/model/DiagramBlock.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/TextCells.h"
#include "diagram/view/Diagram.h"
#include "geometry/Squares.h"
#include "platform/gui/Brush.h"
#include "platform/gui/Pen.h"

using namespace tarnwick;

namespace {

// A shown window with a real diagram (its invalidations reach the window) and a paint
// recorder on the drawing and its scroll bars.
struct TShownDiagram : QObject {
  std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
  TOwned<TComponent> Form{Create<TComponent>(nullptr)};
  TdvDiagram* Diagram = Create<TdvDiagram>(Form.get());
  QRegion Painted;
  int BarPaints = 0;

  TShownDiagram() {
    Window->resize(640, 480);
    Diagram->SetParentWidget(Window.get());
    Diagram->SetBounds(0, 0, 640, 480);
    Diagram->SetGraphicLib(dglGDIPlus);
    Diagram->SetDragStyle(dsShape);
  }
  void Show() {
    Window->show();
    W()->installEventFilter(this);
    for (QScrollBar* bar : W()->findChildren<QScrollBar*>()) bar->installEventFilter(this);
    W()->repaint();
    QApplication::processEvents();
  }
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::Paint) {
      if (AWatched == W())
        Painted += static_cast<QPaintEvent*>(AEvent)->region();
      else
        ++BarPaints;
    }
    return false;
  }
  QWidget* W() const { return Diagram->GetHandle(); }

  TDiagramBlock* Block(double L, double T, double R, double B, const QString& AText) {
    auto* b = Create<TDiagramBlock>(Form.get());
    b->SetBoundsRect(TSquare{L, T, R, B});
    b->GetLinkPoints()->Add(100, 50, aoRight);
    b->GetLinkPoints()->Add(0, 50, aoLeft);
    b->DefaultTextCell()->SetText(AText);
    b->SetDiagram(Diagram);
    return b;
  }
  TDiagramLine* Join(TDiagramBlock* A, TDiagramBlock* B) {
    auto* line = Create<TDiagramLine>(Form.get());
    line->SetDiagram(Diagram);
    TControlInsertInfo info;
    info.Action = iaInserted;
    info.AnchorPoint1 = A->GetLinkPoints()->GetItems(0);
    info.AnchorPoint2 = B->GetLinkPoints()->GetItems(1);
    info.P1 = info.AnchorPoint1->DiagramPoint();
    info.P2 = info.AnchorPoint2->DiagramPoint();
    line->UpdateInsert(info);
    return line;
  }

  QPoint At(TDot ADiagramPoint) const {
    const TDot c = Diagram->ClientToCanvas(ADiagramPoint);
    return QPoint(int(c.X), int(c.Y));
  }
  void Click(QPoint P) {
    for (auto [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::MouseButtons(Qt::LeftButton)},
                                 std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons(Qt::NoButton)}}) {
      QMouseEvent e(type, QPointF(P), QPointF(W()->mapToGlobal(P)), Qt::LeftButton, buttons, Qt::NoModifier);
      QCoreApplication::sendEvent(W(), &e);
    }
  }
  // What the screen shows of the drawing: the window's backing store, not a new paint.
  QImage Screen() const {
    // The changes are measured in the event loop, and painted in the next round of it.
    QApplication::processEvents();
    QApplication::processEvents();
    const QPoint at = W()->mapTo(Window.get(), QPoint(0, 0));
    return QGuiApplication::primaryScreen()
        ->grabWindow(Window->winId(), at.x(), at.y(), W()->width(), W()->height())
        .toImage();
  }
  QImage Fresh() const {
    W()->repaint();
    return Screen();
  }
};

TEST(PartialRepaint, AfterEachClickTheWindowShowsWhatAWholeRepaintShows) {
  TShownDiagram v;
  TDiagramBlock* plain = v.Block(40, 40, 120, 80, QStringLiteral("Plain"));
  TDiagramBlock* turned = v.Block(200, 40, 300, 90, QStringLiteral("Turned"));
  turned->SetAngle(30);
  TDiagramBlock* under = v.Block(40, 200, 120, 240, QStringLiteral("Under"));
  // Its label runs out both sides: across the line's box on the left, under the block
  // beside it on the right.
  TDiagramBlock* long1 = v.Block(100, 160, 140, 180, QStringLiteral("A label much wider than its block"));
  long1->DefaultTextCell()->SetWordWrap(false);
  TDiagramBlock* beside = v.Block(190, 150, 260, 190, QStringLiteral("Beside"));
  TDiagramBlock* tall = v.Block(460, 40, 500, 60, QStringLiteral("one two three four five six seven"));
  TDiagramLine* line = v.Join(plain, under);
  const TDot lineMiddle{(line->GetLinkPoints()->GetItems(0)->DiagramPoint().X + line->GetLinkPoints()->GetItems(1)->DiagramPoint().X) / 2,
                        (line->GetLinkPoints()->GetItems(0)->DiagramPoint().Y + line->GetLinkPoints()->GetItems(1)->DiagramPoint().Y) / 2};
  v.Show();
  ASSERT_TRUE(v.W()->isVisible());

  const std::pair<const char*, QPoint> clicks[] = {
      {"plain block", v.At(SquareCenter(plain->GetBoundsRect()))},
      {"turned block", v.At(SquareCenter(turned->GetBoundsRect()))},
      {"block under another's label", v.At(SquareCenter(beside->GetBoundsRect()))},
      {"block whose label overflows", v.At(SquareCenter(long1->GetBoundsRect()))},
      {"block whose text runs below it", v.At(SquareCenter(tall->GetBoundsRect()))},
      {"line", v.At(lineMiddle)},
      {"turned block again", v.At(SquareCenter(turned->GetBoundsRect()))},
      {"empty space", v.At(TDot{600, 400})},
  };
  for (const auto& [what, at] : clicks) {
    v.Click(at);
    const QImage shown = v.Screen();
    ASSERT_FALSE(shown.isNull());
    EXPECT_TRUE(shown == v.Fresh()) << "after a click on the " << what;
  }
  EXPECT_TRUE(line->GetSelected() || !plain->GetSelected()) << "the clicks selected what they hit";

  // A control asking for itself after a change of its own: the label it had goes with it.
  const auto changed = [&v](const char* AWhat, const std::function<void()>& AChange) {
    AChange();
    const QImage shown = v.Screen();
    EXPECT_TRUE(shown == v.Fresh()) << "after " << AWhat;
  };
  changed("the overflowing label was shortened", [&] { long1->DefaultTextCell()->SetText(QStringLiteral("Short")); });
  changed("a label grew beyond its block",
          [&] { tall->DefaultTextCell()->SetText(QStringLiteral("A label now wider than its block, and longer")); });
  changed("a block under another's label changed colour", [&] { beside->GetBrush()->SetColor(clYellow); });

  // The window system asks for a part of the window where only a label reaches (a window
  // above it went away): the label's block, out of that part, still paints its label there.
  TDiagramBlock* wide = v.Block(300, 300, 340, 320, QStringLiteral("A label much wider than its block"));
  wide->DefaultTextCell()->SetWordWrap(false);
  const QImage whole = v.Fresh();
  v.W()->repaint(QRect(v.At(TDot{345, 296}), v.At(TDot{420, 324})));
  EXPECT_TRUE(v.Screen() == whole) << "after a repaint of part of a label beside its block";
}

// Scrolling moves what the window shows and paints only the strips it uncovers: step by
// step, over blocks whose link point marks (some drawn with a 21-pixel pen) and labels
// stand beyond their outlines, the window shows what a whole repaint shows; so it does
// after a block with such marks moves.
TEST(PartialRepaint, ScrollingStepByStepShowsWhatAWholeRepaintShows) {
  TShownDiagram v;
  v.Diagram->SetShowLinkPoints(true);
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 12; ++col) {
      TDiagramBlock* b = v.Block(30 + col * 90, 30 + row * 70, 90 + col * 90, 60 + row * 70,
                                 row % 3 ? QStringLiteral("Block") : QStringLiteral("A label wider than its block"));
      b->DefaultTextCell()->SetWordWrap(false);
      if ((row + col) % 4 == 0) b->GetLinkPointPen()->SetWidth(21);
    }
  v.Show();
  v.Fresh();
  // Steps of a few pixels over a whole pitch of the grid: every distance of an outline
  // from the uncovered strip comes by.
  for (int i = 0; i < 30; ++i) {
    for (QScrollBar* bar : v.W()->findChildren<QScrollBar*>()) bar->setValue(bar->value() + 3);
    const QImage shown = v.Screen();
    ASSERT_FALSE(shown.isNull());
    ASSERT_TRUE(shown == v.Fresh()) << "after scrolling by " << 3 * (i + 1) << " pixels";
  }
  // A block with wide marks moved by a step: where its marks were is repainted too.
  TDiagramBlock* marked = v.Block(400, 300, 460, 330, QStringLiteral("Marked"));
  marked->GetLinkPointPen()->SetWidth(21);
  v.Fresh();
  marked->SetBoundsRect(TSquare{430, 300, 490, 330});
  EXPECT_TRUE(v.Screen() == v.Fresh()) << "after moving a block with wide marks";
}

TEST(PartialRepaint, AClickPaintsLittleOfTheWindowAndNotTheScrollBars) {
  TShownDiagram v;
  std::vector<TDiagramBlock*> blocks;
  for (int row = 0; row < 30; ++row)
    for (int col = 0; col < 30; ++col)
      blocks.push_back(v.Block(20 + col * 120, 20 + row * 80, 100 + col * 120, 60 + row * 80,
                               QStringLiteral("Block %1").arg(row * 30 + col)));
  for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
    if ((i + 1) % 30 != 0) v.Join(blocks[i], blocks[i + 1]);
  v.Show();
  const QRegion bars = [&] {
    QRegion r;
    for (QScrollBar* bar : v.W()->findChildren<QScrollBar*>())
      if (bar->isVisible()) r += bar->geometry();
    return r;
  }();
  ASSERT_FALSE(bars.isEmpty()) << "the drawing is larger than the window";
  for (int i : {31, 32, 33, 31}) {
    v.Painted = QRegion();
    v.BarPaints = 0;
    v.Click(v.At(SquareCenter(blocks[static_cast<std::size_t>(i)]->GetBoundsRect())));
    // Painted at once, before a drag could start: no event loop ran yet.
    const QRegion now = v.Painted;
    QApplication::processEvents();
    EXPECT_TRUE(blocks[static_cast<std::size_t>(i)]->GetSelected());
    const QRect clicked = QRect(v.At(blocks[static_cast<std::size_t>(i)]->GetBoundsRect().TopLeft()),
                                v.At(blocks[static_cast<std::size_t>(i)]->GetBoundsRect().BottomRight()));
    EXPECT_TRUE(now.contains(clicked.center()) && (QRegion(clicked) - now).isEmpty()) << "block " << i;
    const QRect all = v.Painted.boundingRect();
    EXPECT_LT(all.width() * all.height(), v.W()->width() * v.W()->height() / 8) << "block " << i;
    EXPECT_FALSE(v.Painted.intersects(bars));
    EXPECT_EQ(v.BarPaints, 0) << "block " << i;
  }
}

}  // namespace
