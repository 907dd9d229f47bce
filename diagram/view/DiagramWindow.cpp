// The diagram's window: the drawing and the two scroll bars beside it. The diagram's scroll
// bar objects stay the authority on positions and ranges; the window's bars mirror them and
// turn the user's clicks and drags into scroll requests.
#include "diagram/view/DiagramWindow.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QPointer>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>
#include <QThread>
#include <algorithm>

#include "diagram/view/ChangedArea.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramControlList.h"
#include "diagram/view/DiagramSelection.h"
#include "platform/core/Exception.h"

namespace tarnwick {

namespace {

TScrollCode CodeFor(int AAction) {
  switch (AAction) {
    case QAbstractSlider::SliderSingleStepAdd:
      return scLineDown;
    case QAbstractSlider::SliderSingleStepSub:
      return scLineUp;
    case QAbstractSlider::SliderPageStepAdd:
      return scPageDown;
    case QAbstractSlider::SliderPageStepSub:
      return scPageUp;
    case QAbstractSlider::SliderToMinimum:
      return scTop;
    case QAbstractSlider::SliderToMaximum:
      return scBottom;
    default:
      return scTrack;
  }
}

void Mirror(QScrollBar* AWidget, const TDiagramScrollBar& ABar) {
  if (!AWidget) return;
  const TWindowScrollBar& w = ABar.WindowBar();
  const QSignalBlocker block(AWidget);
  // Each is set only when it differs: a bar repaints at every step or range it is given,
  // and the bars are told after every change of the drawing.
  // The window bar's maximum counts the last page; Qt's counts the last position.
  const int maximum = std::max(w.Min, w.Max - w.Page + 1);
  if (AWidget->minimum() != w.Min || AWidget->maximum() != maximum) AWidget->setRange(w.Min, maximum);
  if (AWidget->pageStep() != std::max(1, w.Page)) AWidget->setPageStep(std::max(1, w.Page));
  if (AWidget->singleStep() != std::max(1, ABar.GetIncrement())) AWidget->setSingleStep(std::max(1, ABar.GetIncrement()));
  if (AWidget->value() != w.Position) AWidget->setValue(w.Position);
  if (AWidget->isHidden() == ABar.IsScrollBarVisible()) AWidget->setVisible(ABar.IsScrollBarVisible());
}

// Partial repaints wait for a paint once this many were asked for since the last one:
// many single changes outside any bracket (a script restyling blocks one by one) then
// cost one whole repaint instead of measuring each.
constexpr int MaxPartialRequests = 16;

bool Covers(const QRegion& ARegion, const QRect& ARect) { return (QRegion(ARect) - ARegion).isEmpty(); }

}  // namespace

struct TDiagramWindow::TPrivate {
  QPointer<QScrollBar> HorzBar;
  QPointer<QScrollBar> VertBar;
  // What was invalidated and not painted yet, in window pixels.
  QRegion Pending;
  int PartialRequests = 0;
  // The last paint showed the selection as a group (one frame round all of it, and the
  // blocks framed apart): a change of one control changes that picture elsewhere.
  bool GroupSelectionShown = false;
  std::vector<TControlIndex::TDamage> Damage;
  // Reported changes wait to be measured; a call to measure them waits in the event loop
  // (a repaint made at once measures them before it).
  bool FlushQueued = false;
  // The window the call was posted to: a window made anew has none waiting.
  QPointer<QWidget> FlushPostedTo;
};

TDiagramWindow::TDiagramWindow(TdvDiagram& ADiagram) : FDiagram(ADiagram), FPrivate(std::make_unique<TPrivate>()) {}

TDiagramWindow::~TDiagramWindow() = default;

int TDiagramWindow::PlatformScrollBarThickness() const {
  if (!FDiagram.HandleAllocated()) return 0;
  return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

void TDiagramWindow::CreateScrollBars() {
  QWidget* window = FDiagram.GetHandle();
  auto makeBar = [&](Qt::Orientation AOrientation, TScrollBarKind AKind) {
    auto* bar = new QScrollBar(AOrientation, window);
    bar->setFocusPolicy(Qt::NoFocus);
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [this, bar, AKind](int action) {
      if (action == QAbstractSlider::SliderNoAction) return;
      Scroll(AKind, CodeFor(action), bar->sliderPosition());
    });
    return bar;
  };
  FPrivate->HorzBar = makeBar(Qt::Horizontal, sbHorizontal);
  FPrivate->VertBar = makeBar(Qt::Vertical, sbVertical);
  FPrivate->HorzBar->setAccessibleName(QCoreApplication::translate("TDiagramWindow", "Horizontal scroll bar"));
  FPrivate->VertBar->setAccessibleName(QCoreApplication::translate("TDiagramWindow", "Vertical scroll bar"));
  FDiagram.UpdateScrollBars();
  LayoutScrollBars();
}

TDiagramWindow::TFrame TDiagramWindow::Frame() const {
  TFrame f;
  // Through the diagram: a subclass may report another thickness.
  f.Thickness = FPrivate->HorzBar && FPrivate->VertBar ? FDiagram.ScrollBarThickness() : 0;
  // The bars sit inside the border, which stays visible around them.
  f.Border = FDiagram.BorderWidth();
  f.Width = FDiagram.GetWidth() - 2 * f.Border;
  f.Height = FDiagram.GetHeight() - 2 * f.Border;
  f.Vert = f.Thickness > 0 && FDiagram.FVertScrollBar->IsScrollBarVisible();
  f.Horz = f.Thickness > 0 && FDiagram.FHorzScrollBar->IsScrollBarVisible();
  return f;
}

TRect TDiagramWindow::DrawingArea() const {
  const TFrame f = Frame();
  return TRect{f.Border, f.Border, f.Border + std::max(0, f.Width - (f.Vert ? f.Thickness : 0)),
               f.Border + std::max(0, f.Height - (f.Horz ? f.Thickness : 0))};
}

TRect TDiagramWindow::ScrollBarCorner() const {
  const TFrame f = Frame();
  if (!f.Vert || !f.Horz) return TRect{};
  return TRect{f.Border + f.Width - f.Thickness, f.Border + f.Height - f.Thickness, f.Border + f.Width,
               f.Border + f.Height};
}

void TDiagramWindow::LayoutScrollBars() {
  if (!FPrivate->HorzBar || !FPrivate->VertBar) return;
  const TFrame f = Frame();
  const int b = f.Border, t = f.Thickness, w = f.Width, h = f.Height;
  FPrivate->HorzBar->setGeometry(b, b + h - t, w - (f.Vert ? t : 0), t);
  FPrivate->VertBar->setGeometry(b + w - t, b, t, h - (f.Horz ? t : 0));
  SyncScrollBars();
}

void TDiagramWindow::SyncScrollBars() {
  Mirror(FPrivate->HorzBar, *FDiagram.FHorzScrollBar);
  Mirror(FPrivate->VertBar, *FDiagram.FVertScrollBar);
}

void TDiagramWindow::Scroll(TScrollBarKind AKind, TScrollCode ACode, int ATrackPos) {
  // Qt is not exception-safe: nothing may leave this slot.
  try {
    TDiagramScrollBar& bar = AKind == sbHorizontal ? *FDiagram.FHorzScrollBar : *FDiagram.FVertScrollBar;
    // Dragging the thumb scrolls while it moves only with Tracking; otherwise on release.
    if (ACode == scTrack && !bar.GetTracking()) ACode = scPosition;
    const int before = bar.GetPosition();
    const std::vector<int> positions = bar.ScrollPositions(ACode, ATrackPos);
    for (size_t i = 0; i < positions.size(); ++i) {
      bar.SetPosition(positions[i]);
      if (positions.size() > 1) {
        // A smooth scroll shows every step, at least the bar's delay apart.
        FDiagram.GetHandle()->repaint();
        if (i + 1 < positions.size()) QThread::msleep(static_cast<unsigned long>(std::max(0, bar.GetDelay())));
      }
    }
    SyncScrollBars();
    FDiagram.Invalidate();
    if (FDiagram.HandleAllocated()) FDiagram.GetHandle()->setFocus();
    if (bar.GetPosition() != before) {
      const TNotifyEvent& event = AKind == sbHorizontal ? FDiagram.OnHorzScrolled : FDiagram.OnVertScrolled;
      if (event) event(&FDiagram);
    }
  } catch (const Exception& e) {
    ShowException(e);
  } catch (const std::exception& e) {
    ShowException(Exception(QString::fromUtf8(e.what())));
  }
}

void TDiagramWindow::InvalidateAll() {
  FDiagram.FControls->FIndex.ForgetDamage();
  if (QWidget* w = FDiagram.HandleAllocated() ? FDiagram.GetHandle() : nullptr) FPrivate->Pending = QRegion(w->rect());
  FDiagram.Invalidate();
}

void TDiagramWindow::InvalidateChanges() {
  QWidget* w = FDiagram.HandleAllocated() ? FDiagram.GetHandle() : nullptr;
  if (!w) {
    FDiagram.InvalidateWindow();
    return;
  }
  FPrivate->FlushQueued = true;
  if (FPrivate->FlushPostedTo == w) return;
  FPrivate->FlushPostedTo = w;
  // The window paints only from the event loop: measured there, the changes of one piece
  // of work are measured once, with every control whole again.
  QMetaObject::invokeMethod(
      w,
      [this] {
        FPrivate->FlushPostedTo = nullptr;
        FlushChanges();
      },
      Qt::QueuedConnection);
}

void TDiagramWindow::FlushChanges() {
  if (!FPrivate->FlushQueued) return;
  FPrivate->FlushQueued = false;
  // Qt is not exception-safe: nothing may leave a queued call.
  try {
    if (!InvalidateChangedArea()) FDiagram.InvalidateWindow();
  } catch (const std::exception&) {
    FDiagram.InvalidateWindow();
  }
}

bool TDiagramWindow::InvalidateChangedArea() {
  QWidget* w = FDiagram.HandleAllocated() ? FDiagram.GetHandle() : nullptr;
  TControlIndex& index = FDiagram.FControls->FIndex;
  if (!w) return false;
  // All of it waits already: nothing to measure.
  if (Covers(FPrivate->Pending, w->rect())) {
    index.ForgetDamage();
    return true;
  }
  if (FPrivate->GroupSelectionShown || FDiagram.FSelection->IsShowingGroupSelection()) return false;
  if (++FPrivate->PartialRequests > MaxPartialRequests) return false;
  if (!index.TakeDamage(FPrivate->Damage)) return false;
  QRegion area;
  if (!ChangedArea(FDiagram, index, FPrivate->Damage, area)) return false;
  area &= QRegion(w->rect());
  if (area.isEmpty()) return true;
  FPrivate->Pending += area;
  w->update(area);
  return true;
}

void TDiagramWindow::RepaintPending() {
  FlushChanges();
  QWidget* w = FDiagram.HandleAllocated() ? FDiagram.GetHandle() : nullptr;
  if (!w || !w->isVisible() || FPrivate->Pending.isEmpty()) return;
  const QRegion pending = FPrivate->Pending;
  if (Covers(pending, w->rect()))
    w->repaint();
  else
    w->repaint(pending);
}

void TDiagramWindow::Painted(const TRect& AArea) {
  FPrivate->Pending -= QRegion(AArea.Left, AArea.Top, AArea.Right - AArea.Left, AArea.Bottom - AArea.Top);
  FPrivate->PartialRequests = 0;
  FPrivate->GroupSelectionShown = FDiagram.FSelection->IsShowingGroupSelection();
}

bool TDiagramWindow::HasParentWindow() const {
  if (!FDiagram.HandleAllocated()) return false;
  return FDiagram.GetHandle()->parentWidget() != nullptr;
}

}  // namespace tarnwick
