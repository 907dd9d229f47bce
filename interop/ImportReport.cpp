#include <QCoreApplication>
#include <algorithm>

#include "interop/ImportModel.h"

namespace tarnwick::interop {

namespace {

// The kinds are noted in English (callers count them by those words) and put into
// the user's language only when a line is written; without a translator installed, as in the
// command-line tool, the English stays.
QString CountedKind(int ACount, const QString& AOne, const QString& AMany) {
  const QString& kind = ACount == 1 ? AOne : AMany;
  return QStringLiteral("%1 %2").arg(ACount).arg(
      QCoreApplication::translate("TImportReport", kind.toUtf8().constData()));
}

}  // namespace

void TImportReport::Note(const QString& AOne, const QString& AMany, const QString& ADetail) {
  auto it = std::find_if(FEntries.begin(), FEntries.end(), [&](const TEntry& e) { return e.Many == AMany; });
  if (it == FEntries.end()) {
    FEntries.push_back({AOne, AMany, 0, {}});
    it = FEntries.end() - 1;
  }
  ++it->Count;
  // A long list of names helps nobody; the count still says how many there were.
  constexpr int kMaxDetails = 20;
  if (!ADetail.isEmpty() && !it->Details.contains(ADetail) && it->Details.size() < kMaxDetails)
    it->Details.append(ADetail);
}

QStringList TImportReport::Lines() const {
  QStringList lines;
  for (const TEntry& e : FEntries) {
    QString line = CountedKind(e.Count, e.One, e.Many);
    if (!e.Details.isEmpty()) line += QStringLiteral(" (%1)").arg(e.Details.join(QStringLiteral(", ")));
    lines.append(line);
  }
  return lines;
}

QStringList TImportReport::Summary() const {
  QStringList lines;
  for (const TEntry& e : FEntries) lines.append(CountedKind(e.Count, e.One, e.Many));
  return lines;
}

int TImportReport::Count(const QString& AMany) const {
  for (const TEntry& e : FEntries)
    if (e.Many == AMany) return e.Count;
  return 0;
}

}  // namespace tarnwick::interop
