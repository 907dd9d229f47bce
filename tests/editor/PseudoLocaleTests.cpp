// The editor in a made-up language: every text that goes through translation comes back
// marked "⟦…⟧" and a third longer. The main window and each dialog then must show no text
// without the marks (one that never went through translation) and cut none of the longer
// texts. Document content, numbers, units and font names are not translated and are
// left out by a short list.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <functional>
#include <memory>

#include "EditorFixture.h"
#include "ModalBoxes.h"
#include "compare/Listing.h"
#include "diagram/printing/Printers.h"
#include "diagram/view/DiagramPrinting.h"
#include "editor/dialogs/GradientEditor.h"
#include "editor/dialogs/ShadowEditor.h"
#include "editor/dialogs/TextImportDialog.h"
#include "editor/layers/LayerManager.h"
#include "editor/layout/LayoutDialog.h"
#include "editor/library/LibItemEditor.h"
#include "editor/library/LibraryManagerEditor.h"
#include "editor/printing/PageSetupDialog.h"
#include "editor/printing/PreviewWindow.h"
#include "editor/printing/PrintDialog.h"
#include "editor/shell/Translations.h"
#include "editor/window/CompareWindow.h"
#include "editor/window/ShortcutsWindow.h"
#include "platform/core/Stream.h"
#include "tests/diagram/printing/FakePrinterBackend.h"
#include "tests/editor/ClippedText.h"

using namespace tarnwick;
using namespace tarnwick::test;

namespace {

const QChar Open(0x27E6), Close(0x27E7);

// The made-up language. The tool tip and status text of a command travel as one text
// split at "|", so each part is marked; a file filter keeps its patterns last, where the
// file dialog reads them. Mnemonics and placeholders stay as they are: only padding is
// added.
QString Pseudo(const QString& AText) {
  if (AText.contains(u'|')) {
    QStringList parts = AText.split(u'|');
    for (QString& part : parts) part = Pseudo(part);
    return parts.join(u'|');
  }
  static const QRegularExpression filter(QStringLiteral("^(.*?)( *\\([^()]*\\*[^()]*\\))$"));
  if (const QRegularExpressionMatch match = filter.match(AText); match.hasMatch())
    return Pseudo(match.captured(1)) + match.captured(2);
  if (AText.isEmpty()) return AText;
  return Open + AText + QString((AText.size() + 2) / 3, u'~') + Close;
}

class TPseudoTranslator : public QTranslator {
 public:
  QString translate(const char*, const char* ASource, const char*, int) const override {
    return ASource ? Pseudo(QString::fromUtf8(ASource)) : QString();
  }
  bool isEmpty() const override { return false; }
};

// Installed before the window is made, taken out after it is gone.
struct TPseudoLocaleInstalled {
  TPseudoLocaleInstalled() { QCoreApplication::installTranslator(&Translator); }
  ~TPseudoLocaleInstalled() { QCoreApplication::removeTranslator(&Translator); }
  TPseudoTranslator Translator;
};

// Texts that are not the program's to translate: numbers and sizes, units, font names,
// the product's name and what the test's document holds.
bool NotTranslated(const QString& AText) {
  static const QRegularExpression number(QStringLiteral("^[-+]?[\\d.,:/ ]*\\d[\\d.,:/ ]*(%|mm|cm|in|pt|px|°|x\\d+)?$"));
  static const QStringList words = {QStringLiteral("Tarnwick"), QStringLiteral("mm"), QStringLiteral("cm"),
                                    QStringLiteral("in"), QStringLiteral("pt"), QStringLiteral("px")};
  const QString text = Shown(AText).trimmed();
  return text.isEmpty() || number.match(text).hasMatch() || words.contains(text) ||
         QFontDatabase::families().contains(text);
}

bool Marked(const QString& AText) { return AText.contains(Open) || NotTranslated(AText); }

// What shows data rather than the program's words: the printers, their kinds, places and
// paper sizes as the print system names them.
bool ShowsData(const QObject* AObject) {
  static const QStringList names = {QStringLiteral("lbType"), QStringLiteral("lbWhere"), QStringLiteral("cbPrinters"),
                                    QStringLiteral("cbPaperSize")};
  return names.contains(AObject->objectName());
}

// Every text AWindow shows that did not go through translation, as "where: text".
QStringList Untranslated(QWidget& AWindow) {
  QStringList found;
  const auto check = [&found](const QObject* AObject, const QString& AText) {
    if (Marked(AText) || ShowsData(AObject)) return;
    found << QStringLiteral("%1 %2: \"%3\"")
                 .arg(QString::fromLatin1(AObject->metaObject()->className()), AObject->objectName(), AText);
  };
  const auto visible = [&AWindow](const QWidget* W) { return W == &AWindow || W->isVisibleTo(&AWindow); };
  // A menu's commands and the menus under them.
  std::function<void(const QMenu&)> menu = [&](const QMenu& AMenu) {
    for (QAction* action : AMenu.actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      check(action, action->text());
      if (action->menu()) menu(*action->menu());
    }
  };
  check(&AWindow, AWindow.windowTitle());
  for (QLabel* label : AWindow.findChildren<QLabel*>())
    if (visible(label) && label->pixmap().isNull()) check(label, label->text());
  for (QAbstractButton* button : AWindow.findChildren<QAbstractButton*>()) {
    if (!visible(button) || button->objectName().startsWith(QLatin1String("qt_"))) continue;
    check(button, button->text().isEmpty() ? button->toolTip() : button->text());
  }
  for (QGroupBox* box : AWindow.findChildren<QGroupBox*>())
    if (visible(box)) check(box, box->title());
  for (QTabBar* tabs : AWindow.findChildren<QTabBar*>())
    if (visible(tabs))
      for (int i = 0; i < tabs->count(); ++i) check(tabs, tabs->tabText(i));
  for (QLineEdit* edit : AWindow.findChildren<QLineEdit*>())
    if (visible(edit)) check(edit, edit->placeholderText());
  for (QTreeWidget* tree : AWindow.findChildren<QTreeWidget*>()) {
    if (!visible(tree)) continue;
    if (!tree->isHeaderHidden())
      for (int i = 0; i < tree->columnCount(); ++i) check(tree, tree->headerItem()->text(i));
    // The first level: the palette's categories, the shortcuts' groups.
    for (int i = 0; i < tree->topLevelItemCount(); ++i) check(tree, tree->topLevelItem(i)->text(0));
  }
  for (QComboBox* box : AWindow.findChildren<QComboBox*>())
    if (visible(box) && !ShowsData(box))
      for (int i = 0; i < box->count(); ++i) check(box, box->itemText(i));
  for (QDockWidget* dock : AWindow.findChildren<QDockWidget*>()) check(dock, dock->windowTitle());
  for (QToolBar* bar : AWindow.findChildren<QToolBar*>()) {
    check(bar, bar->windowTitle());
    for (QAction* action : bar->actions())
      if (!action->isSeparator() && action->isVisible() && !bar->widgetForAction(action)) check(action, action->toolTip());
  }
  if (auto* main = qobject_cast<QMainWindow*>(&AWindow); main && main->menuWidget())
    for (QMenu* top : main->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
      check(top, top->title());
      menu(*top);
    }
  // The context menus: the window's own beside the menu bar's, and the commands a list
  // offers on a right click.
  for (QMenu* popup : AWindow.findChildren<QMenu*>())
    if (!qobject_cast<QMenuBar*>(popup->parent())) menu(*popup);
  for (QWidget* widget : AWindow.findChildren<QWidget*>())
    if (widget->contextMenuPolicy() == Qt::ActionsContextMenu)
      for (QAction* action : widget->actions())
        if (!action->isSeparator()) check(action, action->text());
  found.removeDuplicates();
  return found;
}

// A window or dialog of the editor, made for the window the test shows.
struct TWindowCase {
  const char* Name;
  std::function<std::unique_ptr<QWidget>(TfmDiagramEditor&)> Make;
};

template <class T, class... A>
std::unique_ptr<QWidget> Made(A&&... AArgs) {
  return std::make_unique<T>(std::forward<A>(AArgs)...);
}

const TWindowCase Cases[] = {
    {"MainWindow", nullptr},
    {"LibraryManager",
     [](TfmDiagramEditor& W) {
       auto window = std::make_unique<TDgrLibraryManagerEditor>();
       window->SetDiagram(W.Diagram());
       return std::unique_ptr<QWidget>(std::move(window));
     }},
    {"LayerManager",
     [](TfmDiagramEditor& W) {
       auto window = std::make_unique<TDgrLayerManager>();
       window->SetDiagram(W.Diagram());
       return std::unique_ptr<QWidget>(std::move(window));
     }},
    {"PrintDialog", [](TfmDiagramEditor& W) { return Made<TfmDgrPrintDialog>(&W, *W.Diagram(), 1, QString()); }},
    {"PageSetup", [](TfmDiagramEditor& W) { return Made<TfmDgrPageSettings>(&W, *W.Diagram()); }},
    {"PrintPreview",
     [](TfmDiagramEditor& W) {
       auto window = std::make_unique<TfmDiagramPreview>(&W);
       window->SetDiagram(W.Diagram());
       window->setWindowState(Qt::WindowNoState);
       return std::unique_ptr<QWidget>(std::move(window));
     }},
    {"GradientEditor", [](TfmDiagramEditor& W) { return Made<TGradientEditor>(&W); }},
    {"ShadowEditor", [](TfmDiagramEditor& W) { return Made<TShadowEditor>(&W); }},
    {"LayoutDialog", [](TfmDiagramEditor& W) { return Made<TLayoutDialog>(&W, TLayoutOptions{}); }},
    {"LibraryItemEditor", [](TfmDiagramEditor& W) { return Made<TfmLibItemEditor>(nullptr, &W); }},
    {"TextImport",
     [](TfmDiagramEditor& W) {
       return Made<TTextImportDialog>(&W, [](const QString&) { return QString(); }, [](const QString&) { return QString(); });
     }},
    {"KeyboardShortcuts", [](TfmDiagramEditor& W) { return Made<TShortcutsWindow>(*W.Actions(), &W); }},
    {"CompareWindow",
     [](TfmDiagramEditor& W) {
       TMemoryStream text;
       W.Diagram()->SaveToStream(text, true);
       const compare::TListing same = compare::ParseListing(text.Bytes());
       return Made<TCompareWindow>(same, same, QStringLiteral("older.dgr"), QStringLiteral("newer.dgr"), &W);
     }},
};

void PrintTo(const TWindowCase& ACase, std::ostream* AOut) { *AOut << ACase.Name; }

struct PseudoLocale : TPseudoLocaleInstalled, TEditorFixture, ::testing::WithParamInterface<TWindowCase> {
  void SetUp() override {
    SetPrinterBackend(TFakePrinterBackend::Office());
    AttachDiagramPrinters(*D());
  }
  void TearDown() override { SetPrinterBackend(nullptr); }
};

}  // namespace

TEST_P(PseudoLocale, ShowsEveryTextTranslatedAndWhole) {
  std::unique_ptr<QWidget> made;
  QWidget* window = &Window;
  if (GetParam().Make) {
    made = GetParam().Make(Window);
    window = made.get();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  M().UpdateActions();
  QApplication::processEvents();
  const QStringList untranslated = Untranslated(*window);
  EXPECT_TRUE(untranslated.isEmpty()) << GetParam().Name << " shows texts that are not translated:\n  "
                                      << untranslated.join(QStringLiteral("\n  ")).toStdString();
  const QStringList cut = Clipped(*window);
  EXPECT_TRUE(cut.isEmpty()) << GetParam().Name << " cuts texts:\n  " << cut.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EditorWindows, PseudoLocale, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<TWindowCase>& AInfo) { return std::string(AInfo.param.Name); });

namespace {

// The questions and messages the window puts, raised by what raises them for a user.
struct TBoxCase {
  const char* Name;
  std::function<void(TEditorFixture&)> Raise;
};

void Write(const QString& APath, const QByteArray& AData) {
  QFile file(APath);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(AData);
}

const TBoxCase Boxes[] = {
    {"SaveChangesOnClose",
     [](TEditorFixture& F) {
       F.M().SetModified(true);
       F.Window.close();
     }},
    {"NewDiscardsChanges",
     [](TEditorFixture& F) {
       F.M().SetModified(true);
       F.Act("acNewDiagram")->trigger();
     }},
    {"DamagedFile",
     [](TEditorFixture& F) {
       Write(F.Path(QStringLiteral("damaged.dgr")), "object Diagram1: TdvDiagram\n  Name ~ 12\nend\n");
       F.M().OpenFile(F.Path(QStringLiteral("damaged.dgr")));
     }},
    {"ImportedFileOfSeveralPages",
     [](TEditorFixture& F) {
       const QByteArray page =
           R"(<mxGraphModel><root><mxCell id="0"/><mxCell id="1" parent="0"/></root></mxGraphModel>)";
       // Page names are the document's, not the program's: numbers, which need no translation.
       Write(F.Path(QStringLiteral("pages.drawio")),
             "<mxfile><diagram name=\"1\">" + page + "</diagram><diagram name=\"2\">" + page + "</diagram></mxfile>");
       F.M().OpenFile(F.Path(QStringLiteral("pages.drawio")));
     }},
    {"About",
     [](TEditorFixture& F) {
       // The last entry of the Help menu.
       F.Window.menuBar()->findChild<QMenu*>(QStringLiteral("HelpMenu"))->actions().constLast()->trigger();
     }},
};

void PrintTo(const TBoxCase& ACase, std::ostream* AOut) { *AOut << ACase.Name; }

struct PseudoLocaleBox : TPseudoLocaleInstalled, TEditorFixture, ::testing::WithParamInterface<TBoxCase> {
  // The program's own message boxes and dialogs rather than scripted answers.
  void SetUp() override { Window.SetQuestions(nullptr); }
};

struct PseudoLocaleMenu : TPseudoLocaleInstalled, TEditorFixture {};

}  // namespace

TEST_P(PseudoLocaleBox, ShowsEveryTextTranslatedAndWhole) {
  QString shown;
  QStringList untranslated, cut;
  WhenModal([&](QWidget& ABox) {
    shown = QString::fromLatin1(ABox.metaObject()->className());
    untranslated = Untranslated(ABox);
    cut = Clipped(ABox);
    // Escape: the answer that changes nothing.
    static_cast<QDialog&>(ABox).reject();
  });
  GetParam().Raise(*this);
  ASSERT_FALSE(shown.isEmpty()) << GetParam().Name << " put no question";
  EXPECT_TRUE(untranslated.isEmpty()) << shown.toStdString() << " shows texts that are not translated:\n  "
                                      << untranslated.join(QStringLiteral("\n  ")).toStdString();
  EXPECT_TRUE(cut.isEmpty()) << shown.toStdString() << " cuts texts:\n  "
                             << cut.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EditorBoxes, PseudoLocaleBox, ::testing::ValuesIn(Boxes),
                         [](const ::testing::TestParamInfo<TBoxCase>& AInfo) { return std::string(AInfo.param.Name); });

// The drawing's context menu, opened by a right click on a selected block.
TEST_F(PseudoLocaleMenu, OfTheDrawingShowsEveryCommandTranslated) {
  Select({AddBlock(40, 40, QStringLiteral("block"))});
  QWidget* canvas = D()->GetHandle();
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(60, 60), canvas->mapToGlobal(QPoint(60, 60)));
  QApplication::sendEvent(canvas, &click);
  auto* menu = Window.findChild<QMenu*>(QStringLiteral("PopupMenu1"));
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(menu->isVisible());
  QStringList untranslated;
  int commands = 0;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isVisible()) continue;
    ++commands;
    if (!Marked(action->text())) untranslated << action->text();
  }
  menu->hide();
  EXPECT_GT(commands, 5);
  EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(QStringLiteral(", ")).toStdString();
}

// Qt's own texts, such as the file dialog's buttons, come in the user's language from
// Qt's translations installed beside ours.
TEST(Translations, GiveQtsOwnDialogsTheUsersLanguage) {
  if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
    GTEST_SKIP() << "Qt's German translations (qt6-translations-l10n) are not installed";
  InstallTranslations(QLocale(QLocale::German), {QStringLiteral(TARNWICK_TRANSLATIONS_DIR)});
  QStringList buttons;
  {
    TBlockSetsRegistered sets;
    TfmDiagramEditor window;
    PrepareEditorWindow(window);
    window.show();
    WhenModal([&](QWidget& ADialog) {
      for (QAbstractButton* button : ADialog.findChild<QDialogButtonBox*>()->buttons())
        buttons << Shown(button->text());
      static_cast<QDialog&>(ADialog).reject();
    });
    window.Actions()->Action(QStringLiteral("acOpenDiagram"))->trigger();
  }
  for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) delete translator;
  EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Öffnen"))) << buttons.join(QStringLiteral(", ")).toStdString();
}

// The pseudo-locale itself: marked, a third longer, mnemonics, placeholders, the hint's
// two parts and a file filter's patterns kept.
TEST(PseudoLocaleText, MarksAndLengthensKeepingWhatTheProgramReads) {
  EXPECT_EQ(Pseudo(QStringLiteral("&Open %1")), QString(Open) + QStringLiteral("&Open %1~~~") + Close);
  const QStringList hint = Pseudo(QStringLiteral("Save|Save the diagram")).split(u'|');
  ASSERT_EQ(hint.size(), 2);
  EXPECT_TRUE(hint[0].startsWith(Open) && hint[1].startsWith(Open));
  EXPECT_TRUE(Pseudo(QStringLiteral("Diagrams (*.dgr)")).endsWith(QStringLiteral(" (*.dgr)")));
  EXPECT_FALSE(Marked(QStringLiteral("Open")));
  EXPECT_TRUE(Marked(QStringLiteral("150%")));
}

// The shipped translations: the program loads the one for the user's language, beside the
// program first; a language without one leaves the English texts.
TEST(Translations, LoadTheUsersLanguageAndLeaveEnglishWithoutOne) {
  const QStringList folders = {QStringLiteral(TARNWICK_TRANSLATIONS_DIR)};
  const auto removeAll = [] {
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) delete translator;
  };
  EXPECT_FALSE(InstallTranslations(QLocale(QLocale::Icelandic), folders));
  EXPECT_EQ(QCoreApplication::translate("TfmDiagramEditor", "&File"), QStringLiteral("&File"));
  removeAll();
  ASSERT_TRUE(InstallTranslations(QLocale(QLocale::German, QLocale::Austria), folders));
  EXPECT_EQ(QCoreApplication::translate("TfmDiagramEditor", "&File"), QStringLiteral("&Datei"));
  // Left untranslated in the file: shown in English.
  EXPECT_EQ(QCoreApplication::translate("TfmDiagramEditor", "Exported %1"), QStringLiteral("Exported %1"));
  removeAll();
}
