// Text typed or pasted into the document: read by the DOT or Mermaid reader, laid out and
// added where the view shows, one undo step, the new drawing selected.
#include "editor/window/TextImportCommands.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>

#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramClipboard.h"
#include "editor/dialogs/TextImportDialog.h"
#include "editor/window/EditorActions.h"
#include "editor/window/EditorQuestions.h"
#include "interop/text/TextImport.h"
#include "platform/core/Exception.h"

namespace tarnwick {

namespace {

// Room between the view's corner (and its rulers) and the drawing added there.
constexpr double kMargin = 40;

// The clipboard's plain text when it holds no copied controls; empty otherwise.
QString ClipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* mime = clipboard ? clipboard->mimeData() : nullptr;
  if (!mime || mime->hasFormat(TDiagramClipboard::MimeType) || !mime->hasText()) return QString();
  return mime->text();
}

QString KindOf(const QString& AText) {
  const interop::TFileFormat* format = interop::text::DetectTextFormat(AText);
  return format ? QString::fromLatin1(format->Name) : QString();
}

}  // namespace

bool TdmDgrEditorActions::AddTextDiagram(const QString& AText, const QString& AUndoLabel, QString* AProblem) {
  if (!FDiagram) return false;
  FDiagram->CloseEditor(true);
  const TDot corner = FDiagram->CanvasToClient(TDot{0, 0});
  const TDot at{std::max(0.0, corner.X) + kMargin, std::max(0.0, corner.Y) + kMargin};
  interop::TImportReport report;
  try {
    report = interop::text::ImportText(*FDiagram, AText, at, AUndoLabel);
  } catch (const Exception& e) {
    *AProblem = e.Message();
    return false;
  }
  if (!report.IsEmpty())
    Questions().ShowNotes(QCoreApplication::translate("TdmDgrEditorActions",
                                                      "The %1 text was added, but not everything could be carried "
                                                      "over exactly: %2.")
                              .arg(report.FormatName, report.Summary().join(QStringLiteral(", "))),
                          report.Lines().join(QLatin1Char('\n')));
  return true;
}

void TdmDgrEditorActions::ImportFromText(const QString& AUndoLabel) {
  if (!FDiagram) return;
  Questions().ImportFromText([this, AUndoLabel](const QString& AText) {
    QString problem;
    AddTextDiagram(AText, AUndoLabel, &problem);
    return problem;
  });
}

bool TdmDgrEditorActions::ClipboardHoldsDiagramText() const {
  if (!FDiagram || FDiagram->EditingText() || FDiagram->GetMouseState() != msBrowsing) return false;
  // Asked on every menu update: the answer is kept until the clipboard changes.
  static std::optional<bool> holds;
  static QMetaObject::Connection watch;
  if (!watch) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
      watch = QObject::connect(clipboard, &QClipboard::dataChanged, [] { holds.reset(); });
  }
  if (!holds) holds = interop::text::DetectTextFormat(ClipboardText()) != nullptr;
  return *holds;
}

bool TdmDgrEditorActions::PasteTextAsDiagram(const QString& AUndoLabel) {
  if (!ClipboardHoldsDiagramText()) return false;
  QString problem;
  if (!AddTextDiagram(ClipboardText(), AUndoLabel, &problem))
    Questions().ShowFailure(QCoreApplication::translate("TdmDgrEditorActions",
                                                        "The text on the clipboard could not be pasted as a diagram."),
                            problem);
  return true;
}

void TQtEditorQuestions::ImportFromText(const std::function<QString(const QString&)>& AImport) {
  TTextImportDialog dialog(FParent, AImport, KindOf);
  dialog.exec();
}

bool TEditorPaste::Execute() {
  if (!Acts()) return false;
  if (auto* module = dynamic_cast<TdmDgrEditorActions*>(parent());
      module && module->PasteTextAsDiagram(QStringLiteral("import")))
    return true;
  return TDiagramPaste::Execute();
}

bool TEditorPaste::Update() {
  TDiagramPaste::Update();
  if (!isEnabled())
    if (auto* module = dynamic_cast<TdmDgrEditorActions*>(parent()); module && Acts())
      setEnabled(module->ClipboardHoldsDiagramText());
  return true;
}

}  // namespace tarnwick
