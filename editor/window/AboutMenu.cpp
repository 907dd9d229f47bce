#include "editor/window/AboutMenu.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QUrl>

namespace tarnwick {

namespace {

const char* const ProductTitle = "Tarnwick";
const char* const WebPage = "https://tarnwick.org";
const char* const SupportPage = "https://tarnwick.org/support";
const char* const ReadmePage = "https://tarnwick.org/readme";
// Where the package installs the read-me, from the program's bin folder.
const char* const InstalledReadme = "/../share/doc/tarnwick/README.md";
const char* const ShopName = QT_TRANSLATE_NOOP("AboutMenu", "Tarnwick Shop");
const char* const ShopPage = "https://tarnwick.org/shop";
const char* const ContactAddress = "info@tarnwick.org";
const char* const OwnerNotice = "Copyright (c) 2026 the Tarnwick developers.";

// One row per entry; a null caption is a separator.
struct TAboutEntry {
  const char* Caption;
  const char* Url;
};

const TAboutEntry Entries[] = {
    {"Tarnwick", WebPage},
    {QT_TRANSLATE_NOOP("AboutMenu", "Tarnwick - Support"), SupportPage},
    {nullptr, nullptr},
    {ShopName, ShopPage},
    {QT_TRANSLATE_NOOP("AboutMenu", "Contact us (e-mail)"), nullptr},
    {nullptr, nullptr},
    {QT_TRANSLATE_NOOP("AboutMenu", "Read me"), ReadmePage},
    {QT_TRANSLATE_NOOP("AboutMenu", "About Tarnwick"), nullptr},
};

// The installed read-me when there is one, so that it matches the version installed and
// opens without a network; the web page otherwise (a program run from its build folder).
QUrl ReadmeUrl() {
  const QString installed =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + QString::fromLatin1(InstalledReadme));
  if (QFileInfo(installed).isFile()) return QUrl::fromLocalFile(installed);
  return QUrl(QString::fromLatin1(ReadmePage));
}

}  // namespace

void AddAboutMenu(QMainWindow& AWindow) {
  // Where the desktop's programs keep it: a Help menu, last on the bar.
  QMenu* about = AWindow.menuBar()->addMenu(QCoreApplication::translate("AboutMenu", "&Help"));
  about->setObjectName(QStringLiteral("HelpMenu"));
  for (const TAboutEntry& entry : Entries) {
    if (!entry.Caption) {
      about->addSeparator();
      continue;
    }
    // The captions are marked for translation in the table; the product's name is not.
    const QString caption = QString::fromUtf8(entry.Caption);
    QAction* action = about->addAction(QCoreApplication::translate("AboutMenu", entry.Caption));
    if (entry.Url == ReadmePage) {
      // Looked up when chosen: the file may be installed or removed while the program runs.
      QObject::connect(action, &QAction::triggered, &AWindow, [] { QDesktopServices::openUrl(ReadmeUrl()); });
    } else if (entry.Url) {
      const QUrl url(QString::fromLatin1(entry.Url));
      QObject::connect(action, &QAction::triggered, &AWindow, [url] { QDesktopServices::openUrl(url); });
    } else if (caption.startsWith(QStringLiteral("Contact"))) {
      const QUrl mail(QStringLiteral("mailto:%1?subject=%2")
                          .arg(QString::fromLatin1(ContactAddress), QStringLiteral("Tarnwick Question")));
      QObject::connect(action, &QAction::triggered, &AWindow, [mail] { QDesktopServices::openUrl(mail); });
    } else {
      QObject::connect(action, &QAction::triggered, &AWindow, [&AWindow] {
        // The program sets the application's version from the build's one version number.
        const QString text =
            QCoreApplication::translate("AboutMenu", "%1 %2\n%3\nE-mail: %4\n%5")
                .arg(QString::fromLatin1(ProductTitle), QCoreApplication::applicationVersion(),
                     QString::fromLatin1(WebPage), QString::fromLatin1(ContactAddress), QString::fromUtf8(OwnerNotice));
        QMessageBox::about(&AWindow, QCoreApplication::translate("AboutMenu", "About Tarnwick"), text);
      });
    }
  }
}

}  // namespace tarnwick
