// Importing a large draw.io file: 5,000 shapes in a grid, each glued to the next by a
// connector (5,000 in all, the last back to the first), some orthogonal, some with a
// waypoint, every page compressed as draw.io writes it. The time covers the whole import
// of the file's bytes: unpacking the page, reading the XML, mapping the cells and building
// the blocks and anchored lines on a fresh diagram; peak_MB is the most the import had
// allocated at once, the file's bytes and the empty diagram aside.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <QUrl>

#include "AllocationCounter.h"
#include "blocks/BlockSets.h"
#include "diagram/view/Diagram.h"
#include "interop/Formats.h"

using namespace tarnwick;

namespace {

constexpr int kShapes = 5000;

QByteArray RawDeflate(const QByteArray& AData) {
  z_stream z{};
  deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  QByteArray out(int(deflateBound(&z, uLong(AData.size()))), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AData.constData()));
  z.avail_in = uInt(AData.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = uInt(out.size());
  deflate(&z, Z_FINISH);
  out.resize(qsizetype(z.total_out));
  deflateEnd(&z);
  return out;
}

QByteArray LargeDrawioFile() {
  static const char* const kStyles[] = {"rounded=1;whiteSpace=wrap;html=1;fillColor=#dae8fc;strokeColor=#6c8ebf;",
                                        "rhombus;whiteSpace=wrap;html=1;", "ellipse;whiteSpace=wrap;html=1;",
                                        "shape=mxgraph.flowchart.document;whiteSpace=wrap;html=1;"};
  QByteArray model = "<mxGraphModel><root><mxCell id=\"0\"/><mxCell id=\"1\" parent=\"0\"/>";
  for (int i = 0; i < kShapes; ++i) {
    const int x = (i % 100) * 160, y = (i / 100) * 120;
    model += QStringLiteral("<mxCell id=\"v%1\" value=\"Step &lt;b&gt;%1&lt;/b&gt;\" style=\"%2\" vertex=\"1\" "
                            "parent=\"1\"><mxGeometry x=\"%3\" y=\"%4\" width=\"100\" height=\"60\" "
                            "as=\"geometry\"/></mxCell>")
                 .arg(i)
                 .arg(QLatin1String(kStyles[i % 4]))
                 .arg(x)
                 .arg(y)
                 .toUtf8();
  }
  for (int i = 0; i < kShapes; ++i) {
    const int to = (i + 1) % kShapes;
    const char* style = i % 3 == 0 ? "edgeStyle=orthogonalEdgeStyle;html=1;" : "html=1;endArrow=block;";
    QByteArray points;
    if (i % 3 == 1)
      points = QStringLiteral("<Array as=\"points\"><mxPoint x=\"%1\" y=\"%2\"/></Array>")
                   .arg((i % 100) * 160 + 130)
                   .arg((i / 100) * 120 + 90)
                   .toUtf8();
    model += QStringLiteral("<mxCell id=\"e%1\" style=\"%2\" edge=\"1\" parent=\"1\" source=\"v%1\" target=\"v%3\">"
                            "<mxGeometry relative=\"1\" as=\"geometry\">")
                 .arg(i)
                 .arg(QLatin1String(style))
                 .arg(to)
                 .toUtf8() +
             points + "</mxGeometry></mxCell>";
  }
  model += "</root></mxGraphModel>";
  const QByteArray page = RawDeflate(QUrl::toPercentEncoding(QString::fromUtf8(model))).toBase64();
  return "<mxfile host=\"bench\"><diagram name=\"Large\" id=\"1\">" + page + "</diagram></mxfile>";
}

void BM_ImportCompressedDrawio(benchmark::State& state) {
  RegisterBlockSets();
  const QByteArray file = LargeDrawioFile();
  const interop::TFileFormat& format = interop::ImportFormats()[0];
  int64_t peak = 0;
  int controls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto form = MakeOwned<TComponent>(nullptr);
    auto* diagram = Create<TdvDiagram>(form.get());
    bench::ResetPeak();
    const int64_t before = bench::CurrentBytes();
    state.ResumeTiming();
    interop::ImportDocument(*diagram, format, file);
    state.PauseTiming();
    peak = std::max(peak, bench::PeakBytes() - before);
    controls = diagram->DControlCount();
    form.reset();
    state.ResumeTiming();
  }
  state.counters["file_KB"] = double(file.size()) / 1e3;
  state.counters["controls"] = controls;
  state.counters["peak_MB"] = double(peak) / 1e6;
}
BENCHMARK(BM_ImportCompressedDrawio)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
