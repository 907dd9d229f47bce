#pragma once
// What the readers of other editors' files share as fuzz targets: a reader is given
// arbitrary bytes as a file that claims to be its format; what it reads, if small, is built
// on a diagram that already holds a block. A refused file must leave that diagram exactly
// as it was, and an accepted one must save and read back.
#include <QGuiApplication>
#include <QLatin1String>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "blocks/BlockSets.h"
#include "diagram/Registration.h"
#include "diagram/model/DiagramBlock.h"
#include "diagram/view/Diagram.h"
#include "interop/Formats.h"
#include "platform/core/Exception.h"
#include "platform/core/Stream.h"

namespace tarnwick::fuzz {

inline QByteArray Document(TdvDiagram& ADiagram) {
  TMemoryStream s;
  ADiagram.SaveToStream(s, false);
  return s.Bytes();
}

// Drawings with more than this are read but not built: building is the diagram's work,
// which other targets cover, and would only slow the search down.
constexpr size_t kMaxBuiltControls = 300;

inline const interop::TFileFormat& FormatNamed(const char* AShortName) {
  for (const interop::TFileFormat& f : interop::ImportFormats())
    if (QLatin1String(f.ShortName) == QLatin1String(AShortName)) return f;
  std::fprintf(stderr, "no %s format registered\n", AShortName);
  std::abort();
}

inline void StartImportFuzzing(int* argc, char*** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QGuiApplication app(*argc, *argv);
  RegisterAllClasses();
  RegisterBlockSets();
}

// Reads and builds pages 0 .. APages - 1 of the bytes.
inline void FuzzImport(const uint8_t* AData, size_t ASize, const interop::TFileFormat& AFormat,
                       const QString& AFileName, int APages) {
  const QByteArray bytes(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
  (void)AFormat.Reader->Confidence(bytes, AFileName);
  for (int page = 0; page < APages; ++page) {
    interop::TImportOptions options;
    options.Page = page;
    interop::TImportReport report;
    interop::TImportDocument document;
    try {
      document = AFormat.Reader->Read(bytes, options, report);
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
      interop::ImportDocument(*diagram, AFormat, bytes, options);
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
}

}  // namespace tarnwick::fuzz
