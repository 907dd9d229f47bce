// Printing a diagram. Every function here changes the diagram's paint state (zoom ratio,
// adjust ratios, paint pass, engine) only for its own duration and restores it also when
// painting fails.
#include "diagram/view/DiagramPrinting.h"

#include <QCoreApplication>
#include <QPainter>
#include <map>

#include "diagram/printing/PageList.h"
#include "diagram/printing/PageSettings.h"
#include "diagram/printing/Pagination.h"
#include "diagram/printing/Printers.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramExporter.h"
#include "graphics/DgrTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/ScopeGuard.h"
#include "platform/gui/Bitmap.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Progress.h"

namespace tarnwick {

namespace {

// Keeps each diagram's print settings and forgets them when the diagram goes.
class TPrintSettingsKeeper : public TComponent {
 public:
  TPrintSettingsKeeper() : TComponent(nullptr) {}
  // Looks up the diagram's settings, or stores default ones on the first lookup. Only that first
  // lookup registers for the diagram's free notification, so each diagram is registered once. The
  // returned reference stays valid until the diagram goes, because std::map does not move its
  // nodes on later inserts.
  TDiagramPrintSettings& Of(TdvDiagram& ADiagram) {
    auto it = FSettings.find(&ADiagram);
    if (it == FSettings.end()) {
      ADiagram.FreeNotification(this);
      it = FSettings.emplace(&ADiagram, TDiagramPrintSettings{}).first;
    }
    return it->second;
  }

 protected:
  // An opRemove for any component erases the entry keyed by its pointer, and does nothing for a
  // component that has no settings.
  void Notification(TComponent* AComponent, TOperation Operation) override {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) FSettings.erase(AComponent);
  }

 private:
  std::map<const TComponent*, TDiagramPrintSettings> FSettings;
};

// Created on the first call and never freed, so PrintSettingsOf can be called at any point in the
// process.
TPrintSettingsKeeper& Keeper() {
  // Lives as long as the process: diagrams may outlive any other owner.
  static TPrintSettingsKeeper* keeper = Create<TPrintSettingsKeeper>();
  return *keeper;
}

// An empty runner means no dialog can be shown, and Print then takes the no-dialog path.
TPrintDialogRunner& DialogRunner() {
  static TPrintDialogRunner runner;
  return runner;
}

QString NoPrinter() { return QCoreApplication::translate("DiagramPrinting", NoPrinterText); }

// Writes the message only when the caller passed somewhere to put it. It always returns false, so
// a caller can return its result directly.
bool Refuse(QString* AMessage, const QString& AText) {
  if (AMessage) *AMessage = AText;
  return false;
}

// The pass state a print or render call changes, restored when it ends.
class TPassState {
 public:
  // Prints at zoom 1.0 and keeps the zoom that SwapZoomRatio hands back. The destructor swaps that
  // zoom back in and sets the adjust ratios to 1.0 rather than to their earlier values.
  explicit TPassState(TdvDiagram& ADiagram)
      : FDiagram(ADiagram), FZoom(TDiagramExporter::SwapZoomRatio(ADiagram, 1.0)) {}
  ~TPassState() {
    TDiagramExporter::SwapZoomRatio(FDiagram, FZoom);
    FDiagram.SetAdjustRatio(1.0, 1.0);
  }
  TPassState(const TPassState&) = delete;
  TPassState& operator=(const TPassState&) = delete;

 private:
  TdvDiagram& FDiagram;
  double FZoom;
};

// The page size passed to PageOrigin is the extent of the printable rectangle, not of the paper.
TDot OriginOfPage(TdvDiagram& ADiagram, int APageNo, const TSquare& APrintable) {
  return PageOrigin(APageNo, ADiagram.GetPageColCount(), APrintable.Right - APrintable.Left,
                    APrintable.Bottom - APrintable.Top);
}

}  // namespace

TDiagramPrintSettings& PrintSettingsOf(TdvDiagram& ADiagram) { return Keeper().Of(ADiagram); }

// The lambda asks for the current printer each time it runs, so the page settings follow later
// printer changes. It yields nullptr while no printer is set.
void AttachDiagramPrinters(TdvDiagram& ADiagram) {
  ADiagram.GetPageSettings()->DeviceSource = []() -> const TPageDevice* {
    TDiagramPrinter* p = DPrinter();
    return p ? &p->PageDevice() : nullptr;
  };
}

void SetPrintDialogRunner(TPrintDialogRunner ARunner) { DialogRunner() = std::move(ARunner); }

// Paper id, orientation and size come from the page settings, while collation and duplex come from
// this diagram's print settings. Height is passed before width.
void SetupPrinterFor(TdvDiagram& ADiagram, TDiagramPrinter& APrinter) {
  const TDiagramPageSettings& ps = *ADiagram.GetPageSettings();
  const TDiagramPrintSettings& s = PrintSettingsOf(ADiagram);
  APrinter.SetupPrinter(ps.GetPaperId(), ps.GetOrientation() == dpoLandscape, s.Collation, s.Duplex,
                        ps.GetPaperHeight(), ps.GetPaperWidth());
}

bool Print(TdvDiagram& ADiagram, bool AShowDialog, QString* AMessage) {
  TDiagramPrinters& printers = DiagramPrinters();
  // A dialog runs only when the caller asks for one and a runner has been set.
  const bool dialog = AShowDialog && DialogRunner();
  // Without a dialog the job goes to the current printer; with one the user may still
  // choose a printer that prints (the PDF file is always there).
  TDiagramPrinter* printer = printers.Printer();
  if (!dialog && (!printer || !printer->CanPrint())) return Refuse(AMessage, NoPrinter());
  const TDiagramPrintSettings& s = PrintSettingsOf(ADiagram);
  // These are copies, so the dialog can change them for this job without touching the stored print
  // settings.
  int copies = s.Copies;
  QString pages = s.PageNumbers;
  // Setting up the printer before the dialog lets the dialog open with this diagram's paper and
  // orientation.
  if (printer && printer->CanPrint()) SetupPrinterFor(ADiagram, *printer);
  if (dialog && !DialogRunner()(ADiagram, copies, pages)) return false;
  // The dialog may have chosen another printer, so the current one is fetched again.
  printer = printers.Printer();
  if (!printer || !printer->CanPrint()) return Refuse(AMessage, NoPrinter());
  return PrintPages(ADiagram, *printer, copies, pages, AMessage);
}

bool PrintPages(TdvDiagram& ADiagram, TDiagramPrinter& APrinter, int ACopies, const QString& APageNumbers,
                QString* AMessage) {
  if (!APrinter.CanPrint()) return Refuse(AMessage, NoPrinter());
  // An empty job would still feed the printer (or write an empty file) and claim success.
  if (ACopies < 1)
    return Refuse(AMessage, QCoreApplication::translate("DiagramPrinting", "The number of copies must be at least 1"));
  SetupPrinterFor(ADiagram, APrinter);
  const QString title = PrintSettingsOf(ADiagram).Title;
  APrinter.SetTitle(title.isEmpty() ? QStringLiteral("Diagram") : title);
  // Counting pages measures what the diagram paints: done once for the whole job.
  const int pageCount = ADiagram.GetPageCount();
  const int pageCols = ADiagram.GetPageColCount();
  // Raises the conversion error before anything reaches the printer.
  const TPageList list(APageNumbers, pageCount);
  // Holds the selected page numbers; printing follows this vector's order.
  const std::vector<int> pages = list.Pages(pageCount);
  if (pages.empty())
    return Refuse(AMessage, pageCount == 1
                                ? QCoreApplication::translate("DiagramPrinting",
                                                              "The pages \"%1\" select no page of the 1 page this "
                                                              "diagram has")
                                      .arg(APageNumbers)
                                : QCoreApplication::translate("DiagramPrinting",
                                                              "The pages \"%1\" select no page of the %2 pages this "
                                                              "diagram has")
                                      .arg(APageNumbers)
                                      .arg(pageCount));

  // The substitute Direct2D engine does not draw onto printers; GDI+ does while it prints.
  const TDgrGraphicLib engine = ADiagram.GetGraphicLib();
  // The engine is switched only when Direct2D is both chosen and supported.
  const bool switchEngine = engine == dglDirect2D && IsDirect2DSupported();
  if (switchEngine) ADiagram.SetGraphicLib(dglGDIPlus);
  // Restores the engine on every exit from here on, including an exception thrown while painting.
  TScopeExit restoreEngine([&] {
    if (switchEngine) ADiagram.SetGraphicLib(engine);
  });

  ADiagram.SetPreviewZoom(1.0);
  const TSquare printable = ADiagram.GetPageSettings()->PrintableRect();
  // Rounds the printable rectangle to whole device pixels for the painter's clip.
  const TRect clip{Round(printable.Left), Round(printable.Top), Round(printable.Right), Round(printable.Bottom)};
  APrinter.BeginDoc();
  bool finished = false;
  // If painting throws, the document is aborted instead of being left open. The normal path sets
  // finished first, so it does not abort.
  TScopeExit abort([&] {
    if (!finished) APrinter.AbortDoc();
  });
  {
    const TPassState state(ADiagram);
    // Computed in 64 bits, so a large product such as 100000 copies times 30000 pages cannot
    // overflow an int.
    const qint64 total = qint64{ACopies} * static_cast<qint64>(pages.size());
    qint64 done = 0;
    // Progress is reported as 0 of total before the first page, then once after each page.
    CheckProgress(done, total);
    for (int copy = 0; copy < ACopies; ++copy) {
      for (int j : pages) {
        APrinter.SetPageNumber(j);
        APrinter.NewPage();
        TCanvas* canvas = APrinter.GetCanvas();
        // A page without a canvas or painter is still ended and counted, so progress still reaches
        // total.
        if (canvas && canvas->GetPainter()) {
          QPainter& painter = *canvas->GetPainter();
          painter.save();
          // IntersectClip narrows any clip the printer already set instead of replacing it.
          painter.setClipRect(clip.Left, clip.Top, clip.Right - clip.Left, clip.Bottom - clip.Top, Qt::IntersectClip);
          // Created after save(), so restore() pairs with it even when PaintAs throws.
          TScopeExit restorePainter([&] { painter.restore(); });
          const TDot origin =
              PageOrigin(j, pageCols, printable.Right - printable.Left, printable.Bottom - printable.Top);
          // The offset adds the printable rectangle's left and top to the page origin, so a page
          // starts at the edge of its printable area.
          ADiagram.PaintAs(*canvas, psPrint, TDot{origin.X + printable.Left, origin.Y + printable.Top});
        }
        APrinter.EndPage();
        CheckProgress(++done, total);
      }
    }
  }
  // The inner block has ended by this point, so the zoom has already been restored before the
  // document ends.
  finished = true;
  APrinter.EndDoc();
  return true;
}

// Always returns true. Only a preview is scaled: for example, AWidth 400 on paper 800 pixels wide
// gives ax 0.5.
bool PrintToCanvas(TdvDiagram& ADiagram, TCanvas& ACanvas, int APageNo, int ALeft, int ATop, int AWidth, int AHeight,
                   bool AsPreview) {
  const TPassState state(ADiagram);
  const TDiagramPageSettings& ps = *ADiagram.GetPageSettings();
  const TPoint paper = ps.PaperSizePixels();
  double ax = 1.0, ay = 1.0;
  // Zero paper sizes keep the scale at 1.0 rather than dividing by zero.
  if (AsPreview && paper.X > 0 && paper.Y > 0) {
    ax = double(AWidth) / paper.X;
    ay = double(AHeight) / paper.Y;
  }
  ADiagram.SetAdjustRatio(ax, ay);
  QPainter* painter = ACanvas.GetPainter();
  if (painter) {
    painter->save();
    painter->setClipRect(ALeft, ATop, AWidth, AHeight, Qt::IntersectClip);
  }
  TScopeExit restorePainter([&] {
    if (painter) painter->restore();
  });
  // The caller's rectangle is the page's origin: the printable margins are not added.
  const TDot origin = OriginOfPage(ADiagram, APageNo, ps.PrintableRect());
  ADiagram.PaintAs(ACanvas, AsPreview ? psPreview : psPrint,
                   TDot{origin.X + (ax != 0 ? ALeft / ax : ALeft), origin.Y + (ay != 0 ? ATop / ay : ATop)});
  return true;
}

// Renders only APart of a page scaled to AWidth by AHeight. A zero size means the paper size, and
// the image is only as big as the part that lies within the page.
QImage RenderPreviewPart(TdvDiagram& ADiagram, int APageIdx, int AWidth, int AHeight, const QRect& APart) {
  const TDiagramPageSettings& ps = *ADiagram.GetPageSettings();
  const TSquare printable = ps.PrintableRect();
  const TPoint paper = ps.PaperSizePixels();
  if (paper.X <= 0 || paper.Y <= 0) return QImage();
  if (AWidth == 0) AWidth = paper.X;
  if (AHeight == 0) AHeight = paper.Y;
  const QRect part = APart.intersected(QRect(0, 0, AWidth, AHeight));
  if (part.isEmpty()) return QImage();
  QImage image(part.size(), QImage::Format_ARGB32_Premultiplied);
  // The new image's pixels are unset, so it is filled with white first.
  image.fill(Qt::white);

  const TPassState state(ADiagram);
  const double ax = double(AWidth) / paper.X, ay = double(AHeight) / paper.Y;
  ADiagram.SetAdjustRatio(ax, ay);
  QPainter painter(&image);
  // The translation puts the part's top-left corner at the image's origin, while the painting
  // still uses full-page coordinates.
  painter.translate(-part.left(), -part.top());
  painter.setClipRect(part);
  TCanvas canvas(&painter);
  const TDot origin = OriginOfPage(ADiagram, APageIdx, printable);
  ADiagram.PaintAs(canvas, psPreview, TDot{origin.X + printable.Left, origin.Y + printable.Top});

  // Whatever reached into the margins is covered: the page shows what the printer prints.
  const int l = Round(printable.Left * ax), t = Round(printable.Top * ay);
  const int r = Round(printable.Right * ax), b = Round(printable.Bottom * ay);
  // The margin fills must not be held to the part's clip. They pass through the same translation,
  // so anything outside the image is dropped.
  painter.setClipping(false);
  const QColor white(Qt::white);
  painter.fillRect(QRect(QPoint(0, 0), QPoint(l, AHeight)), white);
  painter.fillRect(QRect(QPoint(0, 0), QPoint(AWidth, t - 1)), white);
  painter.fillRect(QRect(QPoint(r, 0), QPoint(AWidth - 1, AHeight - 1)), white);
  painter.fillRect(QRect(QPoint(0, b), QPoint(AWidth - 1, AHeight - 1)), white);
  return image;
}

// Returns nullptr when the paper has no size. Otherwise the caller owns the bitmap, and TOwned
// frees it if SetImage throws.
TBitmap* BuildPreviewBitmap(TdvDiagram& ADiagram, int APageIdx, int AWidth, int AHeight) {
  const TPoint paper = ADiagram.GetPageSettings()->PaperSizePixels();
  if (paper.X <= 0 || paper.Y <= 0) return nullptr;
  if (AWidth == 0) AWidth = paper.X;
  if (AHeight == 0) AHeight = paper.Y;
  // The part is the whole page.
  const QImage image = RenderPreviewPart(ADiagram, APageIdx, AWidth, AHeight, QRect(0, 0, AWidth, AHeight));
  TOwned<TBitmap> bitmap(Create<TBitmap>());
  bitmap->SetImage(image);
  return bitmap.release();
}

}  // namespace tarnwick
