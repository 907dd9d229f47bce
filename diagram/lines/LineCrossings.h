#pragma once
// Where the lines of a diagram cross, for the jumps a line draws over the lines painted
// before it. A paint pass files each line's segments as the line is painted, in buckets of
// a uniform grid, so a line asks only about the segments painted before it and near it.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "geometry/Dot.h"

namespace tarnwick {

class TCustomDiagramLine;
class TDiagramHost;

class TLineCrossings {
 public:
  // Files the segments of a polyline.
  void Add(const TDotArray& APoints);
  // The distances along A-B at which it properly crosses a filed segment (crossings at
  // either segment's end do not count), ascending, into AOut.
  void CrossingsOf(TDot A, TDot B, std::vector<double>& AOut) const;
  // A digest of every point filed so far, in order. Where a line is painted after the same
  // filed segments as last time, its crossings are the same, so it keeps its jumps.
  uint64_t Digest() const { return FDigest; }

 private:
  struct TSegment {
    TDot A, B;
  };
  static int64_t Key(int64_t X, int64_t Y) { return (X << 32) ^ (Y & 0xffffffff); }
  // The bucket range of a segment; false when it spans too many buckets to file by bucket.
  static bool CellRange(TDot A, TDot B, int64_t& AX0, int64_t& AY0, int64_t& AX1, int64_t& AY1);
  // Files the segments added since the last query in their buckets. A pass whose lines all
  // keep their jumps never asks, and so never fills the buckets.
  void FileNewSegments() const;

  std::vector<TSegment> FSegments;
  mutable std::unordered_map<int64_t, std::vector<int>> FBuckets;
  mutable std::vector<int> FWide;  // segments asked about by every query
  mutable std::size_t FFiled = 0;  // segments already in their buckets
  mutable std::vector<unsigned> FSeen;
  mutable unsigned FStamp = 0;
  uint64_t FDigest = 0;
};

// Closes each piece of a line's stroked pieces: no point of a drawn line lies there.
inline constexpr TDot PieceEnd{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
// Within a piece, the three points after this mark are a cubic curve's two control points
// and its end, drawn from the point before the mark.
inline constexpr TDot PieceCurve{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

// What a line with jumps strokes, kept from one paint to the next: the pieces, one after the
// other, each closed by PieceEnd (an arc's curves marked by PieceCurve), and what they were
// made from. While the line's points, its jump radius and style and the segments painted
// before it stay the same, the pieces do too, and painting builds nothing.
struct TJumpedPath {
  TDotArray Pieces;
  TDotArray Points;
  uint64_t Before = 0;
  double Radius = 0;
  int Style = 0;
  int Chords = 0;  // an arc's chords, 0 for one curve
  bool Valid = false;
};

// The crossings a line's jumps go over: the paint pass's index, filed as lines are painted;
// outside a pass, a fresh index of the lines before ALine in the diagram's order.
const TLineCrossings& LineCrossingsFor(TDiagramHost& AHost, TCustomDiagramLine* ALine, TLineCrossings& AScratch);

}  // namespace tarnwick
