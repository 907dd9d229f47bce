/*
 * The Qt side of the editor's questions: message boxes whose buttons are mapped onto TAnswer, and
 * Qt's own file dialogs for opening, saving, pictures, CSV tables and exports, plus the layout
 * options dialog. Each chooser returns std::nullopt when the dialog is cancelled or selects
 * nothing; otherwise it returns the first selected path. Save names get .dgr when they have no
 * suffix, from the dialog's default suffix and again from WithDiagramExtension. The export chooser
 * keeps the include-diagram choice in FIncludeDiagram between calls, so the next export of the
 * session starts from it.
 */
#include "editor/window/EditorQuestions.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include "editor/layout/LayoutDialog.h"
#include "editor/window/ExportFileDialog.h"
#include "editor/window/FileDialogFit.h"
#include "interop/Formats.h"

namespace tarnwick {

namespace {

// Qt separates filter entries with ";;", so the save dialog offers two filters, with the diagram
// filter listed first.
QString DiagramFilter() {
  return QCoreApplication::translate("EditorQuestions", "Diagram files (*.dgr)") + QStringLiteral(";;") +
         AllFilesFilter();
}

// Qt's own dialogs rather than the desktop's: they behave the same everywhere, keep the
// title, and the end-to-end tests can find them by it.
std::optional<QString> RunFileDialog(QWidget* AParent, QFileDialog::AcceptMode AMode, const QString& AInitial) {
  // Only the open dialog takes OpenFileFilter's list; the save dialog offers diagrams and all
  // files.
  QFileDialog dialog(AParent, QCoreApplication::translate("EditorQuestions", "Select diagram file"), AInitial,
                     AMode == QFileDialog::AcceptOpen ? OpenFileFilter() : DiagramFilter());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(AMode);
  // ExistingFile keeps an open from returning a name that is not on disk, while AnyFile lets a
  // save name a new file.
  dialog.setFileMode(AMode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  // The "All files" filter would otherwise keep a typed name without its extension.
  if (AMode == QFileDialog::AcceptSave) dialog.setDefaultSuffix(QStringLiteral("dgr"));
  // The initial name goes into the name box, so SaveDiagramAs's proposal, such as "plan.dgr", is
  // ready to accept.
  if (!AInitial.isEmpty()) dialog.selectFile(AInitial);
  FitFileDialog(dialog);
  // Callers take nullopt as "nothing chosen" and change nothing.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

// The pictures, then the other editors' formats a document can be written in.
QString ExportFilter() {
  // QT_TRANSLATE_NOOP only marks these texts for extraction; the translate call in the loop below
  // turns them into the user's language at run time.
  static const char* const pictures[] = {QT_TRANSLATE_NOOP("EditorQuestions", "PNG image (*.png)"),
                                         QT_TRANSLATE_NOOP("EditorQuestions", "SVG drawing (*.svg)"),
                                         QT_TRANSLATE_NOOP("EditorQuestions", "PDF document (*.pdf)"),
                                         QT_TRANSLATE_NOOP("EditorQuestions", "Enhanced metafile (*.emf)"),
                                         QT_TRANSLATE_NOOP("EditorQuestions", "Windows metafile (*.wmf)"),
                                         QT_TRANSLATE_NOOP("EditorQuestions", "Bitmap (*.bmp)")};
  QStringList filters;
  for (const char* picture : pictures) filters << QCoreApplication::translate("EditorQuestions", picture);
  for (const interop::TExportFormat& f : interop::ExportFormats())
    filters << QStringLiteral("%1 (*.%2)").arg(QLatin1String(f.Name), f.Extensions.constFirst());
  return filters.join(QStringLiteral(";;"));
}

}  // namespace

QString AllFilesFilter() { return QCoreApplication::translate("EditorQuestions", "All files (*)"); }

QString WithDiagramExtension(const QString& AFileName) {
  // A name with any suffix is kept as typed, so "plan.v2" stays as it is, "plan" becomes
  // "plan.dgr", and an empty name stays empty.
  if (AFileName.isEmpty() || !QFileInfo(AFileName).suffix().isEmpty()) return AFileName;
  return AFileName + QStringLiteral(".dgr");
}

TAnswer TQtEditorQuestions::Ask(const QString& AText, bool AWithCancel) {
  QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
  if (AWithCancel) buttons |= QMessageBox::Cancel;
  // The default button is Cancel when Cancel is offered and No otherwise, so Enter never answers
  // Yes.
  const auto answer = QMessageBox::information(FParent, QStringLiteral("Tarnwick"), AText, buttons,
                                               AWithCancel ? QMessageBox::Cancel : QMessageBox::No);
  if (answer == QMessageBox::Yes) return TAnswer::Yes;
  // Any result other than Yes or No, such as Cancel, counts as Cancel.
  return answer == QMessageBox::No ? TAnswer::No : TAnswer::Cancel;
}

TAnswer TQtEditorQuestions::AskToSave(const QString& AText) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Tarnwick"), AText,
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, FParent);
  // Enter keeps the work; Escape changes nothing.
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Save:
      return TAnswer::Yes;
    case QMessageBox::Discard:
      return TAnswer::No;
    // Any other way of leaving the box counts as Cancel, which keeps the document and its changes.
    default:
      return TAnswer::Cancel;
  }
}

TAnswer TQtEditorQuestions::Offer(const QString& AText) {
  // Enter takes the offer: declining is the answer that loses something.
  const auto answer = QMessageBox::question(FParent, QStringLiteral("Tarnwick"), AText,
                                            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  return answer == QMessageBox::Yes ? TAnswer::Yes : TAnswer::No;
}

std::optional<QString> TQtEditorQuestions::ChooseOpenFile() {
  return RunFileDialog(FParent, QFileDialog::AcceptOpen, QString());
}

std::optional<QString> TQtEditorQuestions::ChooseSaveFile(const QString& AInitial) {
  std::optional<QString> name = RunFileDialog(FParent, QFileDialog::AcceptSave, AInitial);
  // Any name the dialog returns without a suffix still gets .dgr here.
  if (name) *name = WithDiagramExtension(*name);
  return name;
}

std::optional<QString> TQtEditorQuestions::ChoosePictureFile() {
  // One pattern for each format Qt's image reader supports in this build: "png" gives "*.png".
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats())
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  QFileDialog dialog(
      FParent, QCoreApplication::translate("EditorQuestions", "Select picture file"), QString(),
      QCoreApplication::translate("EditorQuestions", "Pictures (%1)").arg(patterns.join(QLatin1Char(' '))) +
          QStringLiteral(";;") + AllFilesFilter());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  FitFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<QString> TQtEditorQuestions::ChooseDataFile() {
  QFileDialog dialog(
      FParent, QCoreApplication::translate("EditorQuestions", "Refresh from data"), QString(),
      QCoreApplication::translate("EditorQuestions", "CSV tables (*.csv)") + QStringLiteral(";;") + AllFilesFilter());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  FitFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().constFirst();
}

std::optional<TLayoutOptions> TQtEditorQuestions::ChooseLayout(const TLayoutOptions& AInitial) {
  // The previous options fill the dialog; the caller stores what comes back.
  return TLayoutDialog::Ask(FParent, AInitial);
}

std::optional<QString> TQtEditorQuestions::ChooseExportFile(const QString& AInitial) {
  TExportFileDialog dialog(FParent, AInitial,
                           ExportFilter(),
                           FIncludeDiagram);
  // PNG is the default suffix until another type is chosen.
  dialog.setDefaultSuffix(QStringLiteral("png"));
  // Choosing a type gives the name its extension, and a name typed without one gets it.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& AFilter) {
    // Parsing "SVG drawing (*.svg)": text after "(*." is "svg)", cut at ')' gives "svg"; "All
    // files (*)" has no "(*." and changes nothing.
    const qsizetype star = AFilter.indexOf(QStringLiteral("(*."));
    if (star < 0) return;
    const QString suffix = AFilter.mid(star + 3).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0);
    dialog.setDefaultSuffix(suffix);
    const QFileInfo name(dialog.selectedFiles().value(0));
    // Only a name that already has a different suffix is rewritten: "plan.png" under the SVG
    // filter becomes "plan.svg"; a bare "plan" is left for the default suffix.
    if (!name.fileName().isEmpty() && !name.suffix().isEmpty() && name.suffix() != suffix)
      dialog.selectFile(name.completeBaseName() + QLatin1Char('.') + suffix);
  });
  dialog.selectFile(AInitial);
  FitFileDialog(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // Kept for the next export of the session.
  FIncludeDiagram = dialog.IncludeDiagram();
  return dialog.selectedFiles().constFirst();
}

void TQtEditorQuestions::ShowError(const QString& AMessage) {
  QMessageBox::critical(FParent, QStringLiteral("Tarnwick"), AMessage);
}

void TQtEditorQuestions::ShowFailure(const QString& AMessage, const QString& ADetail) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Tarnwick"), AMessage, QMessageBox::Ok, FParent);
  // The detail, such as the full path and the reader's message, sits behind the box's details
  // button instead of in the main text.
  box.setDetailedText(ADetail);
  box.exec();
}

}  // namespace tarnwick
