#pragma once
// Names around documents imported from other editors' files (EditorImport.cpp).
#include <QString>

namespace tarnwick {

// Whether the name ends like a file of a format the editor imports (".drawio", ".dia", …).
bool IsForeignDocumentName(const QString& AFileName);
// The .dgr name offered for saving a document imported from AForeignFile: the same folder
// and base name ("plan.drawio.svg" gives "plan.dgr").
QString DiagramNameFor(const QString& AForeignFile);

}  // namespace tarnwick
