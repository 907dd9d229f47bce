// A huge diagram in the editor's diagram widget: 50,000 blocks with text on a square grid,
// each joined to the next by a line anchored to both (the last line closes the ring across
// the whole drawing), 100,000 controls in all, saved once and opened from the file.
// Measured through a shown 1920x1080 window as the user drives it: opening the file, a
// repaint at 100 % at places all over the drawing, the whole drawing at 5 %, one step of
// dragging 100 selected blocks with their lines, and a click on a block. Each reports the
// process's peak memory so far (run the program under /usr/bin/time -v for the whole run).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QWidget>
#include <cmath>
#include <memory>
#include <sys/resource.h>

#include "BlockRing.h"
#include "diagram/model/DiagramBlock.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramScrollBar.h"

using namespace tarnwick;

namespace {

constexpr int HugeBlocks = 50000;
constexpr int HugeColumns = 224;  // ceil(sqrt(50,000)): a square grid
constexpr double PitchX = 120, PitchY = 80;
constexpr int ViewW = 1920, ViewH = 1080;

double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Written once per run into the temporary folder; every benchmark opens it.
const QString& HugeFile() {
  static const QString path = [] {
    const QString p = QDir::temp().filePath(QStringLiteral("tarnwick-huge-%1.dgr").arg(QCoreApplication::applicationPid()));
    TOwned<TComponent> form{Create<TComponent>(nullptr)};
    auto* diagram = Create<TdvDiagram>(form.get());
    diagram->BeginUpdate();
    TDiagramBlock* previous = nullptr;
    for (int i = 0; i < HugeBlocks; ++i) {
      auto* b = Create<TDiagramBlock>(form.get());
      const double x = 20.0 + (i % HugeColumns) * PitchX, y = 20.0 + (i / HugeColumns) * PitchY;
      b->SetBoundsRect(TSquare{x, y, x + 80, y + 40});
      b->GetLinkPoints()->Add(100, 50, aoRight);
      b->GetLinkPoints()->Add(0, 50, aoLeft);
      b->DefaultTextCell()->SetText(QStringLiteral("Block %1").arg(i + 1));
      b->SetDiagram(diagram);
      if (previous) bench::JoinBlocks(form.get(), diagram, previous, b);
      previous = b;
    }
    bench::JoinBlocks(form.get(), diagram, previous, static_cast<TDiagramBlock*>(diagram->GetBlocks(0)));
    diagram->EndUpdate();
    diagram->SaveToFile(p);
    return p;
  }();
  // The file is about 200 MB: it goes when the program ends.
  static const struct TRemoveAtExit {
    ~TRemoveAtExit() { QFile::remove(path); }
  } removeAtExit;
  return path;
}

struct THugeView {
  std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
  TOwned<TComponent> Form{Create<TComponent>(nullptr)};
  TdvDiagram* Diagram = Create<TdvDiagram>(Form.get());

  THugeView() {
    Window->resize(ViewW, ViewH);
    Diagram->SetParentWidget(Window.get());
    Diagram->SetBounds(0, 0, ViewW, ViewH);
    Diagram->SetGraphicLib(dglGDIPlus);
    Diagram->SetDragStyle(dsShape);
    Window->show();
    QApplication::processEvents();
  }
  void Open() {
    Diagram->LoadFromFile(HugeFile());
    Diagram->GetHandle()->repaint();
  }
  QWidget* W() const { return Diagram->GetHandle(); }
  QPoint At(double X, double Y) const {
    const TDot c = Diagram->ClientToCanvas(TDot{X, Y});
    return QPoint(int(c.X), int(c.Y));
  }
  void Send(QEvent::Type AType, QPoint P, Qt::MouseButton AButton, Qt::MouseButtons AButtons) {
    QMouseEvent e(AType, QPointF(P), QPointF(W()->mapToGlobal(P)), AButton, AButtons, Qt::NoModifier);
    QCoreApplication::sendEvent(W(), &e);
  }
  void ScrollTo(int X, int Y) {
    Diagram->GetHorzScrollBar()->SetPosition(X);
    Diagram->GetVertScrollBar()->SetPosition(Y);
  }
  // The centre of block I (0-based) in diagram units.
  static TDot BlockCentre(int I) {
    return TDot{20.0 + (I % HugeColumns) * PitchX + 40, 20.0 + (I / HugeColumns) * PitchY + 20};
  }
};

// Open and repaint are measured on one diagram shared by the benchmarks after the first:
// freeing and loading 100,000 controls again for each would only time the same open.
THugeView& Shared() {
  static THugeView* view = [] {
    auto* v = new THugeView;
    v->Open();
    return v;
  }();
  return *view;
}

void Report(benchmark::State& state, const THugeView& AView) {
  state.counters["controls"] = AView.Diagram->DControlCount();
  state.counters["peak_MB"] = PeakMegabytes();
}

void BM_Open(benchmark::State& state) {
  HugeFile();
  for (auto _ : state) {
    state.PauseTiming();
    auto view = std::make_unique<THugeView>();
    state.ResumeTiming();
    view->Open();
    state.PauseTiming();
    Report(state, *view);
    view.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond)->Iterations(2);

// A repaint of the whole 1920x1080 window at 100 %, the view standing at one of 24 places
// spread over the drawing (the corners, the middle, and between).
void BM_Repaint100(benchmark::State& state) {
  THugeView& v = Shared();
  v.Diagram->SetZoom(100);
  const int rangeX = std::max(1, v.Diagram->GetHorzScrollBar()->GetRange() - ViewW);
  const int rangeY = std::max(1, v.Diagram->GetVertScrollBar()->GetRange() - ViewH);
  int step = 0;
  for (auto _ : state) {
    const int at = step++ % 24;
    v.ScrollTo(rangeX * (at % 6) / 5, rangeY * (at / 6) / 3);
    v.W()->repaint();
  }
  state.counters["range_x"] = rangeX;
  state.counters["range_y"] = rangeY;
  Report(state, v);
}
BENCHMARK(BM_Repaint100)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_RepaintWhole5(benchmark::State& state) {
  THugeView& v = Shared();
  v.Diagram->SetZoom(5);
  v.ScrollTo(0, 0);
  for (auto _ : state) v.W()->repaint();
  Report(state, v);
  v.Diagram->SetZoom(100);
}
BENCHMARK(BM_RepaintWhole5)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 100 blocks selected (ten rows of ten in the middle of the drawing) with the lines that
// hang on them; one mouse step of the drag and the window's repaint for it.
void BM_DragHundredStep(benchmark::State& state) {
  THugeView& v = Shared();
  v.Diagram->SetZoom(100);
  const int firstRow = HugeBlocks / HugeColumns / 2, firstCol = HugeColumns / 2;
  const int first = firstRow * HugeColumns + firstCol;
  v.Diagram->MakeControlVisible(v.Diagram->GetBlocks(first));
  for (int r = 0; r < 10; ++r)
    for (int c = 0; c < 10; ++c) v.Diagram->GetBlocks(first + r * HugeColumns + c)->SetSelected(true);
  const TDot centre = THugeView::BlockCentre(first);
  const QPoint start = v.At(centre.X, centre.Y);
  v.Send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  int step = 0;
  for (auto _ : state) {
    ++step;
    v.Send(QEvent::MouseMove, start + QPoint(10 + step % 40, 5 + step % 25), Qt::NoButton, Qt::LeftButton);
    v.W()->repaint();
  }
  state.counters["selected"] = v.Diagram->SelectedCount();
  Report(state, v);
  // Back where it started: the press point, so the blocks stay where they were.
  v.Send(QEvent::MouseMove, start, Qt::NoButton, Qt::LeftButton);
  v.Send(QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
  v.Diagram->UnselectAll();
}
BENCHMARK(BM_DragHundredStep)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A press and release on a block in view: the hit test, the selection it changes and the
// window's repaint for it.
void BM_ClickBlock(benchmark::State& state) {
  THugeView& v = Shared();
  v.Diagram->SetZoom(100);
  const int first = (HugeBlocks / HugeColumns / 2) * HugeColumns + HugeColumns / 2;
  v.Diagram->MakeControlVisible(v.Diagram->GetBlocks(first));
  int step = 0;
  for (auto _ : state) {
    const TDot centre = THugeView::BlockCentre(first + (step++ % 4));
    const QPoint p = v.At(centre.X, centre.Y);
    v.Send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    v.Send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
  }
  state.counters["selected"] = v.Diagram->SelectedCount();
  Report(state, v);
}
BENCHMARK(BM_ClickBlock)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace
