#include "editor/window/FileDialogFit.h"

#include <QEvent>
#include <QFileDialog>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace tarnwick {

namespace {

// How many average characters of a file's name the dialog tries to show; longer names are
// cut with an ellipsis, as file dialogs do.
constexpr int NameChars = 32;
// How many entries are measured.
constexpr int MeasuredRows = 200;
// The share of the screen the dialog may take.
constexpr double ScreenShare = 0.9;

class TFileDialogFitter : public QObject {
 public:
  TFileDialogFitter(QFileDialog& ADialog, QTreeView& AView)
      : QObject(&ADialog), FDialog(&ADialog), FDialogObject(&ADialog), FView(&AView) {
    ADialog.installEventFilter(this);
    // A folder's entries come by a thread, their sizes, kinds and dates after them: the
    // columns are fitted again once a burst of such news has passed.
    FRefit.setSingleShot(true);
    FRefit.setInterval(50);
    connect(&FRefit, &QTimer::timeout, this, [this] { Fit(); });
    if (QAbstractItemModel* model = AView.model()) {
      const auto refit = [this] { FRefit.start(); };
      connect(model, &QAbstractItemModel::rowsInserted, this, refit);
      connect(model, &QAbstractItemModel::dataChanged, this, refit);
      connect(model, &QAbstractItemModel::layoutChanged, this, refit);
      connect(model, &QAbstractItemModel::modelReset, this, refit);
    }
    connect(&AView, &QAbstractItemView::iconSizeChanged, this, [this] { FRefit.start(); });
  }

 protected:
  bool eventFilter(QObject* AWatched, QEvent* AEvent) override {
    // Compared by type first: events still reach the filter while the dialog is being torn
    // down, when it is no longer a file dialog to be looked at.
    if (AEvent->type() == QEvent::Show && AWatched == static_cast<QObject*>(FDialogObject)) Fit();
    return QObject::eventFilter(AWatched, AEvent);
  }

 private:
  // The widest entry the list shows in AColumn, as its delegate draws it (the first rows
  // only: a folder of thousands is not measured whole each time it is read).
  int Listed(int AColumn) const {
    const QAbstractItemModel* model = FView->model();
    QAbstractItemDelegate* delegate = FView->itemDelegateForColumn(AColumn);
    if (!delegate) delegate = FView->itemDelegate();
    if (!model || !delegate) return 0;
    QStyleOptionViewItem option;
    option.initFrom(FView);
    const int icon = FView->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, FView);
    option.decorationSize = FView->iconSize().isValid() ? FView->iconSize() : QSize(icon, icon);
    const QModelIndex root = FView->rootIndex();
    int widest = 0;
    for (int row = 0; row < std::min(model->rowCount(root), MeasuredRows); ++row)
      widest = std::max(widest, delegate->sizeHint(option, model->index(row, AColumn, root)).width());
    return widest;
  }

  // What column AColumn needs: its title with the header's margins and sort mark, and the
  // entries it shows (the name column only up to NameChars characters).
  int Needs(int AColumn) const {
    QHeaderView* header = FView->header();
    int needs = header->sectionSizeHint(AColumn);
    const int listed = Listed(AColumn);
    if (AColumn == 0)
      needs = std::max(needs, std::min(listed, FView->fontMetrics().averageCharWidth() * NameChars));
    else
      needs = std::max(needs, listed);
    return needs;
  }

  void Fit() {
    if (!FDialog || !FView) return;
    QHeaderView* header = FView->header();
    int last = -1;
    for (int v = header->count() - 1; v >= 0 && last < 0; --v)
      if (!header->isSectionHidden(header->logicalIndex(v))) last = header->logicalIndex(v);
    if (last < 0) return;
    // Columns only grow: a width the user dragged stays. The last one stretches to the
    // list's width when the header says so, so only its need counts.
    int columns = 0;
    for (int i = 0; i < header->count(); ++i) {
      if (header->isSectionHidden(i)) continue;
      const int needs = Needs(i);
      if (i == last && header->stretchLastSection()) {
        columns += needs;
        continue;
      }
      if (header->sectionSize(i) < needs) header->resizeSection(i, needs);
      columns += header->sectionSize(i);
    }
    int lacking = columns - FView->viewport()->width();
    if (lacking <= 0) return;
    // The dialog grows by what the columns lack, within the screen.
    const QScreen* screen = FDialog->screen();
    const int room = screen ? int(screen->availableGeometry().width() * ScreenShare) : FDialog->width() + lacking;
    const int width = std::clamp(FDialog->width() + lacking, FDialog->width(), std::max(room, FDialog->width()));
    lacking -= width - FDialog->width();
    FDialog->resize(width, FDialog->height());
    if (lacking <= 0) return;
    // On a narrow screen the side bar of places gives its room first, then the names,
    // down to what their title needs.
    if (auto* splitter = FDialog->findChild<QSplitter*>(QStringLiteral("splitter"))) {
      QList<int> sizes = splitter->sizes();
      if (sizes.size() == 2) {
        const int given = std::clamp(lacking, 0, sizes[0]);
        sizes[0] -= given;
        sizes[1] += given;
        splitter->setSizes(sizes);
        lacking -= given;
      }
    }
    if (lacking > 0 && last != 0) {
      const int names = std::max(header->sectionSizeHint(0), header->sectionSize(0) - lacking);
      header->resizeSection(0, names);
    }
  }

  QTimer FRefit;
  QPointer<QWidget> FDialog;
  QObject* FDialogObject = nullptr;
  QPointer<QTreeView> FView;
};

}  // namespace

void FitFileDialog(QFileDialog& ADialog) {
  // A dialog of the desktop sizes itself; Qt's own has a detailed list named treeView.
  if (!ADialog.testOption(QFileDialog::DontUseNativeDialog)) return;
  auto* view = ADialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return;
  new TFileDialogFitter(ADialog, *view);
}

}  // namespace tarnwick
