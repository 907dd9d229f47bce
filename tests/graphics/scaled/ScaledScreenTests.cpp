// The drawing on screens scaled to 125 %, 150 % and 200 %. Painted into images of those
// device pixel ratios by each engine and the legacy canvas, the outlines that turn back on
// themselves (the cylinder's lid, the note's folded corner) grow no spikes past the block.
// Shown in a window under Qt's scale factor (ctest runs these once per factor), the
// drawing stays inside the border and beside the scroll bars, and the navigator's
// miniature keeps the outlines at its far edges.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QTest>
#include <QWidget>
#include <cmath>

#include "blocks/BlockSets.h"
#include "blocks/flowchart/FlowchartBlocks.h"
#include "diagram/Registration.h"
#include "diagram/model/DiagramBlock.h"
#include "diagram/model/Shadow.h"
#include "diagram/view/Diagram.h"
#include "editor/navigator/DiagramNavigator.h"
#include "graphics/DgrTypes.h"
#include "platform/gui/ColorUtils.h"
#include "platform/gui/Pen.h"

using namespace tarnwick;

namespace {

constexpr TColor Background = 0xFFFFFF;
constexpr TColor Fill = 0x00FF00;
constexpr TColor Outline = 0x000000;

struct TScaledDiagram {
  TScaledDiagram() {
    RegisterAllClasses();
    RegisterBlockSets();
    Form.reset(Create<TComponent>(nullptr));
    Diagram = Create<TdvDiagram>(Form.get());
    Diagram->SetColor(Background);
    Window.resize(460, 360);
    Diagram->SetParentWidget(&Window);
  }

  template <class T>
  T* Add(const TSquare& R) {
    auto* b = Create<T>(Form.get());
    b->SetBoundsRect(R);
    b->SetDiagram(Diagram);
    return b;
  }

  void Show(int AWidth, int AHeight) {
    Diagram->SetBounds(0, 0, AWidth, AHeight);
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    Diagram->UpdateScrollRanges();
  }

  TOwned<TComponent> Form;
  TdvDiagram* Diagram = nullptr;
  QWidget Window;
};

bool IsColor(QRgb APixel, TColor AColor, int ATolerance = 40) {
  const QColor c = ColorToQColor(AColor);
  return std::abs(qRed(APixel) - c.red()) <= ATolerance && std::abs(qGreen(APixel) - c.green()) <= ATolerance &&
         std::abs(qBlue(APixel) - c.blue()) <= ATolerance;
}

// The device pixels wholly inside a logical rectangle.
QRect DevicePixels(const QImage& AImage, const QRectF& ALogical) {
  const double dpr = AImage.devicePixelRatio();
  const QRect device(QPoint(int(std::ceil(ALogical.left() * dpr)), int(std::ceil(ALogical.top() * dpr))),
                     QPoint(int(std::floor(ALogical.right() * dpr)) - 1, int(std::floor(ALogical.bottom() * dpr)) - 1));
  return device.intersected(AImage.rect());
}

// Pixels inside the logical rectangle that differ from the colour.
int PixelsNot(const QImage& AImage, const QRectF& ALogical, TColor AColor) {
  const QRect r = DevicePixels(AImage, ALogical);
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += !IsColor(AImage.pixel(x, y), AColor);
  return n;
}

// Pixels of the colour inside the logical rectangle.
int PixelsOf(const QImage& AImage, const QRectF& ALogical, TColor AColor) {
  const QRect r = DevicePixels(AImage, ALogical);
  int n = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) n += IsColor(AImage.pixel(x, y), AColor);
  return n;
}

struct TEngineAtRatio {
  TDgrGraphicLib Engine;
  double Ratio;
};

std::string CaseName(const ::testing::TestParamInfo<TEngineAtRatio>& AInfo) {
  const char* engine = AInfo.param.Engine == dglGDI       ? "Canvas"
                       : AInfo.param.Engine == dglGDIPlus ? "GdiPlus"
                                                          : "Direct2D";
  return std::string(engine) + "At" + std::to_string(int(AInfo.param.Ratio * 100));
}

struct ScaledImage : ::testing::TestWithParam<TEngineAtRatio>, TScaledDiagram {
  ScaledImage() { SetDirect2DSupported(GetParam().Engine == dglDirect2D); }
  ~ScaledImage() override { SetDirect2DSupported(false); }

  // The window's drawing painted into an image of the case's device pixel ratio.
  QImage Render() {
    const double dpr = GetParam().Ratio;
    QImage image(QSize(int(std::ceil(400 * dpr)), int(std::ceil(300 * dpr))), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    Diagram->GetHandle()->render(&image);
    return image;
  }
};

}  // namespace

TEST_P(ScaledImage, OutlinesThatTurnBackGrowNoSpikes) {
  Diagram->SetGraphicLib(GetParam().Engine);
  Diagram->SetShowLinkPoints(false);
  auto* cylinder = Add<TDatabaseBlock>(TSquare{50, 60, 110, 130});
  auto* note = Add<TFlowCommentBlock>(TSquare{200, 60, 300, 110});
  note->GetShadow()->SetVisible(false);
  for (TCustomDiagramBlock* b : {static_cast<TCustomDiagramBlock*>(cylinder), static_cast<TCustomDiagramBlock*>(note)})
    b->SetColor(Fill);
  Show(400, 300);
  const QImage image = Render();
  ASSERT_GT(PixelsOf(image, QRectF(60, 80, 40, 40), Fill), 100) << "the cylinder is painted";
  ASSERT_GT(PixelsOf(image, QRectF(210, 70, 60, 30), Fill), 100) << "the note is painted";
  // Above the lid, beside the cylinder's sides, and above and right of the folded corner:
  // nothing but the paper, a pixel and a half away from the outline.
  EXPECT_EQ(PixelsNot(image, QRectF(40, 30, 80, 28.5), Background), 0) << "above the cylinder";
  EXPECT_EQ(PixelsNot(image, QRectF(20, 60, 28.5, 70), Background), 0) << "left of the cylinder";
  EXPECT_EQ(PixelsNot(image, QRectF(190, 30, 130, 28.5), Background), 0) << "above the note";
  EXPECT_EQ(PixelsNot(image, QRectF(301.5, 50, 40, 70), Background), 0) << "right of the note";
}

INSTANTIATE_TEST_SUITE_P(Engines, ScaledImage,
                         ::testing::Values(TEngineAtRatio{dglGDI, 1.25}, TEngineAtRatio{dglGDI, 1.5},
                                           TEngineAtRatio{dglGDI, 2}, TEngineAtRatio{dglGDIPlus, 1.25},
                                           TEngineAtRatio{dglGDIPlus, 1.5}, TEngineAtRatio{dglGDIPlus, 2},
                                           TEngineAtRatio{dglDirect2D, 1.25}, TEngineAtRatio{dglDirect2D, 1.5},
                                           TEngineAtRatio{dglDirect2D, 2}),
                         CaseName);

namespace {

struct ScaledWindow : ::testing::Test, TScaledDiagram {};

}  // namespace

TEST_F(ScaledWindow, TheDrawingStaysInsideTheBorderAndBesideTheScrollBars) {
  // A block larger than the window fills all of the drawing's area, so any of it painted
  // outside shows.
  Add<TDiagramBlock>(TSquare{-20, -20, 2000, 2000})->SetColor(Fill);
  Diagram->SetBorderStyle(bsSingle);
  Diagram->GetWindowLayout().Ctl3D = false;
  Diagram->SetBorderColor(0x000000);
  Show(400, 300);
  ASSERT_EQ(Diagram->BorderWidth(), 1);
  ASSERT_TRUE(Diagram->GetHorzScrollBar()->IsScrollBarVisible());
  ASSERT_TRUE(Diagram->GetVertScrollBar()->IsScrollBarVisible());
  const int t = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  ASSERT_GT(t, 0);
  for (TDgrGraphicLib engine : {dglGDI, dglGDIPlus, dglDirect2D}) {
    SCOPED_TRACE(engine == dglGDI ? "legacy canvas" : engine == dglGDIPlus ? "GDI+" : "Direct2D");
    SetDirect2DSupported(engine == dglDirect2D);
    Diagram->SetGraphicLib(engine);
    const QImage image = Window.grab(QRect(0, 0, 400, 300)).toImage();
    SetDirect2DSupported(false);
    EXPECT_GT(PixelsOf(image, QRectF(10, 10, 300, 200), Fill), 1000) << "the block fills the drawing";
    // The border (one pixel at every scale), the two bars and the square between them.
    EXPECT_EQ(PixelsOf(image, QRectF(0, 0, 400, 1), Fill), 0) << "top border";
    EXPECT_EQ(PixelsOf(image, QRectF(0, 0, 1, 300), Fill), 0) << "left border";
    EXPECT_EQ(PixelsOf(image, QRectF(399, 0, 1, 300), Fill), 0) << "right border";
    EXPECT_EQ(PixelsOf(image, QRectF(0, 299, 400, 1), Fill), 0) << "bottom border";
    EXPECT_EQ(PixelsOf(image, QRectF(399 - t, 1, t, 298), Fill), 0) << "the vertical bar and the corner";
    EXPECT_EQ(PixelsOf(image, QRectF(1, 299 - t, 398, t), Fill), 0) << "the horizontal bar and the corner";
  }
}

TEST_F(ScaledWindow, TheNavigatorKeepsTheOutlinesAtTheMiniaturesFarEdges) {
  // The drawing's right-most and lowest blocks end where the miniature ends.
  for (const TSquare& r : {TSquare{0, 0, 100, 100}, TSquare{900, 0, 1000, 100}, TSquare{0, 400, 100, 500}}) {
    auto* b = Add<TDiagramBlock>(r);
    b->SetColor(Background);
    b->GetPen()->SetColor(Outline);
  }
  auto* nav = new TDiagramNavigator(&Window);
  nav->setGeometry(250, 0, 200, 150);
  nav->SetDiagram(Diagram);
  nav->SetColor(clBtnFace);
  Show(200, 200);
  nav->UpdateGeometry();
  ASSERT_DOUBLE_EQ(nav->Controller().GetPaintArea().Right, 200);
  const QImage image = nav->grab().toImage();
  const double dpr = image.devicePixelRatio();
  // The first and last logical columns and rows of the miniature (100 logical pixels
  // high) hold the outlines of the right block (180..200 x 0..20) and the lower one
  // (0..20 x 80..100), drawn in full: not half a line cut off at the edge. (The first
  // block lies under the rectangle that marks the window's view.)
  const int band = int(std::ceil(dpr));
  const int right = image.width() - band, bottom = int(std::round(100 * dpr)) - band;
  int left = 0, top = 0, column = 0, row = 0;
  for (int i = int(5 * dpr); i < int(15 * dpr); ++i) {
    const int alongRight = int(std::round(180 * dpr)) + i, alongBottom = int(std::round(80 * dpr)) + i;
    bool inLeft = false, inTop = false, inColumn = false, inRow = false;
    for (int j = 0; j < band; ++j) {
      inLeft = inLeft || IsColor(image.pixel(j, alongBottom), Outline, 100);
      inTop = inTop || IsColor(image.pixel(alongRight, j), Outline, 100);
      inColumn = inColumn || IsColor(image.pixel(right + j, i), Outline, 100);
      inRow = inRow || IsColor(image.pixel(i, bottom + j), Outline, 100);
    }
    left += inLeft;
    top += inTop;
    column += inColumn;
    row += inRow;
  }
  const int wanted = int(10 * dpr) - 1;
  EXPECT_GE(left, wanted) << "the lower block's left edge";
  EXPECT_GE(top, wanted) << "the right block's top edge";
  EXPECT_GE(column, wanted) << "the right block's right edge";
  EXPECT_GE(row, wanted) << "the lower block's bottom edge";
}
