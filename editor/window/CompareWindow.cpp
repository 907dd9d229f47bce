#include "editor/window/CompareWindow.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QVBoxLayout>

#include "compare/Diff.h"
#include "compare/VisualDiff.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/UpdateGuard.h"
#include "interop/Formats.h"
#include "platform/core/Stream.h"

namespace tarnwick {

TCompareWindow::TCompareWindow(const compare::TListing& AOlder, const compare::TListing& ANewer,
                               const QString& AOlderName, const QString& ANewerName, QWidget* AParent)
    : QMainWindow(AParent), FOwner(Create<TComponent>(nullptr)) {
  setObjectName(QStringLiteral("CompareWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Changes from %1 to %2").arg(AOlderName, ANewerName));
  const compare::TDiff diff = compare::Diff(AOlder, ANewer);

  FDiagram = Create<TdvDiagram>(FOwner.get());
  FDiagram->SetName(QStringLiteral("Comparison"));
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  FDiagram->SetParentWidget(central);
  layout->addWidget(FDiagram->GetHandle());
  setCentralWidget(central);
  compare::BuildVisualDiff(*FDiagram, AOlder, ANewer, diff);
  FDiagram->SetDesignMode(ddmNonEditable);
  // A picture to look at: no link point markers between the marks of the changes.
  FDiagram->SetShowLinkPoints(false);
  FDiagram->UpdateScrollRanges();

  auto* dock = new QDockWidget(tr("Changes"), this);
  dock->setObjectName(QStringLiteral("ChangesDock"));
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  FChanges = new QListWidget(dock);
  FChanges->setObjectName(QStringLiteral("ChangeList"));
  FChanges->setAccessibleName(tr("Changes"));
  FChanges->setWordWrap(true);
  FChanges->setMinimumWidth(320);
  if (diff.IsEmpty()) FChanges->addItem(tr("The two documents are the same."));
  // The diagram's own settings (rulers, grid, fonts the window gives its diagram) come as
  // one line whose tool tip lists them, so they do not bury the changes to the drawing.
  QStringList settings;
  for (const compare::TChange& change : diff.Changes) {
    if (change.Kind == compare::ckSetting)
      settings << compare::Describe(change);
    else
      FChanges->addItem(compare::Describe(change));
  }
  if (settings.size() == 1) FChanges->addItem(settings[0]);
  if (settings.size() > 1) {
    auto* item = new QListWidgetItem(tr("changed %1 settings of the diagram").arg(settings.size()), FChanges);
    item->setToolTip(settings.join(QLatin1Char('\n')));
  }
  dock->setWidget(FChanges);
  addDockWidget(Qt::RightDockWidgetArea, dock);
  resize(900, 640);
}

TCompareWindow::~TCompareWindow() {
  // The diagram's widget belongs to this window's widget tree, the diagram to the owner:
  // it leaves the tree before the widgets go.
  if (FDiagram) FDiagram->SetParentWidget(nullptr);
}

QByteArray ComparableText(const QString& AFileName) {
  TOwned<TComponent> owner{Create<TComponent>(nullptr)};
  auto* diagram = Create<TdvDiagram>(owner.get());
  {
    TDiagramUpdate internal(*diagram, ukInternal);
    const QByteArray data = interop::ReadCandidate(AFileName);
    if (const interop::TFileFormat* format = data.isEmpty() ? nullptr : interop::DetectFormat(data, AFileName))
      interop::ImportDocument(*diagram, *format, data);
    else
      diagram->LoadFromFile(AFileName);
  }
  TMemoryStream text;
  diagram->SaveToStream(text, true);
  return text.Bytes();
}

}  // namespace tarnwick
