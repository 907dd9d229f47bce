#include "interop/visio/VisioReader.h"

#include <librevenge-stream/librevenge-stream.h>
#include <libvisio/libvisio.h>

#include <exception>

#include "interop/visio/VisioMapper.h"
#include "interop/visio/VisioPainter.h"

namespace tarnwick::interop::visio {

namespace {

const char* ExtensionOf(TVisioContainer AKind) {
  switch (AKind) {
    case vcVsdx:
      return ".vsdx";
    case vcVdx:
      return ".vdx";
    default:
      return ".vsd";
  }
}

void CheckSize(const QByteArray& AData) {
  if (AData.size() > kMaxImportFileBytes)
    throw EImportError(QStringLiteral("the file is larger than %1 MB").arg(kMaxImportFileBytes >> 20));
}

// The container the bytes are. Bytes that are none, given as a package or XML file, are
// read as one all the same, so that the message says what is wrong with them.
TVisioContainer KindOf(const QByteArray& AData, TVisioContainer AExpected) {
  CheckSize(AData);
  const TVisioContainer kind = SniffVisio(AData);
  if (kind != vcNone) return kind;
  if (AExpected != vcVsd) (void)ReadVisioStructure(AData);
  throw EImportError(QStringLiteral("it is not a Visio drawing"));
}

// The file's structure where it has one to read, and the check that a package does not
// inflate past what a reader takes: the rendering library inflates every part it reads
// without a bound, so a package is only handed to it once this has passed.
std::vector<TVisioPageStructure> StructureOf(const QByteArray& AData, TVisioContainer AKind) {
  if (AKind != vcVsdx && AKind != vcVdx) return {};
  return ReadVisioStructure(AData);
}

// Draws the file through the rendering library on a copy of its bytes; APage -1 only
// names the pages. Every failure of the library, thrown or returned, ends here.
TVisioPainter Draw(const QByteArray& AData, int APage) {
  TVisioPainter painter(APage);
  bool parsed = false;
  try {
    librevenge::RVNGStringStream stream(reinterpret_cast<const unsigned char*>(AData.constData()),
                                        unsigned(AData.size()));
    if (!libvisio::VisioDocument::isSupported(&stream))
      throw EImportError(QStringLiteral(
          "the drawing library does not take it as a Visio drawing (damaged, encrypted, or of a version it "
          "does not know)"));
    stream.seek(0, librevenge::RVNG_SEEK_SET);
    parsed = libvisio::VisioDocument::parse(&stream, &painter);
  } catch (const EImportError&) {
    throw;
  } catch (const std::exception& e) {
    throw EImportError(
        QStringLiteral("the drawing library failed on it: %1").arg(QString::fromUtf8(e.what()).left(200)));
  } catch (...) {
    throw EImportError(QStringLiteral("the drawing library failed on it"));
  }
  if (painter.Overflow)
    throw EImportError(QStringLiteral("the page draws more than a reader takes (millions of paths and texts)"));
  if (!parsed) throw EImportError(QStringLiteral("the drawing library could not read it; the file is damaged"));
  if (painter.PageNames.isEmpty()) throw EImportError(QStringLiteral("the drawing has no pages"));
  return painter;
}

// The structure of the drawn page ANumber: pages are matched by name, the n-th drawn
// page of a name with the n-th listed page of that name (the library draws background
// pages after the others, where the file may list them anywhere).
const TVisioPageStructure* StructureFor(const std::vector<TVisioPageStructure>& APages, const QStringList& ANames,
                                        int ANumber) {
  const QString& name = ANames[ANumber];
  int nth = 0;
  for (int i = 0; i < ANumber; ++i)
    if (ANames[i] == name) ++nth;
  for (const TVisioPageStructure& p : APages)
    if (p.Name == name && nth-- == 0) return &p;
  // A page the library names otherwise (one without a name of its own): by its place,
  // where both list as many pages.
  return APages.size() == size_t(ANames.size()) ? &APages[size_t(ANumber)] : nullptr;
}

}  // namespace

int TVisioReader::Confidence(const QByteArray& AData, const QString& AFileName) const {
  if (SniffVisio(AData) != FKind) return 0;
  // Other programs keep their documents in the same kind of container; the library
  // knows a Visio one by what is inside.
  if (FKind == vcVsd) {
    try {
      librevenge::RVNGStringStream stream(reinterpret_cast<const unsigned char*>(AData.constData()),
                                          unsigned(std::min<qsizetype>(AData.size(), kMaxImportFileBytes)));
      if (!libvisio::VisioDocument::isSupported(&stream)) return 0;
    } catch (...) {
      return 0;
    }
  }
  return 90 + (AFileName.endsWith(QLatin1String(ExtensionOf(FKind)), Qt::CaseInsensitive) ? 1 : 0);
}

TImportDocument TVisioReader::Read(const QByteArray& AData, const TImportOptions& AOptions,
                                   TImportReport& AReport) const {
  const TVisioContainer kind = KindOf(AData, FKind);
  const std::vector<TVisioPageStructure> structure = StructureOf(AData, kind);
  const TVisioPainter painter = Draw(AData, AOptions.Page);
  if (AOptions.Page < 0 || AOptions.Page >= painter.PageNames.size() || !painter.Page)
    throw EImportError(
        QStringLiteral("there is no page %1; the drawing has %2").arg(AOptions.Page + 1).arg(painter.PageNames.size()));
  AReport.PageNames = painter.PageNames;
  AReport.Page = AOptions.Page;
  const TVisioPageStructure* page = kind == vcVsd ? nullptr : StructureFor(structure, painter.PageNames, AOptions.Page);
  if (kind != vcVsd && !page)
    AReport.Note(
        QT_TRANSLATE_NOOP("TImportReport", "page whose masters and glue could not be found drawn as shapes only"),
        QT_TRANSLATE_NOOP("TImportReport", "pages whose masters and glue could not be found drawn as shapes only"));
  return MapVisioPage(*painter.Page, page, AReport);
}

QStringList TVisioReader::PageNames(const QByteArray& AData) const {
  const TVisioContainer kind = KindOf(AData, FKind);
  (void)StructureOf(AData, kind);
  return Draw(AData, -1).PageNames;
}

}  // namespace tarnwick::interop::visio
