#include "interop/dia/DiaShapes.h"

#include <initializer_list>

namespace tarnwick::interop::dia {

namespace {

// Connection points by index, as fractions of the object's box.
// A box: the corners and the middles of the sides, row by row, then the centre.
constexpr TDot kBoxPoints[] = {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}, {0.5, 0.5}};
// An ellipse: the same nine, the corner ones on the outline at 45 degrees.
constexpr double kIn = 0.14644660940672627, kOut = 0.85355339059327373;  // (1 -+ cos 45°) / 2
constexpr TDot kEllipsePoints[] = {{kIn, kIn},  {0.5, 0}, {kOut, kIn},  {0, 0.5},  {1, 0.5},
                                   {kIn, kOut}, {0.5, 1}, {kOut, kOut}, {0.5, 0.5}};
// A flowchart box: five along the top, three pairs down the sides (left, right), five
// along the bottom, then the centre.
constexpr TDot kFlowBoxPoints[] = {{0, 0},    {0.25, 0}, {0.5, 0},  {0.75, 0}, {1, 0},    {0, 0.25},
                                   {1, 0.25}, {0, 0.5},  {1, 0.5},  {0, 0.75}, {1, 0.75}, {0, 1},
                                   {0.25, 1}, {0.5, 1},  {0.75, 1}, {1, 1},    {0.5, 0.5}};
// A UML class: the eight points of a box around it (its members' points follow, which
// depend on the members and are placed where the file draws the line end).
constexpr TDot kClassPoints[] = {{0, 0}, {0.5, 0}, {1, 0}, {0, 0.5}, {1, 0.5}, {0, 1}, {0.5, 1}, {1, 1}};

struct TBlockEntry {
  const char* Type;
  const char* ClassName;
  TBlockShape Shape;
  std::span<const TDot> Connections;
};

const TBlockEntry kBlocks[] = {
    {"Standard - Box", "TDiagramBlock", bsRectangle, kBoxPoints},
    {"Standard - Ellipse", "TDiagramBlock", bsEllipse, kEllipsePoints},
    {"Flowchart - Box", "TFlowActionBlock", bsRectangle, kFlowBoxPoints},
    {"Flowchart - Diamond", "TFlowDecisionBlock", bsRectangle, {}},
    {"Flowchart - Ellipse", "TDiagramBlock", bsEllipse, {}},
    {"Flowchart - Parallelogram", "TFlowDataBlock", bsRectangle, {}},
    {"Flowchart - Data", "TFlowDataBlock", bsRectangle, {}},
    {"Flowchart - Terminal", "TFlowTerminalBlock", bsRectangle, {}},
    {"Flowchart - Terminator", "TFlowTerminalBlock", bsRectangle, {}},
    {"Flowchart - Document", "TFlowDocumentBlock", bsRectangle, {}},
    {"Flowchart - Multidocument", "TFlowDocumentBlock", bsRectangle, {}},
    {"Flowchart - Manual input", "TFlowInputBlock", bsRectangle, {}},
    {"Flowchart - Predefined process", "TFlowActionBlock", bsRectangle, {}},
    {"Flowchart - Magnetic disk", "TDatabaseBlock", bsRectangle, {}},
    {"Flowchart - Direct access storage", "TDatabaseBlock", bsRectangle, {}},
    {"Flowchart - Online storage", "TDatabaseBlock", bsRectangle, {}},
    {"Flowchart - Connector", "TDiagramBlock", bsEllipse, {}},
    {"Flowchart - Or", "TDiagramBlock", bsEllipse, {}},
    {"Flowchart - Summing junction", "TDiagramBlock", bsEllipse, {}},
    {"Flowchart - Annotation", "TFlowCommentBlock", bsRectangle, {}},
    {"UML - Note", "TUMLNoteBlock", bsRectangle, {}},
    {"UML - Actor", "TUMLActorBlock", bsRectangle, {}},
    {"UML - Usecase", "TUMLUseCaseBlock", bsRectangle, {}},
    {"UML - Component", "TUMLComponentBlock", bsRectangle, {}},
    {"UML - LargePackage", "TUMLPackageBlock", bsRectangle, {}},
    {"UML - SmallPackage", "TUMLPackageBlock", bsRectangle, {}},
    {"UML - State", "TUMLStateBlock", bsRectangle, {}},
    {"UML - Activity", "TUMLActionStateBlock", bsRectangle, {}},
    {"UML - Lifeline", "TUMLObjectLifelineBlock", bsRectangle, {}},
    {"UML - Node", "TUMLNodeBlock", bsRectangle, {}},
    {"UML - Branch", "TUMLDecisionBlock", bsRectangle, {}},
    {"UML - Fork", "TUMLTransitionForkBlock", bsRectangle, {}},
    {"ER - Entity", "TDiagramBlock", bsRectangle, kBoxPoints},
    {"ER - Relationship", "TDiagramBlock", bsDiamond, {}},
    {"ER - Attribute", "TDiagramBlock", bsEllipse, {}},
};

struct TPolygonEntry {
  const char* Type;
  std::initializer_list<TDot> Points;
};

const TPolygonEntry kPolygons[] = {
    {"Flowchart - Preparation", {{0.1, 0}, {0.9, 0}, {1, 0.5}, {0.9, 1}, {0.1, 1}, {0, 0.5}}},
    {"Flowchart - Manual operation", {{0, 0}, {1, 0}, {0.8, 1}, {0.2, 1}}},
    {"Flowchart - Merge", {{0, 0}, {1, 0}, {0.5, 1}}},
    {"Flowchart - Extract", {{0.5, 0}, {1, 1}, {0, 1}}},
    {"Flowchart - Off page connector", {{0, 0}, {1, 0}, {1, 0.75}, {0.5, 1}, {0, 0.75}}},
    {"Flowchart - Offpage connector", {{0, 0}, {1, 0}, {1, 0.75}, {0.5, 1}, {0, 0.75}}},
    {"Flowchart - Punched card", {{0.2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.2}}},
    {"Flowchart - Card", {{0.2, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0.2}}},
};

struct TLineEntry {
  const char* Type;
  TDiagramLineStyle Style;
  std::optional<TDiaArrow> Start, End;
  bool Dashed;
};

constexpr TDiaArrow kHollowTriangle{asSolidArrow, false};
constexpr TDiaArrow kOpenArrow{asLineArrow, true};

const TLineEntry kLines[] = {
    {"Standard - Line", lsLine, {}, {}, false},
    {"Standard - PolyLine", lsLine, {}, {}, false},
    {"Standard - ZigZagLine", lsSideLine, {}, {}, false},
    {"Standard - BezierLine", lsBezier, {}, {}, false},
    {"Standard - Arc", lsBezier, {}, {}, false},
    // The superclass (or the interface) is at the first handle, where the triangle is.
    {"UML - Generalization", lsSideLine, kHollowTriangle, TDiaArrow{}, false},
    {"UML - Realizes", lsSideLine, kHollowTriangle, TDiaArrow{}, true},
    {"UML - Dependency", lsSideLine, TDiaArrow{}, kOpenArrow, true},
    {"UML - Association", lsSideLine, TDiaArrow{}, TDiaArrow{}, false},
    {"UML - Message", lsLine, TDiaArrow{}, TDiaArrow{asSolidArrow, true}, false},
    {"UML - Constraint", lsLine, TDiaArrow{}, kOpenArrow, true},
    {"UML - Transition", lsBezier, TDiaArrow{}, kOpenArrow, false},
    {"ER - Participation", lsSideLine, TDiaArrow{}, TDiaArrow{}, false},
};

}  // namespace

TDiaKind KindOfType(const QString& AType, bool AHasOrthPoints, bool AHasEndpoints, bool AHasBezierPoints) {
  TDiaKind kind;
  if (AType == QLatin1String("Standard - Text")) {
    kind.Role = drText;
    kind.ClassName = QStringLiteral("TTextBlock");
    return kind;
  }
  if (AType == QLatin1String("Standard - Image")) {
    kind.Role = drPicture;
    kind.Connections = kBoxPoints;
    return kind;
  }
  if (AType == QLatin1String("Standard - Polygon") || AType == QLatin1String("Standard - Beziergon")) {
    kind.Role = drPolygon;
    kind.ClassName = QStringLiteral("TPolygonBlock");
    return kind;
  }
  if (AType == QLatin1String("UML - Class")) {
    kind.Role = drClass;
    kind.ClassName = QStringLiteral("TUMLClassBlock");
    kind.Connections = kClassPoints;
    return kind;
  }
  if (AType == QLatin1String("UML - State Term")) {
    // Which of the two it is comes from the object's is_final flag.
    kind.ClassName = QStringLiteral("TUMLInitialStateBlock");
    return kind;
  }
  for (const TBlockEntry& e : kBlocks)
    if (AType == QLatin1String(e.Type)) {
      kind.ClassName = QLatin1String(e.ClassName);
      kind.Shape = e.Shape;
      kind.Connections = e.Connections;
      return kind;
    }
  for (const TPolygonEntry& e : kPolygons)
    if (AType == QLatin1String(e.Type)) {
      kind.ClassName = QStringLiteral("TPolygonBlock");
      kind.Polygon.assign(e.Points.begin(), e.Points.end());
      return kind;
    }
  for (const TLineEntry& e : kLines)
    if (AType == QLatin1String(e.Type)) {
      kind.Role = drLine;
      kind.LineStyle = e.Style;
      kind.StartArrow = e.Start;
      kind.EndArrow = e.End;
      kind.Dashed = e.Dashed;
      return kind;
    }
  // Another sheet's object: a connector when it has a connector's points, else a box.
  if (AHasOrthPoints || AHasEndpoints || AHasBezierPoints) {
    kind.Role = drLine;
    kind.LineStyle = AHasOrthPoints ? lsSideLine : AHasBezierPoints ? lsBezier : lsLine;
    kind.Approximated = true;
    return kind;
  }
  kind.Approximated = true;
  return kind;
}

std::optional<TDiaArrow> ArrowOf(int ADiaArrow) {
  // Index: Dia's arrow number. Hollow heads are the filled shape with a white brush.
  static constexpr TDiaArrow kArrows[] = {
      {asNone, true},            // none
      {asLineArrow, true},       // lines
      {asSolidArrow, false},     // hollow triangle
      {asSolidArrow, true},      // filled triangle
      {asAngledDiamond, false},  // hollow diamond
      {asAngledDiamond, true},   // filled diamond
      {asHalfLine, true},        // half head
      {asHalfLine, true},        // slashed cross
      {asEllipse, true},         // filled ellipse
      {asEllipse, false},        // hollow ellipse
      {asSolidArrow, false},     // double hollow triangle
      {asSolidArrow, true},      // double filled triangle
      {asSolidArrow, false},     // unfilled triangle
      {asEllipse, true},         // filled dot
      {asEllipse, false},        // dimension origin
      {asEllipse, false},        // blanked dot
      {asRectangle, true},       // filled box
      {asRectangle, false},      // blanked box
      {asLineArrow, true},       // slash arrow
      {asLineArrow, true},       // integral symbol
      {asLineArrow, true},       // crow foot
      {asHalfLine, true},        // cross
      {asSolidArrow, true},      // filled concave
      {asSolidArrow, false},     // blanked concave
      {asEllipse, false},        // round
      {asAngledDiamond, false},  // half diamond
      {asEllipse, false},        // open round
      {asSolidArrow, true},      // filled dot and triangle
      {asLineArrow, true},       // one or many
      {asLineArrow, true},       // none or many
      {asEllipse, false},        // one or none
      {asHalfLine, true},        // one exactly
      {asHalfLine, true},        // backslash
      {asEllipse, true},         // three dots
  };
  if (ADiaArrow < 0 || ADiaArrow >= int(std::size(kArrows))) return std::nullopt;
  return kArrows[ADiaArrow];
}

}  // namespace tarnwick::interop::dia
