#pragma once
// The Dia reader: .dia files, gzip-compressed (as Dia saves them) or plain XML.
#include "interop/Formats.h"

namespace tarnwick::interop::dia {

class TDiaReader : public TDocumentReader {
 public:
  int Confidence(const QByteArray& AData, const QString& AFileName) const override;
  TImportDocument Read(const QByteArray& AData, const TImportOptions& AOptions, TImportReport& AReport) const override;
};

}  // namespace tarnwick::interop::dia
