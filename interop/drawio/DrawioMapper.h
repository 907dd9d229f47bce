#pragma once
// From the cells of a draw.io page to the neutral import model: absolute positions
// (children of groups and containers are placed by their parents' offsets), layers,
// groups, z-order, block kinds, styles, texts, UML class boxes and connectors.
#include "interop/ImportModel.h"
#include "interop/drawio/DrawioModel.h"

namespace tarnwick::interop::drawio {

TImportDocument MapDrawioPage(const TDrawioPage& APage, TImportReport& AReport);

}  // namespace tarnwick::interop::drawio
