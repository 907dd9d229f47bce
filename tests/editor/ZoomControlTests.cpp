// Every way of zooming keeps every zoom control in step (the zoom box, the zoom menu's
// mark), Ctrl+wheel zooms about the mouse, and the view fits the drawing or the page.
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QWheelEvent>

#include "EditorFixture.h"
#include "diagram/view/DiagramUndoStack.h"
#include "editor/selectors/ComboSelectors.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

struct ZoomControls : TEditorFixture {
  TDgrZoomSelector& Box() const { return *Window.Selectors().Zoom; }
  QWidget* Canvas() const { return D()->GetHandle(); }
  bool BoxShows(const QString& AText) const {
    return QTest::qWaitFor([&] { return Box().currentText() == AText; }, 2000);
  }
  void Wheel(QPoint APos, int ADelta, Qt::KeyboardModifiers AModifiers) {
    QWheelEvent event(APos, Canvas()->mapToGlobal(APos), QPoint(), QPoint(0, ADelta), Qt::NoButton, AModifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(Canvas(), &event);
  }
  // The visible part of the drawing, in canvas pixels.
  QRect Visible() const {
    return QRect(QPoint(D()->GetLeftRuler()->VisibleSize(), D()->GetTopRuler()->VisibleSize()),
                 QPoint(D()->GetHorzScrollBar()->GetVisibleExtent(), D()->GetVertScrollBar()->GetVisibleExtent()));
  }
  bool Shows(const TSquare& ARect) const {
    const TSquare r = D()->ClientToCanvas(ARect);
    const QRect v = Visible();
    return r.Left >= v.left() && r.Top >= v.top() && r.Right <= v.right() + 1 && r.Bottom <= v.bottom() + 1;
  }
};

}  // namespace

TEST_F(ZoomControls, AZoomKeyAfterTypingIntoTheBoxShowsInTheBoxAndTheMenu) {
  QLineEdit* edit = Box().lineEdit();
  QTest::mouseClick(edit, Qt::LeftButton);
  edit->selectAll();
  QTest::keyClicks(edit, "150");
  QTest::keyClick(edit, Qt::Key_Return);
  ASSERT_EQ(D()->GetZoom(), 150);
  ASSERT_TRUE(edit->hasFocus()) << "the box keeps the focus, as after typing";
  QTest::keyClick(edit, Qt::Key_Plus, Qt::ControlModifier);
  ASSERT_EQ(D()->GetZoom(), 200);
  EXPECT_TRUE(BoxShows("200%")) << Box().currentText().toStdString();
  QTest::keyClick(edit, Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Minus, Qt::ControlModifier);
  ASSERT_EQ(D()->GetZoom(), 100);
  EXPECT_TRUE(BoxShows("100%"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Act("DiagramSetZoom3")->isChecked(); }, 2000)) << "the menu marks 100%";
  EXPECT_FALSE(Act("DiagramSetZoom2")->isChecked());
  // Text being typed is not overwritten.
  QTest::keyClicks(edit, "7");
  D()->SetZoom(50);
  Window.Selectors().Sync();
  EXPECT_EQ(Box().currentText().toStdString(), "100%7");
}

TEST_F(ZoomControls, CtrlWheelZoomsAboutTheMouseAndTheBoxFollows) {
  AddBlock(3000, 3000);
  D()->UpdateScrollRanges();
  D()->UpdateScrollBars();
  D()->GetHorzScrollBar()->SetPosition(400);
  D()->GetVertScrollBar()->SetPosition(300);
  D()->UpdateScrollBars();
  const QPoint mouse = Visible().center() + QPoint(80, 40);
  const TDot under = D()->CanvasToClient(TDot{double(mouse.x()), double(mouse.y())});
  Wheel(mouse, 120, Qt::ControlModifier);
  ASSERT_EQ(D()->GetZoom(), 110);
  TDot now = D()->CanvasToClient(TDot{double(mouse.x()), double(mouse.y())});
  EXPECT_NEAR(now.X, under.X, 1.5);
  EXPECT_NEAR(now.Y, under.Y, 1.5);
  Wheel(mouse, -120, Qt::ControlModifier);
  Wheel(mouse, -120, Qt::ControlModifier);
  ASSERT_EQ(D()->GetZoom(), 90);
  now = D()->CanvasToClient(TDot{double(mouse.x()), double(mouse.y())});
  EXPECT_NEAR(now.X, under.X, 1.5);
  EXPECT_NEAR(now.Y, under.Y, 1.5);
  EXPECT_TRUE(BoxShows("90%"));
  // Without Ctrl the wheel still scrolls.
  const int top = D()->GetVertScrollBar()->GetPosition();
  Wheel(mouse, -120, Qt::NoModifier);
  EXPECT_GT(D()->GetVertScrollBar()->GetPosition(), top);
  EXPECT_EQ(D()->GetZoom(), 90);
}

TEST_F(ZoomControls, FitDrawingAndFitPageShowTheWholeOfEachAndChangeNoDocument) {
  TDiagramBlock* first = AddBlock(100, 100);
  AddBlock(2400, 1700);
  D()->UpdateScrollRanges();
  const int steps = D()->GetUndoStack().Current();
  QAction* fitDrawing = Act("acFitDrawing");
  QAction* fitPage = Act("acFitPage");
  ASSERT_TRUE(fitDrawing && fitPage);
  fitDrawing->trigger();
  const TSquare content = D()->ContentBounds();
  EXPECT_LT(D()->GetZoom(), 100);
  EXPECT_TRUE(Shows(content)) << "at " << D()->GetZoom() << "%";
  EXPECT_TRUE(BoxShows(QString("%1%").arg(D()->GetZoom())));
  // Not much smaller than needed: twice the size would not fit.
  D()->SetZoom(D()->GetZoom() * 2);
  EXPECT_FALSE(Shows(content));

  fitPage->trigger();
  const TPageGrid grid = D()->CalcPageGrid(false);
  ASSERT_GT(grid.PageWidth, 0);
  const double ratio = D()->GetZoomRatio();
  EXPECT_TRUE(Shows(TSquare{0, 0, grid.PageWidth / ratio, grid.PageHeight / ratio}));
  EXPECT_EQ(D()->GetUndoStack().Current(), steps);
  EXPECT_EQ(first->GetLeft(), 100) << "the drawing did not move";
  // Both are in the View menu.
  QStringList view;
  for (QAction* a : Window.menuBar()->actions())
    if (a->text() == "&View")
      for (QAction* item : a->menu()->actions()) view << item->objectName();
  EXPECT_TRUE(view.contains("acFitDrawing"));
  EXPECT_TRUE(view.contains("acFitPage"));
}
