#include "interop/drawio/DrawioReader.h"

#include "interop/drawio/DrawioContainer.h"
#include "interop/drawio/DrawioMapper.h"
#include "interop/drawio/DrawioModel.h"

namespace tarnwick::interop::drawio {

int TDrawioReader::Confidence(const QByteArray& AData, const QString& AFileName) const {
  if (SniffDrawio(AData) == dcNone) return 0;
  const QString name = AFileName.toLower();
  const bool named = name.endsWith(QLatin1String(".drawio")) || name.endsWith(QLatin1String(".drawio.svg")) ||
                     name.endsWith(QLatin1String(".drawio.png")) || name.endsWith(QLatin1String(".xml"));
  return 90 + (named ? 1 : 0);
}

TImportDocument TDrawioReader::Read(const QByteArray& AData, const TImportOptions& AOptions,
                                    TImportReport& AReport) const {
  if (AData.size() > kMaxImportFileBytes)
    throw EImportError(QStringLiteral("the file is larger than %1 MB").arg(kMaxImportFileBytes >> 20));
  const TDrawioPage page = ReadDrawioPage(UnwrapDrawio(AData), AOptions.Page);
  AReport.PageNames = page.PageNames;
  AReport.Page = page.Page;
  return MapDrawioPage(page, AReport);
}

QStringList TDrawioReader::PageNames(const QByteArray& AData) const {
  if (AData.size() > kMaxImportFileBytes)
    throw EImportError(QStringLiteral("the file is larger than %1 MB").arg(kMaxImportFileBytes >> 20));
  return ReadDrawioPage(UnwrapDrawio(AData), kNamesOnly).PageNames;
}

}  // namespace tarnwick::interop::drawio
