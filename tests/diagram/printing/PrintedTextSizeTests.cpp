// Printed text has the size the document gives it, whatever the printer's resolution: the
// words a PDF reader finds on the printed pages are as large as in the PDF export of the
// same drawing (both map a diagram unit to 3/4 point at 100 %). Printed through printers of
// 300 and 600 pixels per inch the way a job to the machine's printer goes, and through the
// "PDF file" printer, with the legacy canvas and with a paint engine.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

#include "blocks/BlockSets.h"
#include "diagram/printing/PageSettings.h"
#include "graphics/DgrTypes.h"
#include "tests/diagram/printing/PrintFixture.h"
#include "tests/diagram/printing/QPrinterPdfBackend.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

struct TWordBox {
  double Width = 0;
  double Height = 0;
};

// Every word of every page with its box, as poppler's pdftotext sees it.
std::multimap<QString, TWordBox> WordsOf(const QString& APdf) {
  std::multimap<QString, TWordBox> words;
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), APdf, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return words;
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression re(QStringLiteral(
      R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)" xMax="([-\d.]+)" yMax="([-\d.]+)">([^<]*)</word>)re"));
  for (auto it = re.globalMatch(html); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    words.emplace(m.captured(5), TWordBox{m.captured(3).toDouble() - m.captured(1).toDouble(),
                                          m.captured(4).toDouble() - m.captured(2).toDouble()});
  }
  return words;
}

struct TPrintCase {
  const char* Printer;
  TDgrGraphicLib Engine;
};

std::string CaseName(const ::testing::TestParamInfo<TPrintCase>& AInfo) {
  QString name = QString::fromLatin1(AInfo.param.Printer) + (AInfo.param.Engine == dglGDI ? "Canvas" : "Engine");
  name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
  return name.toStdString();
}

struct PrintedTextSize : ::testing::TestWithParam<TPrintCase>, TPrintFixture {
  PrintedTextSize() : TPrintFixture(false) {
    RegisterBlockSets();
    auto backend = std::make_unique<TQPrinterPdfBackend>();
    backend->Queues = {{"PDF 300 dpi", 300, Dir.filePath("queue300.pdf")},
                       {"PDF 600 dpi", 600, Dir.filePath("queue600.pdf")}};
    Queues = backend.get();
    SetPrinterBackend(std::move(backend));
    Diagram->LoadFromFile(TARNWICK_SAMPLE_DIR "/flowchart.dgr");
  }

  // Prints the whole diagram on the named printer; the file it wrote.
  QString PrintOn(const QString& APrinter) {
    Select(APrinter);
    TDiagramPrinter* printer = DPrinter();
    if (!printer || printer->GetDeviceName() != APrinter) return QString();
    QString file;
    if (auto* pdf = dynamic_cast<TDiagramPdfPrinter*>(printer)) {
      file = Dir.filePath("pdf-file-printer.pdf");
      pdf->SetFileName(file);
    } else {
      for (const auto& q : Queues->Queues)
        if (q.Name == APrinter) file = q.FileName;
    }
    QString message;
    if (!Print(*Diagram, false, &message)) {
      ADD_FAILURE() << message.toStdString();
      return QString();
    }
    return file;
  }

  QTemporaryDir Dir;
  TQPrinterPdfBackend* Queues = nullptr;
};

}  // namespace

TEST_P(PrintedTextSize, WordsAreAsLargeAsInTheExport) {
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is missing";
  Diagram->SetGraphicLib(GetParam().Engine);
  const QString exported = Dir.filePath("export.pdf");
  Diagram->ExportToFile(exported, efPDF, esStandard);
  const std::multimap<QString, TWordBox> expected = WordsOf(exported);
  ASSERT_GE(expected.size(), 10u) << "the sample's labels are in the export";

  const QString printed = PrintOn(QString::fromLatin1(GetParam().Printer));
  ASSERT_FALSE(printed.isEmpty());
  const std::multimap<QString, TWordBox> words = WordsOf(printed);

  // Text far too large wraps letter by letter: the printed words would not be the export's.
  int found = 0;
  for (auto it = expected.begin(); it != expected.end(); it = expected.upper_bound(it->first)) {
    const auto printedWord = words.find(it->first);
    if (printedWord == words.end()) {
      ADD_FAILURE() << "\"" << it->first.toStdString() << "\" is not on the printed pages";
      continue;
    }
    ++found;
    const TWordBox& e = it->second;
    const TWordBox& w = printedWord->second;
    EXPECT_NEAR(w.Height / e.Height, 1.0, 0.04)
        << it->first.toStdString() << ": printed " << w.Height << " pt high, exported " << e.Height;
    EXPECT_NEAR(w.Width / e.Width, 1.0, 0.10)
        << it->first.toStdString() << ": printed " << w.Width << " pt wide, exported " << e.Width;
  }
  EXPECT_GE(found, 10);
}

INSTANTIATE_TEST_SUITE_P(Printers, PrintedTextSize,
                         ::testing::Values(TPrintCase{"PDF 300 dpi", dglGDI}, TPrintCase{"PDF 300 dpi", dglGDIPlus},
                                           TPrintCase{"PDF 600 dpi", dglGDI}, TPrintCase{"PDF 600 dpi", dglGDIPlus},
                                           TPrintCase{"PDF file", dglGDI}, TPrintCase{"PDF file", dglGDIPlus}),
                         CaseName);
