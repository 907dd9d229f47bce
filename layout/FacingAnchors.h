#pragma once
// After a layout the blocks stand elsewhere, but every line still leaves its blocks at the
// link points it had, which may now face away from the other end: the line then cuts across
// its own blocks. This moves each end to the link point that faces the other end.
namespace tarnwick {

class TdvDiagram;

// Re-anchors the ends of every line anchored at a block. A block's link points are places a
// line may move among only when they face all four ways (up, down, left and right, after
// the block's rotation), as the points round a shape's outline do; the terminals of a symbol
// or the points of a lifeline each mean something of their own, and an end anchored there
// stays. When the blocks stand in ranks down the page, every line joining a block wholly
// above the other and most running down (as after a layered layout; likewise across the
// page), a line that runs down leaves its source at the bottom and enters its target at the
// top. Any other end takes the point that faces the other end best. Records no undo step:
// the caller's operation does.
void AnchorLinesFacing(TdvDiagram& ADiagram);

}  // namespace tarnwick
