#pragma once
// Qt's own file dialog sizes the columns of its detailed list from the width of a short
// sample date and size alone, without the header's margins and sort mark: "Date Modified"
// and the dates are cut at every screen scale. FitFileDialog widens each column to its
// title and to what it lists, and the dialog to its columns, within the screen.
class QFileDialog;

namespace tarnwick {

// Call before the dialog is shown; it fits the columns when the dialog opens and again
// whenever the list's entries have been read.
void FitFileDialog(QFileDialog& ADialog);

}  // namespace tarnwick
