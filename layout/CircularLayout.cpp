#include "layout/CircularLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <vector>

#include "layout/AreaGeometry.h"
#include "platform/core/Math.h"

namespace tarnwick {

namespace {

using TAdjacency = std::vector<std::vector<size_t>>;

TAdjacency NeighboursOf(const TLayoutArea& AArea) {
  std::unordered_map<const TLayoutBlock*, size_t> index;
  for (size_t i = 0; i < AArea.Blocks.size(); ++i) index.emplace(AArea.Blocks[i].get(), i);
  TAdjacency adjacency(AArea.Blocks.size());
  for (const auto& edge : AArea.Connections) {
    const size_t a = index.at(edge->FromBlock), b = index.at(edge->ToBlock);
    if (a == b) continue;
    adjacency[a].push_back(b);
    adjacency[b].push_back(a);
  }
  return adjacency;
}

// The connected groups, each in depth-first order from its first block, largest first.
std::vector<std::vector<size_t>> GroupsOf(const TAdjacency& AAdjacency) {
  std::vector<std::vector<size_t>> groups;
  std::vector<bool> seen(AAdjacency.size(), false);
  std::vector<size_t> stack;
  for (size_t start = 0; start < AAdjacency.size(); ++start) {
    if (seen[start]) continue;
    groups.emplace_back();
    stack.push_back(start);
    while (!stack.empty()) {
      const size_t v = stack.back();
      stack.pop_back();
      if (seen[v]) continue;
      seen[v] = true;
      groups.back().push_back(v);
      // Reversed, so the first neighbour is visited first.
      for (auto it = AAdjacency[v].rbegin(); it != AAdjacency[v].rend(); ++it)
        if (!seen[*it]) stack.push_back(*it);
    }
  }
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  return groups;
}

// How far apart the centres of A and B must be along the unit direction (AX, AY) for the
// blocks to be AGap apart: apart along x or along y, whichever that direction reaches first.
double NeededDistance(const TLayoutBlock& A, const TLayoutBlock& B, double AX, double AY, int AGap) {
  constexpr double kTiny = 1e-9;
  const double needX = (A.Width + B.Width) / 2.0 + AGap, needY = (A.Height + B.Height) / 2.0 + AGap;
  double need = std::numeric_limits<double>::infinity();
  if (std::abs(AX) > kTiny) need = needX / std::abs(AX);
  if (std::abs(AY) > kTiny) need = std::min(need, needY / std::abs(AY));
  return std::isfinite(need) ? need : 0.0;
}

// The angles of the blocks around the circle, the first at the top, going clockwise. Each
// block gets a share of the circle as long as it is along the circle where it sits (a wide
// block is long at the top, short at the sides), so neighbours end up about equally far
// apart. The shares depend on the angles, so a few rounds settle them.
std::vector<double> AnglesOnCircle(const TLayoutArea& AArea, const std::vector<size_t>& AGroup, int AGap) {
  const size_t n = AGroup.size();
  std::vector<double> angle(n), share(n);
  for (size_t k = 0; k < n; ++k) angle[k] = 2 * std::numbers::pi * k / n - std::numbers::pi / 2;
  for (int round = 0; round < 3; ++round) {
    double total = 0;
    for (size_t k = 0; k < n; ++k) {
      const TLayoutBlock& b = *AArea.Blocks[AGroup[k]];
      // The circle's direction at the block: its tangent.
      total += share[k] = std::max(NeededDistance(b, b, -std::sin(angle[k]), std::cos(angle[k]), AGap), 1.0);
    }
    double along = 0;
    for (size_t k = 0; k < n; ++k) {
      angle[k] = (along + share[k] / 2) / total * 2 * std::numbers::pi - std::numbers::pi / 2;
      along += share[k];
    }
  }
  return angle;
}

// Puts one group's blocks on a circle with its centre at the origin. The radius is the
// smallest that leaves every pair of neighbours on the circle AGap apart, so the circle
// grows with the blocks and the spacing and no further; two blocks stand one above the
// other, a single block sits on the centre.
void PlaceOnCircle(TLayoutArea& AArea, const std::vector<size_t>& AGroup, int AGap) {
  auto& nodes = AArea.Blocks;
  const size_t n = AGroup.size();
  const std::vector<double> angle = n > 1 ? AnglesOnCircle(AArea, AGroup, AGap) : std::vector<double>(1, 0.0);
  double radius = 0;
  for (size_t k = 0; n > 1 && k < n; ++k) {
    const size_t next = (k + 1) % n;
    const double dx = std::cos(angle[next]) - std::cos(angle[k]), dy = std::sin(angle[next]) - std::sin(angle[k]);
    // The chord between the two on a circle of radius 1.
    const double chord = std::hypot(dx, dy);
    if (chord < 1e-9) continue;
    // One unit more than needed, so rounding the positions to whole units keeps the gap.
    const double need = NeededDistance(*nodes[AGroup[k]], *nodes[AGroup[next]], dx / chord, dy / chord, AGap) + 1;
    radius = std::max(radius, need / chord);
  }
  for (size_t k = 0; k < n; ++k) {
    TLayoutBlock& block = *nodes[AGroup[k]];
    block.Left = Round(radius * std::cos(angle[k]) - block.Width / 2.0);
    block.Top = Round(radius * std::sin(angle[k]) - block.Height / 2.0);
  }
}

}  // namespace

void TCircularLayout::Execute(TLayoutArea& AArea) {
  if (AArea.Blocks.empty()) return;
  const TAreaBounds before = BoundsOf(AArea);
  const int gap = std::max(FSpacing, 0);
  const auto groups = GroupsOf(NeighboursOf(AArea));

  // Each group is laid out alone, then moved into rows about as wide as the groups would
  // be in a square.
  std::vector<TAreaBounds> bounds;
  double area = 0;
  for (const auto& group : groups) {
    PlaceOnCircle(AArea, group, gap);
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    TAreaBounds b{kMax, kMax, kMin, kMin};
    for (size_t v : group) {
      const TLayoutBlock& n = *AArea.Blocks[v];
      b = {std::min(b.Left, n.Left), std::min(b.Top, n.Top), std::max(b.Right, n.Left + n.Width),
           std::max(b.Bottom, n.Top + n.Height)};
    }
    bounds.push_back(b);
    area += double(b.Right - b.Left + gap) * (b.Bottom - b.Top + gap);
  }
  const double rowWidth = std::max(std::sqrt(area) * 1.2, double(bounds.front().Right - bounds.front().Left));
  double x = 0, y = 0, rowHeight = 0;
  for (size_t g = 0; g < groups.size(); ++g) {
    const TAreaBounds& b = bounds[g];
    const int w = b.Right - b.Left, h = b.Bottom - b.Top;
    if (x > 0 && x + w > rowWidth) {
      x = 0;
      y += rowHeight + gap;
      rowHeight = 0;
    }
    for (size_t v : groups[g]) {
      AArea.Blocks[v]->Left += static_cast<int>(x) - b.Left;
      AArea.Blocks[v]->Top += static_cast<int>(y) - b.Top;
    }
    x += w + gap;
    rowHeight = std::max(rowHeight, double(h));
  }
  SpreadNodesApart(AArea, gap);
  MoveAreaTo(AArea, before.Left, before.Top);
  ApplyNodes(AArea);
}

}  // namespace tarnwick
