// Feeds arbitrary bytes to the draw.io reader, as a file that claims to be one: every
// container, page decoder, XML and style parser and the mapping to blocks and lines. What
// it reads, if small, is built on a diagram that already holds a block; a refused file
// must leave that diagram exactly as it was, and an accepted one must save and read back.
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

// Pages with more than this are read but not built: building is the diagram's work,
// which other targets cover, and would only slow the search down.
constexpr size_t kMaxBuiltControls = 300;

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
  const interop::TFileFormat& format = interop::ImportFormats()[0];
  (void)format.Reader->Confidence(bytes, QStringLiteral("fuzz.drawio"));
  // The first page and the second, so multi-page inputs reach a page after another.
  for (int page = 0; page < 2; ++page) {
    interop::TImportOptions options;
    options.Page = page;
    interop::TImportReport report;
    interop::TImportDocument document;
    try {
      document = format.Reader->Read(bytes, options, report);
    } catch (const Exception&) {
      continue;
    }
    if (document.Blocks.size() + document.Lines.size() > kMaxBuiltControls) continue;

    TOwned<TComponent> form = MakeOwned<TComponent>(nullptr);
    auto* diagram = Create<TdvDiagram>(form.get());
    auto* block = Create<TDiagramBlock>(form.get());
    block->SetBoundsRect(TSquare{10, 10, 60, 50});
    block->SetDiagram(diagram);
    const QByteArray before = Document(*diagram);
    try {
      interop::ImportDocument(*diagram, format, bytes, options);
    } catch (const Exception&) {
      if (Document(*diagram) != before) {
        std::fprintf(stderr, "a failed import changed the document\n");
        std::abort();
      }
      continue;
    }
    TMemoryStream saved;
    diagram->SaveToStream(saved, true);
    saved.SetPosition(0);
    diagram->LoadFromStream(saved, true);
  }
  return 0;
}
