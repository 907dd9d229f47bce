#include "diagram/model/ControlSketch.h"

#include "diagram/model/TextCells.h"
#include "graphics/Transparency.h"
#include "platform/gui/Font.h"

namespace tarnwick {

bool TControlSketch::TextLeftOut(const TTextCells& ACells) const {
  for (int i = 0; i < ACells.Count(); ++i) {
    const TTextCell* cell = ACells.GetItems(i);
    if (!cell->GetVisible()) continue;
    if (cell->GetCellFrame()->GetVisible()) return false;
    if (!cell->GetText().isEmpty() && cell->GetFont()->PixelHeight() * FScale >= MaxTextPixels) return false;
  }
  return true;
}

QColor TControlSketch::WithTransparency(QColor AColor, int ATransparency) {
  if (ATransparency > 0) AColor.setAlpha(AColor.alpha() * TransparencyToAlpha(ATransparency) / 255);
  return AColor;
}

}  // namespace tarnwick
