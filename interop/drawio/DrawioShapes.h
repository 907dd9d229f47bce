#pragma once
// Which built-in block stands for a draw.io shape: flowchart symbols as flowchart blocks,
// UML shapes as UML blocks, simple outlines as the plain block's shapes or as polygons,
// and anything else as a rectangle, reported as such.
#include <QString>
#include <vector>

#include "diagram/model/BlockShapes.h"
#include "geometry/Dot.h"

namespace tarnwick::interop::drawio {

class TDrawioStyle;

enum TShapeRole {
  srBlock,      // an ordinary block
  srText,       // free text, no outline or fill unless the style gives one
  srPicture,    // an image
  srContainer,  // a swimlane: a block drawn behind its content
  srGroup,      // a group: no block of its own, its children are grouped
  srSeparator,  // a line shape (a UML class box's divider, a rule)
};

struct TShapeKind {
  QString ClassName = QStringLiteral("TDiagramBlock");
  TBlockShape Shape = bsRectangle;
  std::vector<TDot> Polygon;  // fractions of the bounds, for TPolygonBlock
  TShapeRole Role = srBlock;
  bool Approximated = false;  // no built-in block is close: drawn as a rectangle
  QString SourceName;         // the shape's draw.io name, for the report
};

TShapeKind ShapeKindOf(const TDrawioStyle& AStyle);

}  // namespace tarnwick::interop::drawio
