// Line jumps: where a line crosses a line painted before it, it leaves the crossing out
// (a gap) or bridges it with a half circle (an arc). The radius grows with the pen, so a
// thick line jumps clear of what it crosses. Only the painting changes: Points and hit
// testing keep the straight polyline.
#include <cmath>

#include "diagram/lines/CustomLine.h"
#include "diagram/lines/LineCrossings.h"
#include "diagram/model/DiagramHost.h"
#include "platform/gui/Pen.h"

namespace tarnwick {

namespace {

// A half circle is drawn as one cubic curve whose control points stand this many radii out
// from its ends, square to the line: the curve meets the circle at its ends and its top and
// strays from it by under 2 % of the radius between, about a tenth of a pixel for a thick
// pen.
// The engines stroke it in as few pieces as its size on the canvas needs, where a fixed run
// of short segments cost every small jump as much as a large one.
constexpr double HalfCircleHeight = 4.0 / 3.0;

// A jump only a few pixels across on a raster target is drawn as chords of its half circle:
// the rasteriser cuts a curve that small into more pieces than its pixels show, and every
// piece costs a stroke of its own. The chords stay within this many pixels of the circle;
// an arc that needs more of them than MaxChords is drawn as the curve.
constexpr double ChordTolerancePixels = 0.3;
constexpr int MaxChords = 4;

TDot Along(TDot P, TDot ADir, double ADistance) { return TDot{P.X + ADir.X * ADistance, P.Y + ADir.Y * ADistance}; }

// The chords a half circle of ARadius pixels needs, or 0 for the curve.
int ChordsFor(double ARadiusPixels) {
  if (!(ARadiusPixels > 0)) return 0;
  for (int k = 2; k <= MaxChords; ++k)
    if (ARadiusPixels * (1 - std::cos(M_PI / (2 * k))) <= ChordTolerancePixels) return k;
  return 0;
}

}  // namespace

const TDotArray& TCustomDiagramLine::JumpedPieces(double APixelsPerUnit) {
  TJumpedPath& j = FJumped;
  TDiagramHost* host = GetDiagramHost();
  if (FLineJumps == ljNone || !host || FPoints.size() < 2) {
    j.Valid = false;
    j.Pieces.assign(FPoints.begin(), FPoints.end());
    j.Pieces.push_back(PieceEnd);
    return j.Pieces;
  }
  // Outside a paint pass the index is made from the lines before this one, whose points
  // are recomputed; this line keeps the points it is being painted with.
  TLineCrossings scratch;
  const TLineCrossings& crossings = LineCrossingsFor(*host, this, scratch);
  const double r = 2.0 + 2.0 * std::max(1, CurrentPen()->GetWidth());
  const int chords = FLineJumps == ljArc ? ChordsFor(r * APixelsPerUnit) : 0;
  if (j.Valid && j.Before == crossings.Digest() && j.Radius == r && j.Style == FLineJumps && j.Chords == chords &&
      j.Points == FPoints)
    return j.Pieces;
  j.Valid = true;
  j.Before = crossings.Digest();
  j.Radius = r;
  j.Style = FLineJumps;
  j.Chords = chords;
  j.Points = FPoints;
  TDotArray& out = j.Pieces;
  out.clear();
  const TDotArray& pts = j.Points;
  std::vector<double> at;
  out.push_back(pts.front());
  for (size_t i = 1; i < pts.size(); ++i) {
    const TDot a = pts[i - 1], b = pts[i];
    const double len = std::hypot(b.X - a.X, b.Y - a.Y);
    if (len > 2 * r) {
      const TDot u{(b.X - a.X) / len, (b.Y - a.Y) / len};
      // The bridge bulges up on a horizontal leg and to the right on a vertical one.
      TDot n{u.Y, -u.X};
      if (n.Y > 0 || (n.Y == 0 && n.X < 0)) n = TDot{-n.X, -n.Y};
      double last = -1e300;
      crossings.CrossingsOf(a, b, at);
      for (double s : at) {
        // Too near a corner or the previous jump: drawn straight through.
        if (s < r || s > len - r || s - last < 2 * r) continue;
        last = s;
        const TDot in{a.X + u.X * (s - r), a.Y + u.Y * (s - r)}, out2{a.X + u.X * (s + r), a.Y + u.Y * (s + r)};
        out.push_back(in);
        if (FLineJumps == ljGap) {
          out.push_back(PieceEnd);
          out.push_back(out2);
          continue;
        }
        if (chords > 0) {
          // From the start of the jump round its top to its end: -u is angle 0, n is 90°.
          const TDot mid{a.X + u.X * s, a.Y + u.Y * s};
          for (int k = 1; k < chords; ++k) {
            const double t = M_PI * k / chords, c = std::cos(t) * r, h = std::sin(t) * r;
            out.push_back(TDot{mid.X - u.X * c + n.X * h, mid.Y - u.Y * c + n.Y * h});
          }
          out.push_back(out2);
          continue;
        }
        for (const TDot p : {PieceCurve, Along(in, n, HalfCircleHeight * r), Along(out2, n, HalfCircleHeight * r), out2})
          out.push_back(p);
      }
    }
    out.push_back(b);
  }
  out.push_back(PieceEnd);
  return out;
}

}  // namespace tarnwick
