#pragma once
// IEditorQuestions: everything the editor asks the user (a Yes/No question, a file to open
// or save, a picture) and the errors it shows. The editor never opens a dialog itself, so
// a test can script the answers and an embedding program can put its own dialogs in.
// An implementation needs only the pure functions; the others fall back on them.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "layout/LayoutOptions.h"

class QWidget;

namespace tarnwick {

enum class TAnswer { Yes, No, Cancel };

class IEditorQuestions {
 public:
  virtual ~IEditorQuestions() = default;
  // An information box with Yes and No, plus Cancel when AWithCancel.
  virtual TAnswer Ask(const QString& AText, bool AWithCancel) = 0;
  // Unsaved changes are at stake: Save (answered as Yes), Discard (No) or Cancel, with
  // Enter saving.
  virtual TAnswer AskToSave(const QString& AText) { return Ask(AText, true); }
  // An offer whose refusal throws work away (restoring what a crash left): Yes or No, with
  // Enter taking it.
  virtual TAnswer Offer(const QString& AText) { return Ask(AText, false); }
  // The document to open, or nothing when the user cancelled.
  virtual std::optional<QString> ChooseOpenFile() = 0;
  // The file to save into, starting from AInitial; ".dgr" is appended to a name without
  // an extension.
  virtual std::optional<QString> ChooseSaveFile(const QString& AInitial) = 0;
  virtual std::optional<QString> ChoosePictureFile() = 0;
  // The CSV table to refresh the diagram from; nothing when the user cancelled (or the
  // program offers no such dialog).
  virtual std::optional<QString> ChooseDataFile() { return std::nullopt; }
  // The image to export into, starting from AInitial; the extension picks the format.
  virtual std::optional<QString> ChooseExportFile(const QString& AInitial) = 0;
  // Whether the export last chosen carries the diagram (a PNG, SVG or PDF then opens as
  // the diagram again); on unless the user turned it off.
  virtual bool ExportIncludesDiagram() const { return true; }
  // How to lay the diagram out, starting from AInitial; nothing when the user cancelled.
  virtual std::optional<TLayoutOptions> ChooseLayout(const TLayoutOptions& AInitial) = 0;
  virtual void ShowError(const QString& AMessage) = 0;
  // An error told in the user's words, with the technical detail kept in an expandable
  // part.
  virtual void ShowFailure(const QString& AMessage, const QString& ADetail) {
    ShowError(ADetail.isEmpty() ? AMessage : AMessage + QStringLiteral("\n\n") + ADetail);
  }
  // Which page of AFileName (a file of another editor) to open, from APages' names; its
  // index, or nothing when the user cancelled. The first page unless overridden.
  virtual std::optional<int> ChoosePage(const QString& AFileName, const QStringList& APages) {
    (void)AFileName;
    (void)APages;
    return 0;
  }
  // Something the user should know that went only partly well, with the particulars in an
  // expandable part. Shown as an error unless overridden, so it is never lost.
  virtual void ShowNotes(const QString& AMessage, const QString& ADetail) { ShowFailure(AMessage, ADetail); }
  // Asks for DOT or Mermaid text until AImport takes it (returns no problem) or the user
  // gives up. AImport returns what is wrong with a text that does not read.
  virtual void ImportFromText(const std::function<QString(const QString& AText)>& AImport) { (void)AImport; }
};

// The Qt dialogs, parented to a window.
class TQtEditorQuestions : public IEditorQuestions {
 public:
  explicit TQtEditorQuestions(QWidget* AParent) : FParent(AParent) {}
  TAnswer Ask(const QString& AText, bool AWithCancel) override;
  TAnswer AskToSave(const QString& AText) override;
  TAnswer Offer(const QString& AText) override;
  std::optional<QString> ChooseOpenFile() override;
  std::optional<QString> ChooseSaveFile(const QString& AInitial) override;
  std::optional<QString> ChoosePictureFile() override;
  std::optional<QString> ChooseDataFile() override;
  std::optional<QString> ChooseExportFile(const QString& AInitial) override;
  bool ExportIncludesDiagram() const override { return FIncludeDiagram; }
  std::optional<TLayoutOptions> ChooseLayout(const TLayoutOptions& AInitial) override;
  void ShowError(const QString& AMessage) override;
  void ShowFailure(const QString& AMessage, const QString& ADetail) override;
  // ImportQuestions.cpp
  std::optional<int> ChoosePage(const QString& AFileName, const QStringList& APages) override;
  void ShowNotes(const QString& AMessage, const QString& ADetail) override;
  // TextImportCommands.cpp
  void ImportFromText(const std::function<QString(const QString& AText)>& AImport) override;

 private:
  QWidget* FParent;
  bool FIncludeDiagram = true;
};

// A saved document's name: ".dgr" appended when the name has no extension.
QString WithDiagramExtension(const QString& AFileName);
// The open dialog's filters (ImportQuestions.cpp): every readable kind of file together,
// then the program's own documents, each format that can be imported, and all files.
QString OpenFileFilter();
// The file dialogs' last filter, in the user's language.
QString AllFilesFilter();

}  // namespace tarnwick
