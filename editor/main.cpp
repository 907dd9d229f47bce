// tarnwick: the diagram editor. Start-up prepares the block libraries (the ones shipped
// with the program and the user's own), then opens the editor window; closing the window
// ends the program. A document named on the command line (as a file manager hands it
// over) is opened.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "blocks/BlockSets.h"
#include "diagram/Registration.h"
#include "diagram/lines/routing/LineRouting.h"
#include "diagram/libraries/LibraryFolderFiler.h"
#include "diagram/libraries/LibraryFolders.h"
#include "diagram/libraries/LibraryManager.h"
#include "diagram/view/Diagram.h"
#include "editor/printing/PrintCommands.h"
#include "editor/shell/EditorStyle.h"
#include "editor/shell/InfoOptions.h"
#include "editor/shell/Translations.h"
#include "editor/window/DiagramEditor.h"
#include "editor/window/EditorActions.h"
#include "editor/window/EditorSetUp.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/ProgramState.h"
#include "platform/core/Exception.h"
#include "platform/widgets/WinControl.h"
#include "tarnwick/version.h"

namespace {

// Ends the event loop right after the first paint event has been handled: the paints of
// one window pass are handled together, so the whole first frame is on screen by then.
class TFirstPaintQuit : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* AEvent) override {
    if (AEvent->type() == QEvent::Paint && !FSeen) {
      FSeen = true;
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }

 private:
  bool FSeen = false;
};

void QuitAfterFirstPaint(QApplication& AApp) { AApp.installEventFilter(new TFirstPaintQuit(&AApp)); }

}  // namespace

int main(int argc, char** argv) {
  using namespace tarnwick;
  if (AnswerInfoOption(argc, argv, TARNWICK_VERSION_STRING)) return 0;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarnwick"));
  QApplication::setApplicationVersion(QStringLiteral(TARNWICK_VERSION_STRING));
  QApplication::setDesktopFileName(QStringLiteral("tarnwick"));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/tarnwick.svg")));
  // Before any widget is made: tool bars take their pictures from the style when made.
  QApplication::setStyle(CreateEditorStyle());
  // Before any window or command is made: they take their texts when made.
  InstallTranslations();
  RegisterAllClasses();
  RegisterBlockSets();
  // The line-type bar offers side lines that route around blocks as a kind of their own.
  RegisterRoutedLine();
  // The machine's printers (through the platform's print system), and a PDF file.
  InstallPrinting();

  // The libraries register their items before the window lists the palette. A damaged
  // item is skipped and reported; the rest load.
  TOwned<TComponent> libraries = MakeOwned<TComponent>(nullptr);
  auto* filer = Create<TDgrLibraryFolderFiler>(libraries.get());
  ApplyLibraryFolders(*filer, DefaultLibraryFolders());
  auto* manager = Create<TDgrLibraryManager>(libraries.get());
  manager->SetAutoLoad(false);
  manager->SetFiler(filer);
  try {
    manager->LoadLibraries();
  } catch (const Exception& e) {
    std::fprintf(stderr, "tarnwick: %s\n", qPrintable(e.Message()));
  }
  for (const QString& error : manager->GetLoadErrors()) std::fprintf(stderr, "tarnwick: %s\n", qPrintable(error));

  TDiagramEditor editor;
  editor.Title = QStringLiteral("Tarnwick");
  editor.DialogMode = dmNormal;
  editor.SetLibManager(manager);
  TProgramState* state = nullptr;
  editor.OnCreateDesigner = [&state](TfmDiagramEditor& AForm) {
    PrepareEditorWindow(AForm);
    // Recent files, the layout of the last run, autosave.
    state = new TProgramState(AForm);
  };
  editor.OnCloseDesigner = [](TfmDiagramEditor&) { QApplication::quit(); };
  editor.Execute();
  TfmDiagramEditor* window = editor.Form();
  // Errors inside event handlers end in a message box; the program stays usable.
  SetApplicationExceptionHandler([window](const Exception& e) {
    QMessageBox::critical(window, QStringLiteral("Tarnwick"), e.Message());
  });
  const QStringList args = QApplication::arguments();
  // A document named by the file manager opens; otherwise work a crash left behind is
  // offered back (it waits for a start without a named document).
  if (args.size() > 1)
    window->Actions()->OpenFile(args[1]);
  else
    state->OfferRecovery();
  // For timing the start-up (TARNWICK_QUIT_AFTER_FIRST_PAINT=1): the program ends as soon
  // as the window has been painted once. An environment variable, not an option, so users
  // never meet it in --help.
  if (qEnvironmentVariableIntValue("TARNWICK_QUIT_AFTER_FIRST_PAINT") == 1) QuitAfterFirstPaint(app);
  return QApplication::exec();
}
