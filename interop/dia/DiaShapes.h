#pragma once
// What each Dia object type becomes: the closest built-in block (flowchart symbols as
// flowchart blocks, UML shapes as UML blocks, ER shapes as plain shapes), or a line with
// its route and arrow heads; and where each type's numbered connection points lie.
#include <QString>
#include <optional>
#include <span>
#include <vector>

#include "diagram/lines/LineTypes.h"
#include "diagram/model/BlockShapes.h"
#include "geometry/Dot.h"

namespace tarnwick::interop::dia {

enum TDiaRole {
  drBlock,    // an element with a box
  drText,     // free text, sized by its words
  drPicture,  // an image
  drPolygon,  // an outline given point by point (polygon, beziergon)
  drClass,    // a UML class box with members
  drLine,     // a connector
};

struct TDiaArrow {
  TArrowShape Shape = asNone;
  bool Filled = true;
};

struct TDiaKind {
  TDiaRole Role = drBlock;
  QString ClassName = QStringLiteral("TDiagramBlock");
  TBlockShape Shape = bsRectangle;
  std::vector<TDot> Polygon;  // fractions of the bounds, for a fixed outline
  bool Approximated = false;  // no built-in block is close: drawn as a rectangle
  // Where the type's connection points lie, as fractions of its box, by index; empty
  // when unknown (a line end glued there is placed where the file draws it).
  std::span<const TDot> Connections;
  // Lines: the route and the heads and dash the type draws without being told.
  TDiagramLineStyle LineStyle = lsLine;
  std::optional<TDiaArrow> StartArrow, EndArrow;
  bool Dashed = false;
};

// The kind of an object of type AType. What an unknown type is depends on the points it
// carries: a connector when it has a connector's points, else a box.
TDiaKind KindOfType(const QString& AType, bool AHasOrthPoints, bool AHasEndpoints, bool AHasBezierPoints);

// Dia's arrow head enumeration as the nearest arrow shape; no value for an unknown one.
std::optional<TDiaArrow> ArrowOf(int ADiaArrow);

}  // namespace tarnwick::interop::dia
