// Exports and prints show the document, not the window's state, and are framed by what is
// painted: a selection changes no pixel of an image or a printed page; a control on a
// hidden layer neither widens an image nor adds pages; labels standing outside their
// block, shadows, wide pens and arrow heads stay inside the image with its margin, and a
// label is whole where it crosses from one export band into the next.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "../lines/LineFixture.h"
#include "blocks/BlockSets.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/model/Layers.h"
#include "diagram/model/Shadow.h"
#include "diagram/model/TextCells.h"
#include "diagram/printing/PageSettings.h"
#include "platform/core/Stream.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/MetafilePlayer.h"
#include "platform/gui/Pen.h"
#include "tests/diagram/printing/PrintFixture.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

constexpr TColor Red = 0x0000FF, Green = 0x00FF00, Blue = 0xFF0000;

bool IsInk(QRgb C) { return qRed(C) < 200 || qGreen(C) < 200 || qBlue(C) < 200; }

// The rectangle of the pixels that are not (nearly) white.
QRect InkBounds(const QImage& AImage) {
  QRect r;
  for (int y = 0; y < AImage.height(); ++y)
    for (int x = 0; x < AImage.width(); ++x)
      if (IsInk(AImage.pixel(x, y))) r |= QRect(x, y, 1, 1);
  return r;
}

class OutputFraming : public ::testing::Test, public TLineFixture {
 protected:
  OutputFraming() { Diagram->SetBounds(0, 0, 320, 240); }

  QImage Exported(const QString& AName, TExportSize ASize = esNetto) {
    Diagram->ExportToFile(Dir.filePath(AName), efAuto, ASize);
    return QImage(Dir.filePath(AName)).convertToFormat(QImage::Format_RGB32);
  }
  QImage Painted(TExportSize ASize = esNetto) {
    TOwned<TBitmap> bitmap = MakeOwned<TBitmap>();
    Diagram->PaintToBitmap(bitmap.get(), ASize);
    return bitmap->GetImage().convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir Dir;
};

}  // namespace

// A block with its own selection colour and a line with a wide selection pen, once
// unselected and once selected: every export gives the same pixels, also one painted in
// bands, and the controls are still selected afterwards.
TEST_F(OutputFraming, ASelectionChangesNoPixelOfAnExport) {
  TDiagramBlock* block = NewBlock(40, 40, 120, 60);
  block->SetColor(Red);
  block->SetSelColor(Green);
  TDiagramLine* line = NewLine(TDot{20, 150}, TDot{200, 150});
  line->GetSelPen()->SetColor(Blue);
  line->GetSelPen()->SetWidth(7);
  line->GetTargetArrow()->SetShape(asSolidArrow);
  // Far enough down that the PNG and BMP are written in more than one band.
  TDiagramBlock* low = NewBlock(40, 4400, 60, 60);
  low->SetSelColor(Green);

  const QImage png = Exported("plain.png"), bmp = Exported("plain.bmp"), bitmap = Painted();
  ASSERT_GT(png.height(), 4096) << "the drawing must need more than one band";
  for (TDiagramControl* c :
       {static_cast<TDiagramControl*>(block), static_cast<TDiagramControl*>(line), static_cast<TDiagramControl*>(low)})
    c->SetSelected(true);
  ASSERT_EQ(Diagram->SelectedCount(), 3);

  EXPECT_TRUE(Exported("selected.png") == png);
  EXPECT_TRUE(Exported("selected.bmp") == bmp);
  EXPECT_TRUE(Painted() == bitmap);
  EXPECT_TRUE(block->GetSelected() && line->GetSelected() && low->GetSelected());
  EXPECT_EQ(Diagram->SelectedCount(), 3);
}

// A control on a hidden layer, far from the rest: the images are as large as without it,
// the print has one page, and the diagram's extent still counts it.
TEST_F(OutputFraming, AHiddenLayerNeitherWidensAnImageNorAddsPages) {
  NewBlock(20, 20, 100, 60)->SetColor(Red);
  const QSize alone = Exported("alone.png").size();
  const QSize centered = Exported("alone-centered.png", esCentered).size();
  const int pages = Diagram->GetPageCount();
  ASSERT_EQ(pages, 1);

  TDiagramLayer* hidden = Diagram->GetLayers()->Add("Far away");
  TDiagramBlock* far = NewBlock(3000, 2500, 100, 60);
  far->SetLayerObj(hidden);
  ASSERT_GT(Diagram->GetPageCount(), 1) << "on a shown layer the far block is printed";
  hidden->SetVisible(false);
  ASSERT_FALSE(far->IsVisible());

  EXPECT_EQ(Exported("hidden.png").size(), alone);
  EXPECT_EQ(Exported("hidden-centered.png", esCentered).size(), centered);
  EXPECT_EQ(Painted().size(), alone);
  EXPECT_EQ(Diagram->GetPageCount(), pages);
  EXPECT_EQ(Diagram->GetDiagramWidth(), 3100) << "the programming interface counts every control";
  EXPECT_EQ(Diagram->GetDiagramHeight(), 2560);
}

// A label hanging out of the left of its block, a shadow falling right and down, a wide
// pen at the top and an arrow head pointing out at the right: all of it is in the image,
// with the margin clear of ink on every side.
TEST_F(OutputFraming, EverythingPaintedIsInsideTheImageWithItsMargin) {
  TDiagramBlock* labelled = NewBlock(200, 100, 60, 40);
  TTextCell* label = labelled->GetTextCells()->Add();
  label->SetWordWrap(false);
  label->SetBounds(-110, 10, 100, 20);
  label->SetText("Label outside");
  TDiagramBlock* shaded = NewBlock(300, 200, 80, 50);
  shaded->GetShadow()->SetVisible(true);
  shaded->GetShadow()->SetHOffset(12);
  shaded->GetShadow()->SetVOffset(12);
  TDiagramLine* wide = NewLine(TDot{200, 60}, TDot{380, 60});
  wide->GetPen()->SetWidth(9);
  TDiagramLine* arrow = NewLine(TDot{300, 150}, TDot{400, 150});
  arrow->GetTargetArrow()->SetShape(asSolidArrow);
  arrow->GetTargetArrow()->SetWidth(30);
  arrow->GetTargetArrow()->SetHeight(30);

  for (const QString& name : {QStringLiteral("all.png"), QStringLiteral("all.bmp")}) {
    SCOPED_TRACE(name.toStdString());
    const QImage image = Exported(name);
    const QRect ink = InkBounds(image);
    const int margin = Diagram->GetNettoExportOffset();
    EXPECT_GE(ink.left(), margin - 1);
    EXPECT_GE(ink.top(), margin - 1);
    EXPECT_LE(ink.right(), image.width() - margin);
    EXPECT_LE(ink.bottom(), image.height() - margin);
    // The label's text is left of the block by about its width.
    int blockLeft = image.width();
    for (int x = 0; x < image.width() && blockLeft == image.width(); ++x)
      if (IsInk(image.pixel(x, 120 - 100 + margin + 9))) blockLeft = x;
    EXPECT_GE(blockLeft, 60) << "the label stands in the image left of its block";
  }
}

// The samples as a user exports them: no ink reaches the outermost pixels on any side.
TEST_F(OutputFraming, TheSamplesKeepTheirInkOffTheEdges) {
  RegisterBlockSets();
  const QStringList samples = QDir(TARNWICK_SAMPLE_DIR).entryList({"*.dgr"}, QDir::Files);
  ASSERT_FALSE(samples.isEmpty());
  for (const QString& sample : samples) {
    SCOPED_TRACE(sample.toStdString());
    Diagram->LoadFromFile(QDir(TARNWICK_SAMPLE_DIR).filePath(sample));
    for (const QString& ext : {QStringLiteral("png"), QStringLiteral("emf")}) {
      SCOPED_TRACE(ext.toStdString());
      QImage image;
      if (ext == QLatin1String("png")) {
        image = Exported("sample.png");
      } else {
        TMemoryStream emf;
        Diagram->ExportAsWMFStream(emf, esNetto);
        int w = 0, h = 0;
        TDot offset;
        Diagram->ExportFrame(esNetto, w, h, offset);
        // Our own player draws the metafile onto white at the image's size.
        image = QImage(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, metafile::Render(emf.Bytes(), QSize(w, h)));
      }
      // Another renderer (our player, with its own text layout) may reach a pixel further.
      const int clear = ext == QLatin1String("png") ? 2 : 1;
      const QRect ink = InkBounds(image);
      ASSERT_FALSE(ink.isEmpty());
      EXPECT_GE(ink.left(), clear);
      EXPECT_GE(ink.top(), clear);
      EXPECT_LE(ink.right(), image.width() - 1 - clear);
      EXPECT_LE(ink.bottom(), image.height() - 1 - clear);
    }
  }
}

namespace {

struct PrintedOutput : ::testing::Test, TPrintFixture {
  PrintedOutput() : TPrintFixture(false) { Select(TDiagramPdfPrinter::PdfName); }
  TDiagramPdfPrinter& Pdf() { return *static_cast<TDiagramPdfPrinter*>(DPrinter()); }

  // Page APage of a printed file at 50 dots per inch, as poppler renders it.
  QImage Rendered(const QString& AFile, int APage) {
    const QString prefix = Dir.filePath("page");
    QProcess p;
    p.start("pdftoppm", {"-r", "50", "-png", "-f", QString::number(APage), "-l", QString::number(APage), "-singlefile",
                         AFile, prefix});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QImage();
    return QImage(prefix + ".png").convertToFormat(QImage::Format_RGB32);
  }
  QString Printed(const QString& AName) {
    const QString file = Dir.filePath(AName);
    Pdf().SetFileName(file);
    QString message;
    EXPECT_TRUE(PrintPages(*Diagram, Pdf(), 1, "", &message)) << message.toStdString();
    return file;
  }

  QTemporaryDir Dir;
};

}  // namespace

// The printed page and the preview of a selected block are those of the unselected one;
// a block on a hidden layer prints no page of its own.
TEST_F(PrintedOutput, ShowsTheDocumentNotTheWindowsState) {
  if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) GTEST_SKIP() << "pdftoppm (poppler-utils) is missing";
  TDiagramBlock* block = Block(40, 40, 240, 140);
  block->SetSelColor(Green);
  const QImage plain = Rendered(Printed("plain.pdf"), 1);
  ASSERT_FALSE(plain.isNull());
  TOwned<TBitmap> plainPreview(BuildPreviewBitmap(*Diagram, 1, 300, 400));
  block->SetSelected(true);
  EXPECT_TRUE(Rendered(Printed("selected.pdf"), 1) == plain);
  TOwned<TBitmap> selectedPreview(BuildPreviewBitmap(*Diagram, 1, 300, 400));
  EXPECT_TRUE(selectedPreview->GetImage() == plainPreview->GetImage());
  EXPECT_TRUE(block->GetSelected());

  TDiagramLayer* hidden = Diagram->GetLayers()->Add("Hidden");
  TDiagramBlock* far = Block(2000, 40, 2100, 140);
  far->SetLayerObj(hidden);
  hidden->SetVisible(false);
  EXPECT_EQ(Diagram->GetPageCount(), 1);
  Printed("one.pdf");
  EXPECT_EQ(Pdf().PagesWritten(), 1);
}

// A tall image is painted in bands. A label hanging below its block across the boundary of
// two bands is painted whole, as in an image painted in one piece, although its block
// ends in the band above.
TEST_F(OutputFraming, ALabelAcrossTwoBandsIsWhole) {
  NewBlock(40, 0, 60, 30);
  TDiagramBlock* labelled = NewBlock(40, 4000, 60, 70);
  TTextCell* label = labelled->GetTextCells()->Add();
  label->SetWordWrap(false);
  label->SetVertAlign(vaTop);
  label->SetBounds(0, 122, 100, 43);  // in the block's own units: 85 to 115 below its top
  label->SetText("Label");
  const QImage png = Exported("band.png");
  ASSERT_GT(png.height(), 4096) << "the drawing must need more than one band";
  const QImage whole = Painted();
  int differ = 0, below = 0;
  for (int y = 4080; y < 4130; ++y)
    for (int x = 0; x < png.width(); ++x) {
      differ += png.pixel(x, y) != whole.pixel(x, y);
      below += y >= 4096 && IsInk(png.pixel(x, y));
    }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(below, 0) << "the label reaches into the second band";
}
