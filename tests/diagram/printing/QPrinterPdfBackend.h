#pragma once
// Printers that go the way a job to a machine's printer goes (a QPrinter in high-resolution
// mode, drawing from the paper's corner) but write a PDF file instead of feeding a queue, so
// what a printer of a given resolution receives can be read back by a PDF reader.
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <memory>
#include <vector>

#include "diagram/printing/PrinterBackend.h"

namespace tarnwick::test {

class TQPrinterPdfBackend : public IPrinterBackend {
 public:
  struct TPdfQueue {
    QString Name;
    int Resolution = 300;
    QString FileName;  // where its next job writes
  };
  std::vector<TPdfQueue> Queues;

  std::vector<TPrinterEntry> ListPrinters() override {
    std::vector<TPrinterEntry> list;
    for (const TPdfQueue& q : Queues) list.push_back(TPrinterEntry{q.Name, QStringLiteral("file")});
    return list;
  }
  QString DefaultPrinterName() override { return Queues.empty() ? QString() : Queues.front().Name; }

  std::optional<TPrinterSettings> OpenPrinter(const QString& AName) override {
    const TPdfQueue* q = Find(AName);
    if (!q) return std::nullopt;
    TPrinterSettings s;
    s.Geometry = TPrinterGeometry{TPoint{q->Resolution, q->Resolution}, 210, 297, 0, 0, 0, 0};
    s.DefPaperId = 9;
    s.Papers = {{9, "A4", 210, 297}, {1, "Letter", 215.9, 279.4}};
    return s;
  }

  TPrinterGeometry ApplySetup(const QString& AName, const TPrinterSetup& ASetup) override {
    TPrinterGeometry g = OpenPrinter(AName)->Geometry;
    if (ASetup.PaperWidth > 0 && ASetup.PaperHeight > 0) {
      g.PaperWidth = ASetup.Landscape ? ASetup.PaperHeight : ASetup.PaperWidth;
      g.PaperHeight = ASetup.Landscape ? ASetup.PaperWidth : ASetup.PaperHeight;
    }
    return g;
  }

  class TJob : public IPrintJob {
   public:
    TJob(const TPdfQueue& AQueue, const TPrinterSetup& ASetup) : FPrinter(QPrinter::HighResolution) {
      FPrinter.setOutputFormat(QPrinter::PdfFormat);
      FPrinter.setOutputFileName(AQueue.FileName);
      FPrinter.setResolution(AQueue.Resolution);
      FPrinter.setFullPage(true);
      if (ASetup.PaperWidth > 0 && ASetup.PaperHeight > 0)
        FPrinter.setPageSize(QPageSize(QSizeF(ASetup.PaperWidth, ASetup.PaperHeight), QPageSize::Millimeter));
      FPrinter.setPageOrientation(ASetup.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
      FPainter.begin(&FPrinter);
    }
    bool NewPage(int) override { return FPages++ == 0 || FPrinter.newPage(); }
    void EndPage() override {}
    QPainter* Painter() override { return FPainter.isActive() ? &FPainter : nullptr; }
    bool Finish() override { return FPainter.end(); }
    void Abort() override {
      FPrinter.abort();
      if (FPainter.isActive()) FPainter.end();
    }

   private:
    QPrinter FPrinter;
    QPainter FPainter;
    int FPages = 0;
  };

  std::unique_ptr<IPrintJob> StartJob(const QString& AName, const TPrinterSetup& ASetup, const QString&) override {
    const TPdfQueue* q = Find(AName);
    if (!q) return nullptr;
    return std::make_unique<TJob>(*q, ASetup);
  }

 private:
  const TPdfQueue* Find(const QString& AName) const {
    for (const TPdfQueue& q : Queues)
      if (q.Name == AName) return &q;
    return nullptr;
  }
};

}  // namespace tarnwick::test
