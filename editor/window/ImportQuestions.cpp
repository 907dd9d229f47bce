// The questions an import puts: which page of a file with several, and what did not carry
// over. The open dialog's filters come from the registry of formats, so a format added
// there is offered here without a change.
#include <QCoreApplication>
#include <QInputDialog>
#include <QMessageBox>

#include "diagram/persistence/DocumentImage.h"
#include "editor/window/EditorQuestions.h"
#include "interop/Formats.h"

namespace tarnwick {

namespace {

QString Patterns(const QStringList& AExtensions) {
  QStringList patterns;
  for (const QString& ext : AExtensions) patterns << QStringLiteral("*.") + ext;
  return patterns.join(QLatin1Char(' '));
}

}  // namespace

QString OpenFileFilter() {
  QStringList all{QStringLiteral("dgr")};
  QStringList filters{QCoreApplication::translate("EditorQuestions", "Tarnwick diagrams (*.dgr)")};
  for (const interop::TFileFormat& format : interop::ImportFormats()) {
    all << format.Extensions;
    filters << QStringLiteral("%1 (%2)").arg(QLatin1String(format.Name), Patterns(format.Extensions));
  }
  // Exported images open as the diagram they carry.
  all << DocumentImageExtensions();
  filters << QCoreApplication::translate("EditorQuestions", "Images with a diagram (%1)")
                 .arg(Patterns(DocumentImageExtensions()));
  filters.prepend(QCoreApplication::translate("EditorQuestions", "All diagrams (%1)").arg(Patterns(all)));
  filters << AllFilesFilter();
  return filters.join(QStringLiteral(";;"));
}

std::optional<int> TQtEditorQuestions::ChoosePage(const QString& AFileName, const QStringList& APages) {
  // Pages without a name, or with another page's name, are told apart by their number.
  QStringList rows;
  for (int i = 0; i < APages.size(); ++i) {
    const QString name = APages[i].trimmed();
    if (name.isEmpty())
      rows << QCoreApplication::translate("EditorQuestions", "Page %1").arg(i + 1);
    else if (APages.count(APages[i]) > 1)
      rows << QCoreApplication::translate("EditorQuestions", "%1 (page %2)").arg(name).arg(i + 1);
    else
      rows << name;
  }
  bool ok = false;
  const QString chosen = QInputDialog::getItem(
      FParent, QCoreApplication::translate("EditorQuestions", "Open page"),
      QCoreApplication::translate("EditorQuestions", "‘%1’ has %2 pages. Which one do you want to open?")
          .arg(AFileName)
          .arg(rows.size()),
      rows, 0, false, &ok);
  if (!ok) return std::nullopt;
  const int index = rows.indexOf(chosen);
  return index < 0 ? std::nullopt : std::optional<int>(index);
}

void TQtEditorQuestions::ShowNotes(const QString& AMessage, const QString& ADetail) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Tarnwick"), AMessage, QMessageBox::Ok, FParent);
  box.setDetailedText(ADetail);
  box.exec();
}

}  // namespace tarnwick
