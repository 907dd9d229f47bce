// Feeds arbitrary bytes to the Dia reader, as a file that claims to be one: the gzip
// wrapper, the XML reader, the typed values and the mapping to blocks and lines. What it
// reads, if small, is built on a diagram that already holds a block; a refused file must
// leave that diagram exactly as it was, and an accepted one must save and read back.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "blocks/BlockSets.h"
#include "diagram/Registration.h"
#include "diagram/model/DiagramBlock.h"
#include "diagram/view/Diagram.h"
#include "interop/Formats.h"
#include "platform/core/Exception.h"
#include "platform/core/Stream.h"

using namespace tarnwick;

namespace {

QByteArray Document(TdvDiagram& ADiagram) {
  TMemoryStream s;
  ADiagram.SaveToStream(s, false);
  return s.Bytes();
}

// Drawings with more than this are read but not built: building is the diagram's work,
// which other targets cover, and would only slow the search down.
constexpr size_t kMaxBuiltControls = 300;

const interop::TFileFormat& DiaFormat() {
  for (const interop::TFileFormat& f : interop::ImportFormats())
    if (QLatin1String(f.ShortName) == QLatin1String("Dia")) return f;
  std::fprintf(stderr, "no Dia format registered\n");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  RegisterAllClasses();
  RegisterBlockSets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const interop::TFileFormat& format = DiaFormat();
  (void)format.Reader->Confidence(bytes, QStringLiteral("fuzz.dia"));
  interop::TImportReport report;
  interop::TImportDocument document;
  try {
    document = format.Reader->Read(bytes, {}, report);
  } catch (const Exception&) {
    return 0;
  }
  if (document.Blocks.size() + document.Lines.size() > kMaxBuiltControls) return 0;

  TOwned<TComponent> form = MakeOwned<TComponent>(nullptr);
  auto* diagram = Create<TdvDiagram>(form.get());
  auto* block = Create<TDiagramBlock>(form.get());
  block->SetBoundsRect(TSquare{10, 10, 60, 50});
  block->SetDiagram(diagram);
  const QByteArray before = Document(*diagram);
  try {
    interop::ImportDocument(*diagram, format, bytes);
  } catch (const Exception&) {
    if (Document(*diagram) != before) {
      std::fprintf(stderr, "a failed import changed the document\n");
      std::abort();
    }
    return 0;
  }
  TMemoryStream saved;
  diagram->SaveToStream(saved, true);
  saved.SetPosition(0);
  diagram->LoadFromStream(saved, true);
  return 0;
}
