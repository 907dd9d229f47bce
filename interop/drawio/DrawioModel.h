#pragma once
// The cells of one page of a draw.io file, as the file states them: ids, parents, values,
// style strings and geometry in the parent's coordinates. Reading stops at the first
// damage with the line it is on; every count and number is bounded.
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "geometry/Dot.h"

namespace tarnwick::interop::drawio {

struct TCell {
  QString Id, Parent, Source, Target;
  QString Value, Style;
  bool Vertex = false, Edge = false;
  bool Visible = true;
  // Geometry: a vertex's box in its parent's coordinates; for an edge the free end points
  // and the waypoints; for a label on an edge (Relative), its place along the edge.
  bool Relative = false;
  double X = 0, Y = 0, Width = 0, Height = 0;
  std::vector<TDot> Points;
  std::optional<TDot> SourcePoint, TargetPoint;
  qint64 Line = 0;  // where the cell starts, for messages
};

struct TDrawioPage {
  QStringList PageNames;  // every page of the file; one unnamed page for a bare model
  int Page = 0;           // the one read
  std::vector<TCell> Cells;
};

// The most cells a page may have, and the most waypoints an edge may have.
inline constexpr int kMaxCells = 1'000'000;
inline constexpr int kMaxPoints = 10'000;
// Coordinates beyond this are taken for damage, not drawing.
inline constexpr double kMaxCoordinate = 10'000'000;

// Reads page APage (from 0) of an mxfile document, or the one page of a bare
// mxGraphModel; with kNamesOnly, only the names of the pages. Raises EImportError with
// the page and line of what is wrong.
inline constexpr int kNamesOnly = -1;
TDrawioPage ReadDrawioPage(const QByteArray& AXml, int APage);

}  // namespace tarnwick::interop::drawio
