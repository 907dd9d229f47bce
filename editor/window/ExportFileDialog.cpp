#include "editor/window/ExportFileDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>

namespace tarnwick {

TExportFileDialog::TExportFileDialog(QWidget* AParent, const QString& AInitial, const QString& AFilter,
                                     bool AIncludeDiagram)
    : QFileDialog(AParent, QCoreApplication::translate("TExportFileDialog", "Export diagram"), AInitial, AFilter) {
  // Qt's dialog, not the desktop's: only it takes a widget of ours.
  setOption(QFileDialog::DontUseNativeDialog);
  setAcceptMode(QFileDialog::AcceptSave);
  FInclude = new QCheckBox(QCoreApplication::translate("TExportFileDialog", "&Include the diagram"), this);
  FInclude->setObjectName(QStringLiteral("IncludeDiagram"));
  FInclude->setChecked(AIncludeDiagram);
  FInclude->setToolTip(QCoreApplication::translate("TExportFileDialog",
                                                   "PNG, SVG and PDF images keep the diagram, so that opening the "
                                                   "image in Tarnwick opens the diagram again"));
  // Under the file name and type rows, across the dialog.
  if (auto* grid = qobject_cast<QGridLayout*>(layout()))
    grid->addWidget(FInclude, grid->rowCount(), 0, 1, grid->columnCount());
}

bool TExportFileDialog::IncludeDiagram() const { return FInclude->isChecked(); }

}  // namespace tarnwick
