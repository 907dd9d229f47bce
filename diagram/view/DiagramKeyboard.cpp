// Working on a diagram without a pointer: a keyboard focus that walks the controls (Tab,
// Shift+Tab, Alt+arrows), selecting what it rests on (Space, Shift+Space), placing the
// armed kind (Enter), growing a chart by a connected copy (Ctrl+Alt+arrows) and joining
// blocks (Alt+Shift+arrows). The focus is the diagram's own, apart from the selection, so
// a screen reader can follow it and a sighted user sees it as a dotted ring.
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "diagram/lines/CustomLine.h"
#include "diagram/lines/LineClasses.h"
#include "diagram/lines/routing/LineRouting.h"
#include "diagram/model/CustomBlock.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/model/RegDControls.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/UpdateGuard.h"
#include "diagram/view/DiagramWindow.h"
#include "diagram/view/accessibility/DiagramAccessibility.h"
#include "diagram/view/accessibility/PlatformContrast.h"
#include "diagram/view/interaction/DiagramTools.h"
#include "diagram/view/interaction/LineEnds.h"
#include "platform/core/Math.h"

namespace tarnwick {

namespace {

enum TDirection { dirUp, dirLeft, dirDown, dirRight };

// Units between a block and the copy or armed kind placed beside it.
constexpr double PlacingGap = 60;

TDot Step(int ADirection) {
  switch (ADirection) {
    case dirUp:
      return TDot{0, -1};
    case dirLeft:
      return TDot{-1, 0};
    case dirDown:
      return TDot{0, 1};
    default:
      return TDot{1, 0};
  }
}

int DirectionOfKey(uint16_t Key) {
  switch (Key) {
    case vk::UP:
      return dirUp;
    case vk::LEFT:
      return dirLeft;
    case vk::DOWN:
      return dirDown;
    case vk::RIGHT:
      return dirRight;
    default:
      return -1;
  }
}

TSquare RectOf(TDiagramControl* AControl) {
  auto* block = dynamic_cast<TCustomDiagramBlock*>(AControl);
  return block ? block->GetBoundsRect() : AControl->ControlRect();
}

TDot Centre(const TSquare& R) { return TDot{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

bool Overlaps(const TSquare& A, const TSquare& B) {
  return A.Left < B.Right && B.Left < A.Right && A.Top < B.Bottom && B.Top < A.Bottom;
}

// The link point of ABlock nearest the place where the way from its centre to ATowards
// leaves its box; one is made there when the block takes link points of its own and has
// none that accepts lines. Null when the block takes no lines.
TLinkPoint* FacingLinkPoint(TDiagramControl* ABlock, TDot ATowards) {
  const TSquare r = RectOf(ABlock);
  const TDot c = Centre(r);
  const double dx = ATowards.X - c.X, dy = ATowards.Y - c.Y;
  const double hw = std::max(1e-9, (r.Right - r.Left) / 2), hh = std::max(1e-9, (r.Bottom - r.Top) / 2);
  const double scale = std::max(std::fabs(dx) / hw, std::fabs(dy) / hh);
  const TDot exit = scale > 0 ? TDot{c.X + dx / scale, c.Y + dy / scale} : c;
  TLinkPoint* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  TLinkPoints* points = ABlock->GetLinkPoints();
  for (int i = 0; i < points->Count(); ++i) {
    TLinkPoint* p = points->GetItems(i);
    if (!p->GetAcceptAnchoreds()) continue;
    const TDot at = ABlock->GetLinkPointPoint(p);
    const double d = std::hypot(at.X - exit.X, at.Y - exit.Y);
    if (d < bestDistance) {
      best = p;
      bestDistance = d;
    }
  }
  // A block with no link points at all could take no line otherwise; one that has points
  // of its own gets more only when it makes them where they are needed.
  if (best || (points->Count() > 0 && !ABlock->GetAutoCreateLinkPoints())) return best;
  // In the block's own (unturned) frame, at the middle of the side facing the way out.
  auto* block = dynamic_cast<TCustomDiagramBlock*>(ABlock);
  if (!block) return nullptr;
  const TSquare o = block->GetOriginalRect();
  const double mx = (o.Left + o.Right) / 2, my = (o.Top + o.Bottom) / 2;
  if (std::fabs(dx) / hw >= std::fabs(dy) / hh)
    return dx >= 0 ? points->Add(o.Right, my, aoRight) : points->Add(o.Left, my, aoLeft);
  return dy >= 0 ? points->Add(mx, o.Bottom, aoDown) : points->Add(mx, o.Top, aoUp);
}

}  // namespace

// ---- The focus ----

void TdvDiagram::SetFocusedControl(TDiagramControl* AControl) {
  if (AControl && (AControl->GetDiagram() != this || IsSelBlock(AControl))) AControl = nullptr;
  if (AControl == FFocusedControl) return;
  FFocusedControl = AControl;
  if (AControl) MakeControlVisible(AControl);
  RequestRedraw();
  AccessibleFocusChanged(*this, AControl);
}

bool TdvDiagram::FocusNextControl(bool AForward) {
  const int count = FControls->FDControls.Count();
  int index = FFocusedControl ? FControls->FDControls.IndexOf(FFocusedControl) : -1;
  // Without a focus, forward starts at the bottom of the z-order and backward at the top.
  if (index < 0) index = AForward ? -1 : count;
  for (int i = index + (AForward ? 1 : -1); i >= 0 && i < count; i += AForward ? 1 : -1) {
    TDiagramControl* c = FControls->FDControls[i];
    if (!c->IsVisible()) continue;
    SetFocusedControl(c);
    return true;
  }
  SetFocusedControl(nullptr);
  return false;
}

bool TdvDiagram::TabStep(bool AForward) {
  if (EditingText() || GetMouseState() != msBrowsing) return false;
  return FocusNextControl(AForward);
}

TDiagramControl* TdvDiagram::NearestBlock(int ADirection) const {
  const TSquare s = FFocusedControl ? RectOf(FFocusedControl) : SelectionBounds(true, 0);
  TDiagramControl* best = nullptr;
  double bestDistance = std::numeric_limits<double>::infinity();
  const TDot from = Centre(s);
  const TDot step = Step(ADirection);
  for (TDiagramControl* c : FControls->FBlocks) {
    if (c == FFocusedControl || !c->IsVisible() || c->IsMember()) continue;
    const TSquare b = RectOf(c);
    // Beyond the focused box in the direction, inside a wedge that widens with the
    // distance (as arrow-key selection finds blocks); the nearest centre wins.
    double d = 0;
    bool inWedge = false;
    switch (ADirection) {
      case dirUp:
        d = s.Top - b.Bottom;
        inWedge = b.Right > s.Left - d && b.Left < s.Right + d;
        break;
      case dirLeft:
        d = s.Left - b.Right;
        inWedge = b.Bottom > s.Top - d && b.Top < s.Bottom + d;
        break;
      case dirDown:
        d = b.Top - s.Bottom;
        inWedge = b.Right > s.Left - d && b.Left < s.Right + d;
        break;
      default:
        d = b.Left - s.Right;
        inWedge = b.Bottom > s.Top - d && b.Top < s.Bottom + d;
        break;
    }
    if (d <= 0 || !inWedge) continue;
    const TDot to = Centre(b);
    // Along the direction counts fully, across it twice: the block straight ahead wins
    // over one nearer but off to the side.
    const double along = (to.X - from.X) * step.X + (to.Y - from.Y) * step.Y;
    const double across = std::fabs((to.X - from.X) * step.Y) + std::fabs((to.Y - from.Y) * step.X);
    const double distance = along + 2 * across;
    if (distance < bestDistance) {
      best = c;
      bestDistance = distance;
    }
  }
  return best;
}

void TdvDiagram::FocusNearestBlock(int ADirection) {
  if (TDiagramControl* block = NearestBlock(ADirection)) SetFocusedControl(block);
}

// ---- Placing and joining ----

TDiagramControl* TdvDiagram::ConnectBlocks(TDiagramControl* ASource, TDiagramControl* ATarget,
                                           const TClassInfo* ALineClass, const QString& ALineId) {
  if (!ASource || !ATarget || ASource == ATarget) return nullptr;
  const TClassInfo* cls = ALineClass ? ALineClass : GetConnectionLineClass();
  QString id = ALineClass ? ALineId : GetConnectionLineId();
  // Without a line kind chosen the plain line joins them: the keyboard always connects.
  if (!cls) {
    cls = &TDiagramLine::StaticClassInfo();
    id.clear();
  }
  TDiagramControl* line = CreateDControl(cls, id);
  if (!line) return nullptr;
  TLinkPoint* a1 = FacingLinkPoint(ASource, Centre(RectOf(ATarget)));
  TLinkPoint* a2 = FacingLinkPoint(ATarget, Centre(RectOf(ASource)));
  if (a1 && !(AcceptAnchor(SourceLinkPointOf(line), a1) && DoAcceptLink(line, a1, nullptr))) a1 = nullptr;
  if (a2 && !(AcceptAnchor(TargetLinkPointOf(line), a2) && DoAcceptLink(line, a1, a2))) a2 = nullptr;
  if (!a1 || !a2) {
    line->Free();
    return nullptr;
  }
  TControlInsertInfo info;
  info.Diagram = this;
  info.Action = iaInserted;
  info.P1 = a1->DiagramPoint();
  info.P2 = a2->DiagramPoint();
  info.AnchorPoint1 = a1;
  info.AnchorPoint2 = a2;
  line->UpdateInsert(info);
  line->SetDiagram(this);
  // A routed line finds its way around blocks once it is on the diagram and sees them.
  if (IsRoutedLine(line)) static_cast<TCustomDiagramLine*>(line)->RecalcHandles();
  return line;
}

TDiagramControl* TdvDiagram::InsertConnectedCopy(int ADirection) {
  auto* source = dynamic_cast<TCustomDiagramBlock*>(FFocusedControl);
  if (!source || source->IsGroup() || GetDesignMode() != ddmEditable) return nullptr;
  TDiagramUpdate operation(*this, QStringLiteral("insert"));
  TDiagramControl* copy = CreateDControlFromData(SerializeObjectToString(source), source->GetDControlID());
  auto* block = dynamic_cast<TCustomDiagramBlock*>(copy);
  if (!block) {
    if (copy) copy->Free();
    return nullptr;
  }
  const TSquare r = source->GetBoundsRect();
  const TDot step = Step(ADirection);
  const double dx = step.X * (r.Right - r.Left + PlacingGap), dy = step.Y * (r.Bottom - r.Top + PlacingGap);
  // While the place is taken, on past what takes it, a gap beyond its far side: a chain
  // grown twice the same way stays apart, and a copy does not land on or against a note.
  TSquare place{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
  for (int tries = 0; tries < 50; ++tries) {
    // How far along the step the place must move to clear the blocks it meets.
    double clear = 0;
    for (TDiagramControl* c : FControls->FBlocks) {
      if (!c->IsVisible() || c->IsMember()) continue;
      const TSquare o = RectOf(c);
      if (!Overlaps(o, place)) continue;
      const double need = step.X > 0 ? o.Right - place.Left
                          : step.X < 0 ? place.Right - o.Left
                          : step.Y > 0 ? o.Bottom - place.Top
                                       : place.Bottom - o.Top;
      clear = std::max(clear, need + PlacingGap);
    }
    if (clear <= 0) break;
    place = TSquare{place.Left + step.X * clear, place.Top + step.Y * clear, place.Right + step.X * clear,
                    place.Bottom + step.Y * clear};
  }
  block->SetBoundsRect(place);
  block->SetDiagram(this);
  ConnectBlocks(source, block);
  UnselectAll();
  block->SetSelected(true);
  SetFocusedControl(block);
  return block;
}

TDiagramControl* TdvDiagram::ConnectToNearestBlock(int ADirection) {
  if (!FFocusedControl || FFocusedControl->IsLine() || GetDesignMode() != ddmEditable) return nullptr;
  TDiagramControl* target = NearestBlock(ADirection);
  if (!target) return nullptr;
  TDiagramUpdate operation(*this, QStringLiteral("connect"));
  return ConnectBlocks(FFocusedControl, target);
}

TDiagramControl* TdvDiagram::InsertArmedControl() {
  TDiagramControl* pending = FTools->FInsertDControl;
  if (!pending || GetMouseState() != msToInsert) return nullptr;
  const QString id = pending->GetDControlID();
  const bool keep = FTools->FKeepInserting;
  TDiagramControl* focused = FFocusedControl && !FFocusedControl->IsLine() ? FFocusedControl : nullptr;
  if (pending->IsLine()) {
    // A line goes from the focused block to the nearest one to its right (else below).
    TDiagramControl* target = focused ? NearestBlock(dirRight) : nullptr;
    if (focused && !target) target = NearestBlock(dirDown);
    if (!target) return nullptr;
    TDiagramControl* line = nullptr;
    {
      // The armed kind joins them, whatever line kind the pointer would draw.
      TDiagramUpdate operation(*this, QStringLiteral("insert"));
      line = ConnectBlocks(focused, target, &pending->ClassInfo(), id);
    }
    if (!line) return nullptr;
    if (!keep) CancelInsertingBlock();
    return line;
  }
  auto* block = dynamic_cast<TCustomDiagramBlock*>(pending);
  if (!block) return nullptr;
  const double w = block->GetWidth(), h = block->GetHeight();
  TDot at;
  if (focused) {
    const TSquare r = RectOf(focused);
    at = TDot{r.Right + PlacingGap, (r.Top + r.Bottom) / 2 - h / 2};
  } else {
    const TDot middle = CanvasToClient(TDot{GetClientWidth() / 2.0, GetClientHeight() / 2.0});
    at = TDot{middle.X - w / 2, middle.Y - h / 2};
  }
  TDiagramControl* placed = nullptr;
  {
    TDiagramUpdate operation(*this, QStringLiteral("insert"));
    FTools->FInsertDControl = nullptr;
    FTools->FMouseState = msBrowsing;
    TControlInsertInfo info;
    info.Diagram = this;
    info.Action = iaInserted;
    info.P1 = TDot{std::max(0.0, at.X), std::max(0.0, at.Y)};
    info.P2 = TDot{info.P1.X + 1, info.P1.Y + 1};
    info.Clicked = true;
    block->UpdateInsert(info);
    block->SetDiagram(this);
    UnselectAll();
    block->SetSelected(true);
    placed = block;
  }
  SetFocusedControl(placed);
  if (keep) StartInsertingControl(id, true);
  return placed;
}

TPoint TdvDiagram::KeyboardMenuPoint() const {
  TDiagramControl* target = FFocusedControl;
  if (!target && SelectedCount() > 0) target = GetSelecteds(0);
  if (target) {
    const TSquare r = ClientToCanvas(RectOf(target));
    return TPoint{Round((r.Left + r.Right) / 2), Round((r.Top + r.Bottom) / 2)};
  }
  return TPoint{GetClientWidth() / 2, GetClientHeight() / 2};
}

void TdvDiagram::PaintFocusRing(QPainter& Painter) {
  if (!FFocusedControl || GetPaintStyle() != psScreen || !HandleAllocated() || !GetHandle()->hasFocus()) return;
  const TSquare r = ClientToCanvas(RectOf(FFocusedControl));
  // Outside the control's own outline and selection handles, in the window's text colour
  // over its base, so it shows on any paper and in high-contrast schemes.
  const QRectF ring(QPointF(r.Left - 5, r.Top - 5), QPointF(r.Right + 5, r.Bottom + 5));
  const QPalette& colours = GetHandle()->palette();
  // A high-contrast scheme gets a ring twice as thick, as its users see thin lines poorly.
  const int width = IsHighContrast(colours) ? 2 : 1;
  Painter.save();
  // The ring of a control at the edge stays off the rulers and the scroll bars.
  const TRect area = FWindow->DrawingArea();
  Painter.setClipRect(QRect(area.Left, area.Top, area.Right - area.Left, area.Bottom - area.Top), Qt::IntersectClip);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setBrush(Qt::NoBrush);
  Painter.setPen(QPen(colours.color(QPalette::Base), width));
  Painter.drawRect(ring);
  Painter.setPen(QPen(colours.color(QPalette::Text), width, Qt::DotLine));
  Painter.drawRect(ring);
  Painter.restore();
}

// ---- Keys ----

bool TdvDiagram::FocusKeyDown(uint16_t Key, TShiftState Shift) {
  if (EditingText()) return false;
  const bool alt = Shift.Contains(ssAlt), ctrl = Shift.Contains(ssCtrl), shift = Shift.Contains(ssShift);
  const int direction = DirectionOfKey(Key);
  if (direction >= 0 && alt) {
    if (GetMouseState() != msBrowsing) return false;
    if (ctrl && !shift)
      InsertConnectedCopy(direction);
    else if (shift && !ctrl)
      ConnectToNearestBlock(direction);
    else if (!ctrl && !shift)
      FocusNearestBlock(direction);
    else
      return false;
    return true;
  }
  if (Key == vk::SPACE && !alt && !ctrl && FFocusedControl && GetMouseState() == msBrowsing) {
    TDiagramUpdate bracket(*this, ukSelection);
    TDiagramControl* target = FFocusedControl->IsMember() ? FFocusedControl->GetMasterGroup() : FFocusedControl;
    if (shift) {
      // Shift+Space adds the focused control to the selection, or takes it out again.
      const bool on = !target->GetSelected();
      target->SetSelected(on);
      if (target->IsGroup()) SetGroupSelected(target, on);
    } else {
      UnselectAll();
      target->SetSelected(true);
      if (target->GetSelected() && target->IsGroup()) SetGroupSelected(target, true);
    }
    return true;
  }
  if (Key == vk::RETURN && !alt && !ctrl && GetMouseState() == msToInsert) {
    InsertArmedControl();
    return true;
  }
  return false;
}

}  // namespace tarnwick
