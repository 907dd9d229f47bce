#pragma once
// The draw.io reader: any container (.drawio, .xml, .drawio.svg, .drawio.png), plain or
// compressed pages, one page at a time.
#include "interop/Formats.h"

namespace tarnwick::interop::drawio {

class TDrawioReader : public TDocumentReader {
 public:
  int Confidence(const QByteArray& AData, const QString& AFileName) const override;
  TImportDocument Read(const QByteArray& AData, const TImportOptions& AOptions, TImportReport& AReport) const override;
  QStringList PageNames(const QByteArray& AData) const override;
};

}  // namespace tarnwick::interop::drawio
