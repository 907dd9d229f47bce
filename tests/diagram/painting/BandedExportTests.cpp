// A drawing taller than one export band: each band paints only the controls that reach into
// it, and the picture is the same as when every band paints every control, whatever crosses
// the band boundaries (overlapping blocks in z-order, lines with arrow heads, a line through
// every band, a group); the diagram's control list is whole again afterwards, also after a
// failure, and the drawing caches the export made are gone.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include "../lines/LineFixture.h"
#include "diagram/lines/LineArrow.h"
#include "diagram/model/TextCells.h"
#include "platform/core/Exception.h"
#include "platform/gui/Bitmap.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

class BandedExport : public ::testing::Test, public TLineFixture {
 protected:
  BandedExport() {
    Diagram->SetBounds(0, 0, 320, 240);
    // A column of blocks 60 apart and 100 high, so each overlaps the next: the later one
    // must stay on top wherever a band boundary cuts them.
    TDiagramBlock* previous = nullptr;
    for (int i = 0; i < 100; ++i) {
      TDiagramBlock* b = NewBlock(20 + (i % 3) * 15, 20 + 60 * i, 120, 100);
      b->SetColor(i % 2 ? 0x2020E0 : 0x20E020);
      if (previous) NewLine({}, {}, previous->GetLinkPoints()->GetItems(1), b->GetLinkPoints()->GetItems(1))
                        ->GetTargetArrow()
                        ->SetShape(asSolidArrow);
      previous = b;
    }
    // A line through every band, and a group of two blocks far apart.
    NewLine(TDot{5, 5}, TDot{190, 6100});
    AddGroup({NewBlock(160, 100, 30, 30), NewBlock(160, 5900, 30, 30)});
  }

  QImage Exported(const QString& AName) {
    Diagram->ExportToFile(Dir.filePath(AName), efAuto, esNetto);
    return QImage(Dir.filePath(AName)).convertToFormat(QImage::Format_RGB32);
  }

  std::vector<TDiagramControl*> Controls() const {
    std::vector<TDiagramControl*> out;
    for (int i = 0; i < Diagram->DControlCount(); ++i) out.push_back(Diagram->GetDControls(i));
    return out;
  }

  QTemporaryDir Dir;
};

// Crossing hops make every band paint the whole list (a line hops over lines below it
// wherever they are); these lines are straight and never hop, so the picture must be the
// same to the last pixel either way.
TEST_F(BandedExport, PaintingOnlyTheBandsControlsChangesNoPixel) {
  const std::vector<TDiagramControl*> before = Controls();
  for (const QString& ext : {QStringLiteral("png"), QStringLiteral("bmp")}) {
    const QImage indexed = Exported(QStringLiteral("indexed.") + ext);
    ASSERT_GT(indexed.height(), 4096) << "the drawing must need more than one band";
    EXPECT_EQ(Controls(), before) << ext.toStdString();
    Diagram->SetShowCrossIndicators(true);
    const QImage everyControl = Exported(QStringLiteral("all.") + ext);
    Diagram->SetShowCrossIndicators(false);
    EXPECT_TRUE(indexed == everyControl) << ext.toStdString();
    if (ext != QStringLiteral("png")) continue;  // a BMP keeps no transparency
    // Bands are not cleared before the background covers them: nothing an earlier band
    // left may show. Where the same drawing on no background paints nothing, the picture is
    // exactly the background.
    Diagram->SetExportBackgroundColor(clNone);
    Diagram->ExportToFile(Dir.filePath(QStringLiteral("clear.") + ext), efAuto, esNetto);
    Diagram->SetExportBackgroundColor(clWhite);
    const QImage clear(Dir.filePath(QStringLiteral("clear.") + ext));
    ASSERT_EQ(clear.size(), indexed.size());
    int blank = 0, notBackground = 0;
    for (int y = 0; y < clear.height(); ++y)
      for (int x = 0; x < clear.width(); ++x)
        if (qAlpha(clear.pixel(x, y)) == 0) {
          ++blank;
          notBackground += indexed.pixel(x, y) != 0xFFFFFFFFu;
        }
    EXPECT_GT(blank, clear.width() * clear.height() / 4);
    EXPECT_EQ(notBackground, 0) << ext.toStdString();
  }
}

// A label far taller than its block, not wrapped or clipped, hangs across the boundary of
// two bands: every band it reaches paints it, as the picture painted in one piece shows.
// (Only the label's column is compared: a band's painter stands elsewhere, which may move
// a long slanted line's anti-aliasing.)
TEST_F(BandedExport, ALabelRunningIntoTheNextBandIsPaintedThere) {
  TDiagramBlock* tall = NewBlock(200, 3900, 60, 20);
  tall->DefaultTextCell()->SetWordWrap(false);
  QString text = QStringLiteral("Line 1");
  for (int i = 2; i <= 60; ++i) text += QStringLiteral("\nLine %1").arg(i);
  tall->DefaultTextCell()->SetText(text);
  const QImage banded = Exported(QStringLiteral("label.png"));
  ASSERT_GT(banded.height(), 4096 + 400);
  TOwned<TBitmap> whole = MakeOwned<TBitmap>();
  Diagram->PaintToBitmap(whole.get(), esNetto);
  const QImage label = whole->GetImage().convertToFormat(QImage::Format_RGB32).copy(195, 3800, 70, 900);
  EXPECT_TRUE(banded.copy(195, 3800, 70, 900) == label);
  int ink = 0;
  for (int y = 4200; y < 4650; ++y)
    for (int x = 0; x < label.width(); ++x) ink += qGray(banded.pixel(195 + x, y)) < 128;
  EXPECT_GT(ink, 500) << "the lines of the label below the band boundary";
}

TEST_F(BandedExport, DropsTheDrawingCachesItMadeAndKeepsTheWindows) {
  // The window painted the first block already; the export paints every control.
  TDiagramControl* painted = Diagram->GetDControls(0);
  ASSERT_NE(painted->GetDgrDrawer(), nullptr);
  for (const QString& ext : {QStringLiteral("png"), QStringLiteral("bmp")}) {
    Exported(QStringLiteral("caches.") + ext);
    EXPECT_TRUE(painted->DgrDrawerMade()) << ext.toStdString();
    for (TDiagramControl* c : Controls()) {
      if (c == painted) continue;
      EXPECT_FALSE(c->DgrDrawerMade()) << c->GetName().toStdString() << " " << ext.toStdString();
    }
  }
}

TEST_F(BandedExport, AFailingBandPutsTheControlListBack) {
  const std::vector<TDiagramControl*> before = Controls();
  int bands = 0;
  Diagram->OnBeforePaint = [&bands](TObject*, TCanvas*) {
    if (++bands == 2) throw Exception(QStringLiteral("boom"));
  };
  EXPECT_THROW(Diagram->ExportAsPNG(Dir.filePath("failed.png"), esNetto), Exception);
  EXPECT_EQ(bands, 2);
  EXPECT_EQ(Controls(), before);
  EXPECT_EQ(Diagram->GetPaintStyle(), psScreen);
}

}  // namespace
