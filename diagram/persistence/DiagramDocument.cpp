// Diagram documents: the whole diagram as one object stream (binary for snapshots, its
// text form for .dgr files), and the load and save operations on streams and files.
//
// Two promises shape this file. A save never damages the file it replaces: the document
// is serialised into memory first and the file is swapped in atomically. A load that
// fails leaves the open document exactly as it was: the stream is converted before the
// diagram is touched, and a read that fails half-way is rolled back from a snapshot.
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <exception>
#include <memory>
#include <system_error>
#include <thread>

#include "diagram/lines/CustomLine.h"
#include "diagram/model/LinkPoints.h"
#include "diagram/persistence/DocumentImage.h"
#include "diagram/view/Diagram.h"
#include "diagram/view/DiagramScrollBar.h"
#include "diagram/view/DiagramUndoStack.h"
#include "platform/core/Consts.h"
#include "platform/core/Exception.h"
#include "platform/core/ScopeGuard.h"
#include "streaming/ObjectStream.h"
#include "streaming/PipeStream.h"
#include "streaming/TextConvert.h"

namespace tarnwick {

namespace {

// The name the diagram's owner carries while the diagram writes its controls, so that
// references between controls read "__DSOwner___.<name>" whatever window held them.
const QString OwnerMarker = QStringLiteral("__DSOwner___");

// Renames a component for the length of a scope and gives the old name back, also
// when the scope is left by an error.
class TTemporaryName {
 public:
  TTemporaryName(TComponent* AComponent, const QString& AName)
      : FComponent(AComponent), FUncaught(std::uncaught_exceptions()) {
    if (!FComponent) return;
    FSaved = FComponent->GetName();
    FComponent->SetName(AName);
    FActive = true;
  }
  ~TTemporaryName() noexcept(false) {
    // The old name was valid a moment ago; nothing can have taken it meanwhile.
    if (FActive) CloseScope(FUncaught, [this] { FComponent->SetName(FSaved); });
  }
  TTemporaryName(const TTemporaryName&) = delete;
  TTemporaryName& operator=(const TTemporaryName&) = delete;

 private:
  TComponent* FComponent = nullptr;
  QString FSaved;
  int FUncaught;
  bool FActive = false;
};

// While a stream is read into a diagram, "__DSOwner___" (and any "<name>.Owner") names
// the diagram's owner, so the second round of reference fix-ups finds the controls.
class TOwnerLookup {
 public:
  explicit TOwnerLookup(TComponent* AOwner) {
    FHandle = RegisterFindGlobalComponentProc([AOwner](const QString& Name) -> TComponent* {
      if (Name == OwnerMarker || Name.endsWith(QLatin1String(".Owner"))) return AOwner;
      return nullptr;
    });
  }
  ~TOwnerLookup() { UnregisterFindGlobalComponentProc(FHandle); }
  TOwnerLookup(const TOwnerLookup&) = delete;
  TOwnerLookup& operator=(const TOwnerLookup&) = delete;

 private:
  int FHandle = 0;
};

void ReadDiagram(TStream& AStream, TdvDiagram* ADiagram) {
  TOwnerLookup lookup(ADiagram->GetOwner());
  ReadComponent(AStream, ADiagram);
}

}  // namespace

void TdvDiagram::SaveToStream(TStream& AStream, bool TextFormat) {
  if (TextFormat) {
    TMemoryStream binary;
    SaveToStream(binary, false);
    binary.SetPosition(0);
    ConvertBinaryToText(binary, AStream);
    return;
  }
  const TScopedValue<bool> streaming(FInternalStreaming, true);
  TTemporaryName blank(this, QString());
  TComponent* owner = GetOwner();
  const bool markOwner = owner && !IsDesigning() && owner->GetName() != OwnerMarker;
  TTemporaryName marker(markOwner ? owner : nullptr, OwnerMarker);
  // Every completed operation writes the whole document for its undo step; a large one is
  // written on two threads, half of the controls each.
  constexpr size_t SplitControls = 1000;
  WriteComponent(AStream, this, SplitControls);
}

void TdvDiagram::DropUnresolvedAnchors() {
  // A line end whose anchor named no control of the document would wait for it for ever
  // and never follow its other end again; it becomes a free end where it was stored.
  const std::vector<TDiagramControl*> controls = FControls->FDControls.Vector();
  for (TDiagramControl* c : controls) {
    TLinkPoints* points = c->GetLinkPoints();
    bool dropped = false;
    for (int i = 0; points && i < points->Count(); ++i) dropped |= points->GetItems(i)->DropPendingAnchor();
    if (auto* line = dynamic_cast<TCustomDiagramLine*>(c); line && dropped) line->UpdateFromAnchors();
  }
}

namespace {

// Clears the diagram and, for the settings a document writes only when they are set, takes
// them back to their defaults: a document (or an undo state) without them means the default,
// not whatever the diagram held before.
void ClearForReading(TdvDiagram& D) {
  D.Clear(true);
  D.SetDefaultAvoidBlocks(false);
  D.SetDefaultLineJumps(ljNone);
  D.SetPaintLinesFirst(false);
  D.SetFixedPageWidth(0);
  D.SetFixedPageHeight(0);
  D.SetFixedPageCols(0);
  D.SetFixedPageRows(0);
  D.SetPasteOffsetX(20);
  D.SetPasteOffsetY(20);
}

// Clears the diagram and reads ASource into it; a read that fails half-way through the
// controls is rolled back by reading ARollbackState, and the error goes on. AAfterRead
// settles what the read left (anchors naming no control).
void ReadOrRollBack(TdvDiagram& D, TStream& ASource, const std::function<QByteArray()>& ARollbackState,
                    const std::function<void()>& AAfterRead) {
  {
    TDiagramUpdate internal(D, ukInternal);
    try {
      {
        ClearForReading(D);
        TTemporaryName blank(&D, QString());
        ReadDiagram(ASource, &D);
      }
      AAfterRead();
    } catch (...) {
      try {
        TMemoryStream state(ARollbackState());
        ClearForReading(D);
        TTemporaryName blank(&D, QString());
        ReadDiagram(state, &D);
      } catch (...) {
        // The state was written by this diagram and reads back; should it not, the caller
        // still hears of the original error below.
      }
      throw;
    }
  }
  // The scroll ranges follow the loaded extent, with or without a window: every export
  // framing depends on them. The bars clamp the positions just read only against those
  // ranges: inside a caller's bracket the measuring waits for the bracket to close, and
  // clamping now, against the ranges of the drawing that was replaced, would lose a position
  // the new drawing has room for.
  D.UpdateScrollRanges();
}

// The binary form LoadFromFile makes of a file's text and hands over to LoadFromStream, which
// lets its bytes go once the controls are read from them.
class THandedOverStream : public TMemoryStream {};
class THandedOverPipe : public TPipeStream {};

// Documents from this size on are converted while they are read.
constexpr int64_t PipeFromBytes = int64_t{1} << 20;

}  // namespace

void TdvDiagram::LoadFromStream(TStream& AStream, bool TextFormat) {
  // Convert first: a stream that is not a document fails here, before anything changes.
  TMemoryStream converted;
  TStream* source = &AStream;
  if (TextFormat) {
    ConvertTextToBinary(AStream, converted);
    converted.SetPosition(0);
    source = &converted;
  }
  // A document read by a program starts a new history; a step of the history itself is
  // read inside an internal update.
  const bool newHistory = !FUpdates->Inside(ukInternal);
  // The state to roll back to, taken before the diagram is touched.
  TMemoryStream snapshot;
  SaveToStream(snapshot, false);
  ReadOrRollBack(*this, *source, [&snapshot] { return snapshot.Bytes(); }, [this] { DropUnresolvedAnchors(); });
  // What was read from goes before the new history writes its first state: for a large
  // document these buffers and that state are the most memory an open needs beyond the
  // controls themselves.
  converted.Clear();
  snapshot.Clear();
  if (auto* handedOver = dynamic_cast<THandedOverStream*>(&AStream)) handedOver->Clear();
  if (auto* handedOver = dynamic_cast<THandedOverPipe*>(&AStream)) handedOver->Clear();
  if (newHistory) ClearUndoStack();
}

void TDiagramUndoStack::ReadState(TStream& AStream, int ARollbackIndex) {
  // The state being left is already in the history, so unlike a document read nothing
  // needs writing out first; it is fetched from there only if the read fails. The read
  // does not go through LoadFromStream, so the history stays as it is without an internal
  // bracket around it, and one would keep the read from measuring the drawing it restores.
  TdvDiagram& d = FDiagram;
  ReadOrRollBack(
      d, AStream,
      [this, ARollbackIndex] {
        return ARollbackIndex >= 0 && ARollbackIndex < Count() ? FItems[ARollbackIndex]->State() : QByteArray();
      },
      [&d] { d.DropUnresolvedAnchors(); });
}

namespace {

// The file being saved, as the stream the document's text is converted into: a large
// document would otherwise hold its binary form, its text being made and a copy of that text
// all at once. A failed write names the file and the system's reason.
class TSaveFileStream : public TStream {
 public:
  TSaveFileStream(QSaveFile& AFile, const QString& AFileName) : FFile(AFile), FFileName(AFileName) {}
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void* Buffer, int64_t Count) override {
    if (FFile.write(static_cast<const char*>(Buffer), Count) != Count)
      throw EWriteError(msg::FCreateError, FFileName, FFile.errorString());
    return Count;
  }
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override {
    const int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FFile.pos() : FFile.size();
    if (Offset != 0 || Origin != soCurrent) FFile.seek(std::max<int64_t>(0, base + Offset));
    return FFile.pos();
  }

 private:
  QSaveFile& FFile;
  const QString& FFileName;
};

}  // namespace

void TdvDiagram::SaveToFile(const QString& AFileName) {
  // The file is swapped in only once all of it is written; a failure leaves the old one.
  QSaveFile file(AFileName);
  if (!file.open(QIODevice::WriteOnly)) throw EFCreateError(msg::FCreateError, AFileName, file.errorString());
  TSaveFileStream text(file, AFileName);
  SaveToStream(text, true);
  if (!file.commit()) throw EWriteError(msg::FCreateError, AFileName, file.errorString());
  FDocumentFileName = AFileName;
}

void TdvDiagram::LoadFromFile(const QString& AFileName) {
  auto content = std::make_unique<TMemoryStream>();
  // A PNG, SVG or PDF export carries its document: the diagram is read from the image.
  if (IsDocumentImage(AFileName))
    content->WriteBuffer(DocumentFromImage(AFileName));
  else
    content->LoadFromFile(AFileName);
  content->SetPosition(0);
  // A large document's text is converted on a thread of its own while the objects are
  // built from what it has converted so far, and let go as soon as it is converted.
  THandedOverPipe pipe;
  std::thread converter;
  if (content->GetSize() >= PipeFromBytes) {
    // The binary form takes a little over half the text; grown by doubling, it would take
    // up to twice that at its last step.
    pipe.Reserve(content->GetSize() * 5 / 8);
    try {
      converter = std::thread([&] {
        try {
          ConvertTextToBinary(*content, pipe, true);
          content.reset();
          pipe.Close();
        } catch (...) {
          pipe.Fail(std::current_exception());
        }
      });
    } catch (const std::system_error&) {
      // No thread to be had: one after the other.
    }
  }
  if (!converter.joinable()) {
    THandedOverStream binary;
    // The text is about twice the size of its binary form: it is let go before the
    // objects are built, which is when a large document needs the most memory.
    ConvertTextToBinary(*content, binary);
    content.reset();
    binary.SetPosition(0);
    LoadFromStream(binary, false);
    FDocumentFileName = AFileName;
    return;
  }
  try {
    LoadFromStream(pipe, false);
  } catch (...) {
    // A fault in the text is what the user hears of, as when the whole text was converted
    // before anything was read, even where the read met a fault of its own before it.
    converter.join();
    if (const std::exception_ptr error = pipe.Failed()) std::rethrow_exception(error);
    throw;
  }
  converter.join();
  FDocumentFileName = AFileName;
}

void TdvDiagram::Clear(bool RestoreDefaults) {
  {
    TDiagramUpdate positions(*this, ukPosition);
    ClearDControls();
  }
  if (RestoreDefaults) {
    ResetToDefaults();
    // The scroll positions are stored with the document, and only when away from the
    // origin: a document read into a scrolled diagram would otherwise keep the old view
    // and be saved back with it.
    GetHorzScrollBar()->SetPosition(0);
    GetVertScrollBar()->SetPosition(0);
  }
  CancelInsertingBlock();
}

void TdvDiagram::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TdvDiagram*>(Source);
  if (!source) {
    TWinControl::Assign(Source);
    return;
  }
  if (source == this) return;
  // Written without a streaming flag, the source's stream carries its own properties
  // and none of its controls, so this diagram keeps its controls.
  TMemoryStream stream;
  {
    TTemporaryName blankSource(source, QString());
    WriteComponent(stream, source);
  }
  stream.SetPosition(0);
  TTemporaryName blank(this, QString());
  ReadDiagram(stream, this);
}

}  // namespace tarnwick
