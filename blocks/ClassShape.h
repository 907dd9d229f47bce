#pragma once
// The Shape of a block whose class draws its own outline (flowchart symbols, notes, lists,
// electric symbols, data-flow blocks). The class sets it in its constructor, so documents
// do not carry it: other readers of these classes do not know the property and stop at
// it. It is still read, so files written before it was left out open as they did.
#include "diagram/model/BlockShapes.h"
#include "diagram/model/CustomBlock.h"
#include "platform/core/Properties.h"

namespace tarnwick {

inline TPropInfo ClassShapeProp() {
  using B = TCustomDiagramBlock;
  return EnumProp("Shape", BlockShapeType(), &B::GetShape, &B::SetShape).NotStored();
}

}  // namespace tarnwick
