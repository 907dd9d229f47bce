#include "diagram/view/interaction/LiveRouting.h"

#include <unordered_set>

#include "diagram/lines/CustomLine.h"
#include "diagram/lines/SideLineRouter.h"
#include "diagram/lines/routing/LineRouting.h"
#include "diagram/lines/routing/OrthogonalRouter.h"
#include "diagram/model/DiagramHost.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramControlList.h"

namespace tarnwick {

namespace {

TDot Plus(TDot A, TDot B) { return TDot{A.X + B.X, A.Y + B.Y}; }
TDot Minus(TDot A, TDot B) { return TDot{A.X - B.X, A.Y - B.Y}; }

TSquare Shift(const TSquare& S, TDot D) { return TSquare{S.Left + D.X, S.Top + D.Y, S.Right + D.X, S.Bottom + D.Y}; }

TDotArray Shifted(TDotArray P, TDot D) {
  for (TDot& d : P) d = Plus(d, D);
  return P;
}

TSquare BoundsOf(const TDotArray& P) {
  TSquare r{P.empty() ? 0 : P.front().X, P.empty() ? 0 : P.front().Y, P.empty() ? 0 : P.front().X,
            P.empty() ? 0 : P.front().Y};
  for (TDot d : P) {
    r.Left = std::min(r.Left, d.X);
    r.Top = std::min(r.Top, d.Y);
    r.Right = std::max(r.Right, d.X);
    r.Bottom = std::max(r.Bottom, d.Y);
  }
  return r;
}

TLinkPoint* AnchorOf(TLinkPoint* AEnd) { return AEnd ? AEnd->GetAnchorLink() : nullptr; }

}  // namespace

TLiveRouting::TLiveRouting() = default;
TLiveRouting::~TLiveRouting() = default;

void TLiveRouting::AddMoved(TDiagramControl* AControl, TDot ADelta) {
  if (!AControl || FMoved.count(AControl)) return;
  FMoved.emplace(AControl, ADelta);
  // A group moves its members.
  for (int i = 0; i < AControl->GetMemberCount(); ++i) AddMoved(AControl->GetMember(i), ADelta);
}

void TLiveRouting::Begin(TdvDiagram& ADiagram, const std::vector<TDiagramControl*>& AMovers) {
  End();
  TDiagramHost& host = *DiagramHostOf(&ADiagram);
  FMovers = AMovers;
  FMoved.clear();
  for (TDiagramControl* c : AMovers) AddMoved(c, TDot{});
  // The index keeps the routed lines at hand: a drag on a large drawing of other lines
  // does not look at all of them.
  for (TDiagramControl* c : TDiagramControlList::Of(ADiagram).FIndex.RoutedLines()) {
    if (!c->IsVisible()) continue;
    auto* line = static_cast<TCustomDiagramLine*>(c);
    TRoutedLine r;
    r.Line = line;
    r.Original = RouteOfLine(line);
    if (r.Original.size() < 2) continue;
    r.Bounds = BoundsOf(r.Original);
    TLinkPoint* a1 = AnchorOf(line->GetSourceLinkPoint());
    TLinkPoint* a2 = AnchorOf(line->GetTargetLinkPoint());
    r.End1 = a1 ? a1->DiagramPoint() : r.Original.front();
    r.End2 = a2 ? a2->DiagramPoint() : r.Original.back();
    r.Control1 = a1 ? a1->GetDControl() : nullptr;
    r.Control2 = a2 ? a2->GetDControl() : nullptr;
    FLines.push_back(r);
    FOriginals.push_back(r.Original);
  }
  if (FLines.empty()) return;
  FScene = std::make_unique<TRoutingScene>(host);
  for (TRoutedLine& r : FLines) {
    r.Line->SetPreviewRoute({});
    // Lines hanging on what moves follow it from the first step: they leave the picture now.
    if ((FMoved.count(r.Control1) || FMoved.count(r.Control2)) && r.Line->GetIntPaintMode() == pmNormal) {
      r.Line->SetPaintMode(pmCursorOnly);
      r.Excluded = true;
    }
  }
}

bool TLiveRouting::Crosses(const TRoutedLine& ALine, const TDotArray& ARoute) const {
  const double clearance = FScene->Options().Margin - 1;
  const int own1 = FScene->IndexOf(ALine.Control1), own2 = FScene->IndexOf(ALine.Control2);
  const TSquare reach = BoundsOf(ARoute);
  for (int k : FMovingObstacles) {
    const TSquare box = GrowSquare(FScene->Obstacles().Box(k), clearance);
    if (!(box.Left < reach.Right && reach.Left < box.Right && box.Top < reach.Bottom && reach.Top < box.Bottom))
      continue;
    for (size_t i = 1; i < ARoute.size(); ++i) {
      if ((i == 1 && k == own1) || (i + 1 == ARoute.size() && k == own2)) continue;
      if (SegmentEntersBox(ARoute[i - 1], ARoute[i], box)) return true;
    }
  }
  return false;
}

bool TLiveRouting::Step(const std::vector<TDot>& ADeltas) {
  if (!FScene) return false;
  FMoved.clear();
  for (size_t i = 0; i < FMovers.size() && i < ADeltas.size(); ++i) AddMoved(FMovers[i], ADeltas[i]);
  FMovingObstacles.clear();
  for (const auto& [control, delta] : FMoved) {
    const int k = FScene->IndexOf(control);
    if (k < 0) continue;
    const TSquare start = FStartBoxes.emplace(k, FScene->Obstacles().Box(k)).first->second;
    FScene->MoveObstacle(k, Shift(start, delta));
    FMovingObstacles.push_back(k);
  }
  auto deltaOf = [this](const TDiagramControl* C, TDot& ADelta) {
    const auto it = C ? FMoved.find(C) : FMoved.end();
    if (it == FMoved.end()) return false;
    ADelta = it->second;
    return true;
  };
  const double clearance = FScene->Options().Margin - 1;
  // What every line shows as the step goes on; others make room beside these.
  std::vector<TDotArray> current = FOriginals;
  std::vector<TDotArray> shown(FLines.size());
  std::vector<bool> crossing(FLines.size(), false);
  // First the lines whose ends moved, one by one as the lines follow their blocks when the
  // move is completed; then the lines a block came across, together, as they are mended.
  for (size_t k = 0; k < FLines.size(); ++k) {
    TRoutedLine& r = FLines[k];
    TDot d1, d2, own;
    TDot p1 = r.End1, p2 = r.End2;
    if (deltaOf(r.Line, own)) {
      p1 = Plus(p1, own);
      p2 = Plus(p2, own);
    } else {
      if (deltaOf(r.Control1, d1)) p1 = Plus(p1, d1);
      if (deltaOf(r.Control2, d2)) p2 = Plus(p2, d2);
    }
    const TDot m1 = Minus(p1, r.End1), m2 = Minus(p2, r.End2);
    if (m1 == TDot{} && m2 == TDot{}) {
      // Ends where they were: the line keeps its route unless a moving block lies across it.
      shown[k] = r.Original;
      crossing[k] = Crosses(r, r.Original);
      continue;
    }
    if (m1 == m2) {
      // Both ends moved together: the route is carried along while it stays clear.
      TDotArray moved = Shifted(r.Original, m1);
      if (RouteIsClear(moved, FScene->IndexOf(r.Control1), FScene->IndexOf(r.Control2), FScene->Obstacles(),
                       clearance)) {
        shown[k] = current[k] = std::move(moved);
        continue;
      }
    }
    const TRouteEnd a = FScene->EndOf(p1, AnchorOf(r.Line->GetSourceLinkPoint()), aoNone);
    const TRouteEnd b = FScene->EndOf(p2, AnchorOf(r.Line->GetTargetLinkPoint()), aoNone);
    if (std::optional<TDotArray> fresh = RouteBetween(*FScene, a, b, current, static_cast<int>(k))) {
      shown[k] = std::move(*fresh);
    } else {
      // No way round: the plain side-line route, as the line will take when dropped.
      TSideLineMemory memory;
      memory.Handles = r.Original;
      shown[k] = RouteSideLine(p1, a.Dir, p2, b.Dir, memory).Points;
    }
    current[k] = shown[k];
  }
  std::vector<bool> movable(FLines.size(), false);
  bool anyCrossing = false;
  for (size_t k = 0; k < FLines.size(); ++k) {
    if (!crossing[k]) continue;
    TRoutedLine& r = FLines[k];
    const TRouteEnd a = FScene->EndOf(r.End1, AnchorOf(r.Line->GetSourceLinkPoint()), aoNone);
    const TRouteEnd b = FScene->EndOf(r.End2, AnchorOf(r.Line->GetTargetLinkPoint()), aoNone);
    if (std::optional<TDotArray> fresh = RouteAround(a, b, FScene->Obstacles(), FScene->Options())) {
      current[k] = std::move(*fresh);
      movable[k] = anyCrossing = true;
    } else {
      TSideLineMemory memory;
      memory.Handles = r.Original;
      shown[k] = current[k] = RouteSideLine(r.End1, a.Dir, r.End2, b.Dir, memory).Points;
    }
  }
  if (anyCrossing) {
    NudgeAmong(current, movable, *FScene);
    for (size_t k = 0; k < FLines.size(); ++k)
      if (movable[k]) shown[k] = current[k];
  }
  bool more = false;
  for (size_t k = 0; k < FLines.size(); ++k) {
    TRoutedLine& r = FLines[k];
    const bool preview = !(shown[k] == r.Original);
    if (preview || r.Previewing) r.Line->SetPreviewRoute(preview ? shown[k] : TDotArray{});
    r.Previewing = preview;
    if (preview && !r.Excluded && r.Line->GetIntPaintMode() == pmNormal) {
      r.Line->SetPaintMode(pmCursorOnly);
      r.Excluded = true;
      more = true;
    }
  }
  return more;
}

int TLiveRouting::PreviewCount() const {
  int n = 0;
  for (const TRoutedLine& r : FLines) n += r.Previewing ? 1 : 0;
  return n;
}

void TLiveRouting::End() {
  for (TRoutedLine& r : FLines) {
    if (r.Excluded && r.Line->GetIntPaintMode() == pmCursorOnly) r.Line->SetPaintMode(pmNormal);
    if (r.Previewing) r.Line->SetPreviewRoute({});
  }
  FLines.clear();
  FOriginals.clear();
  FStartBoxes.clear();
  FMoved.clear();
  FMovingObstacles.clear();
  FMovers.clear();
  FScene.reset();
}

}  // namespace tarnwick
