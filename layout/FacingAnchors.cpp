#include "layout/FacingAnchors.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "diagram/lines/CustomLine.h"
#include "diagram/model/CustomBlock.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/UpdateGuard.h"

namespace tarnwick {

namespace {

constexpr double kTiny = 1e-9;

double Dot(TDot A, TDot B) { return A.X * B.X + A.Y * B.Y; }

// The way a line leaves a link point on the screen, as a unit step and as one bit of four;
// none for a point without a signed orientation.
struct TOutward {
  TDot Step;
  int Side;
};
constexpr int kAllSides = 0b1111;

std::optional<TOutward> OutwardOf(const TLinkPoint& APoint) {
  switch (APoint.GetRealOrientation()) {
    case aoUp:
      return TOutward{{0, -1}, 1};
    case aoDown:
      return TOutward{{0, 1}, 2};
    case aoLeft:
      return TOutward{{-1, 0}, 4};
    case aoRight:
      return TOutward{{1, 0}, 8};
    default:
      return std::nullopt;
  }
}

// The box a block covers on the page: its bounds, turned with it.
TSquare BoxOf(const TCustomDiagramBlock& ABlock) {
  const TSquare r = ABlock.GetBoundsRect();
  if (ABlock.GetAngle() == 0) return r;
  const double a = ABlock.GetAngle() * std::numbers::pi / 180, sn = std::sin(a), cs = std::cos(a);
  const double cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  TSquare box{INFINITY, INFINITY, -INFINITY, -INFINITY};
  for (double x : {r.Left - cx, r.Right - cx})
    for (double y : {r.Top - cy, r.Bottom - cy}) {
      const double px = cx + x * cs - y * sn, py = cy + x * sn + y * cs;
      box = {std::min(box.Left, px), std::min(box.Top, py), std::max(box.Right, px), std::max(box.Bottom, py)};
    }
  return box;
}

TDot CentreOf(const TSquare& R) { return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

struct TPlace {
  TLinkPoint* Point;
  TDot At;
  TDot Out;
};

// One end of a line: the block it is anchored to, if any, and the places it may take there
// (none: the end stays where it is).
struct TEnd {
  TLinkPoint* Point = nullptr;
  TCustomDiagramBlock* Block = nullptr;
  std::vector<TPlace> Places;

  TLinkPoint* Current() const { return Point ? Point->GetAnchorLink() : nullptr; }
  TDot Position() const {
    if (TLinkPoint* anchor = Current()) return anchor->DiagramPoint();
    return Point ? Point->DiagramPoint() : TDot{};
  }
};

TEnd EndOf(TdvDiagram& ADiagram, TLinkPoint* APoint) {
  TEnd end;
  end.Point = APoint;
  TLinkPoint* current = end.Current();
  if (!current) return end;
  end.Block = dynamic_cast<TCustomDiagramBlock*>(current->GetDControl());
  if (!end.Block) return end;
  int sides = 0;
  bool currentIsPlace = false;
  TLinkPoints* points = end.Block->GetLinkPoints();
  for (int i = 0; i < points->Count(); ++i) {
    TLinkPoint* p = points->GetItems(i);
    const std::optional<TOutward> out = OutwardOf(*p);
    if (!out || !p->GetVisible()) continue;
    sides |= out->Side;
    if (p != current && (!p->GetAcceptAnchoreds() || !ADiagram.AcceptAnchor(APoint, p))) continue;
    end.Places.push_back({p, p->DiagramPoint(), out->Step});
    currentIsPlace = currentIsPlace || p == current;
  }
  if (sides != kAllSides || !currentIsPlace) end.Places.clear();
  return end;
}

struct TLineEnds {
  TEnd Source;
  TEnd Target;
};

// Whether ATo lies wholly beyond AFrom in the direction AFlow (down or right); with
// AReverse, wholly before it.
bool Beyond(const TCustomDiagramBlock& AFrom, const TCustomDiagramBlock& ATo, TDot AFlow, bool AReverse = false) {
  const TSquare from = BoxOf(AReverse ? ATo : AFrom), to = BoxOf(AReverse ? AFrom : ATo);
  return AFlow.Y > 0 ? to.Top >= from.Bottom : to.Left >= from.Right;
}

// The drawing runs down when every line between two blocks joins a block wholly above the
// other (the blocks stand in ranks, as a layered layout puts them) and more lines run down
// than up; likewise right. A drawing that does both runs the way more lines do, down on a
// tie.
std::optional<TDot> FlowOf(const std::vector<TLineEnds>& ALines) {
  constexpr TDot kDown{0, 1}, kRight{1, 0};
  int between = 0, down = 0, up = 0, right = 0, left = 0;
  for (const auto& [source, target] : ALines) {
    if (!source.Block || !target.Block) continue;
    ++between;
    down += Beyond(*source.Block, *target.Block, kDown);
    up += Beyond(*source.Block, *target.Block, kDown, true);
    right += Beyond(*source.Block, *target.Block, kRight);
    left += Beyond(*source.Block, *target.Block, kRight, true);
  }
  const bool ranksDown = between > 0 && down + up == between && down > up;
  const bool ranksRight = between > 0 && right + left == between && right > left;
  if (ranksDown && (!ranksRight || down >= right)) return kDown;
  if (ranksRight) return kRight;
  return std::nullopt;
}

// The place facing ADirection nearest to ATowards across that direction; null when the
// block has none facing that way.
const TPlace* AlongFlow(const TEnd& AEnd, TDot ADirection, TDot ATowards) {
  const TPlace* best = nullptr;
  double bestAcross = INFINITY;
  for (const TPlace& place : AEnd.Places) {
    if (Dot(place.Out, ADirection) < 1 - kTiny) continue;
    const TDot v{ATowards.X - place.At.X, ATowards.Y - place.At.Y};
    const double across = std::abs(v.X * ADirection.Y - v.Y * ADirection.X);
    if (across < bestAcross - kTiny || (across <= bestAcross + kTiny && place.Point == AEnd.Current())) {
      best = &place;
      bestAcross = across;
    }
  }
  return best;
}

// The place a line leaves most nearly straight toward ATowards; the current place wins a
// tie, then the nearer one.
const TPlace* Facing(const TEnd& AEnd, TDot ATowards) {
  const TPlace* best = nullptr;
  double bestScore = -INFINITY, bestDistance = INFINITY;
  for (const TPlace& place : AEnd.Places) {
    const TDot v{ATowards.X - place.At.X, ATowards.Y - place.At.Y};
    const double distance = std::hypot(v.X, v.Y);
    const double score = distance > kTiny ? Dot(place.Out, v) / distance : 0;
    const bool tie = std::abs(score - bestScore) <= kTiny;
    if ((!tie && score > bestScore) ||
        (tie && (place.Point == AEnd.Current() || (best->Point != AEnd.Current() && distance < bestDistance)))) {
      best = &place;
      bestScore = score;
      bestDistance = distance;
    }
  }
  return best;
}

// Where AEnd should be anchored, facing AOther: the other block's centre when that end
// may move too, else the other end itself.
const TPlace* Choose(const TEnd& AEnd, const TEnd& AOther, std::optional<TDot> AFlow, bool AIsSource) {
  const TDot towards = AOther.Places.empty() ? AOther.Position() : CentreOf(BoxOf(*AOther.Block));
  if (AFlow && AEnd.Block && AOther.Block) {
    const TCustomDiagramBlock& from = AIsSource ? *AEnd.Block : *AOther.Block;
    const TCustomDiagramBlock& to = AIsSource ? *AOther.Block : *AEnd.Block;
    if (Beyond(from, to, *AFlow)) {
      const TDot direction = AIsSource ? *AFlow : TDot{-AFlow->X, -AFlow->Y};
      if (const TPlace* place = AlongFlow(AEnd, direction, towards)) return place;
    }
  }
  return Facing(AEnd, towards);
}

// A line from APlace toward ATo that heads back into its block gets the place facing ATo.
const TPlace* KeepOutside(const TEnd& AEnd, const TPlace* APlace, TDot ATo) {
  if (!APlace) return APlace;
  const TDot v{ATo.X - APlace->At.X, ATo.Y - APlace->At.Y};
  return Dot(APlace->Out, v) < 0 ? Facing(AEnd, ATo) : APlace;
}

}  // namespace

void AnchorLinesFacing(TdvDiagram& ADiagram) {
  std::vector<TLineEnds> lines;
  for (int i = 0; i < ADiagram.LinkCount(); ++i) {
    auto* line = dynamic_cast<TCustomDiagramLine*>(ADiagram.GetLinks(i));
    if (!line) continue;
    TLineEnds ends{EndOf(ADiagram, line->GetSourceLinkPoint()), EndOf(ADiagram, line->GetTargetLinkPoint())};
    // A line from a block back to itself has no other end to face.
    if (ends.Source.Block && ends.Source.Block == ends.Target.Block) continue;
    if (ends.Source.Places.empty() && ends.Target.Places.empty()) continue;
    lines.push_back(std::move(ends));
  }
  const std::optional<TDot> flow = FlowOf(lines);

  // Programmatic work: the caller reports the change and records the undo step.
  TDiagramUpdate internal(ADiagram, ukInternal);
  for (const auto& [source, target] : lines) {
    const TPlace* from = source.Places.empty() ? nullptr : Choose(source, target, flow, true);
    const TPlace* to = target.Places.empty() ? nullptr : Choose(target, source, flow, false);
    from = KeepOutside(source, from, to ? to->At : target.Position());
    to = KeepOutside(target, to, from ? from->At : source.Position());
    if (from && from->Point != source.Current()) source.Point->SetAnchorLink(from->Point);
    if (to && to->Point != target.Current()) target.Point->SetAnchorLink(to->Point);
  }
}

}  // namespace tarnwick
