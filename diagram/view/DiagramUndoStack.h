#pragma once
// The diagram's undo history: whole-document snapshots in binary form, each labelled with
// the operation that produced it. Items 0..Current are the history up to the present
// state, the ones after it the states a redo brings back. At most UndoLimit are kept (ten
// unless the application asks for more), so one step fewer can be undone.
//
// The history also remembers which of its states is the one last saved or opened, so an
// application can tell whether the document differs from its file after undo and redo.
//
// Snapshots are kept compressed: a document of ten thousand controls is megabytes in
// binary form, and its neighbouring states differ little, which compression exploits well
// enough that the full stack costs less than a tenth of one uncompressed snapshot. The
// compressor is fast enough (a few milliseconds for ten megabytes) to run as part of the
// push, on the bytes as the document writes them, so the whole uncompressed state is never
// held at once.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace tarnwick {

class TObject;
class TStream;
class TdvDiagram;

class TDiagramUndoItem {
 public:
  // Takes the state in binary form and packs it.
  TDiagramUndoItem(QString AActionName, const QByteArray& AState);
  // Takes a state packed already: APacked unpacks to AStateSize bytes.
  TDiagramUndoItem(QString AActionName, QByteArray APacked, qsizetype AStateSize);
  const QString& ActionName() const { return FActionName; }
  // The document stream of this state (binary form); empty should the packed bytes not
  // unpack, which a restore then reports as a read error.
  QByteArray State() const;
  qsizetype StoredSize() const { return FState.size(); }
  // A spare reference for applications; the diagram never sets or follows it.
  TObject* Obj = nullptr;

 private:
  QString FActionName;
  QByteArray FState;  // the compressed bytes
  qsizetype FStateSize = 0;
};

class TDiagramUndoStack {
 public:
  // The default UndoLimit.
  static constexpr int MaxItems = 10;

  explicit TDiagramUndoStack(TdvDiagram& ADiagram) : FDiagram(ADiagram) {}
  // The diagram hands its history out read-only; an application that manages it (its
  // limit, its saved state, its change report) reaches it here.
  static TDiagramUndoStack& Of(TdvDiagram& ADiagram);
  TDiagramUndoStack(const TDiagramUndoStack&) = delete;
  TDiagramUndoStack& operator=(const TDiagramUndoStack&) = delete;

  // Forgets the history; the current state becomes the only item, with an empty name, and
  // counts as the saved one (a diagram resets its history when it is made or opened).
  void Reset();
  // Records the diagram's current state as the result of AActionName; the redo states go.
  void Push(const QString& AActionName);
  // Reloads the state before (after) the current one; false at the end of the history.
  bool StepBack();
  bool StepForward();
  // "" where the step would do nothing: at the oldest state kept, even when that state
  // was the result of an operation whose predecessor has been dropped.
  QString NextUndoAction() const;
  QString NextRedoAction() const;

  // How many states are kept, the current one included (at least 1). Lowering it drops
  // the oldest states first, then redo states.
  int GetUndoLimit() const { return FUndoLimit; }
  void SetUndoLimit(int Value);

  // Writes the diagram's state into the current item again, keeping its name: changes
  // that record no step of their own (a keyboard nudge) become part of the state, so
  // a redo back to it brings them too.
  void RecordCurrent();
  // The current state is the one last saved or opened.
  void MarkSaved() { FSaved = FCurrent; }
  // No state of the history is the saved one (a document read from somewhere other than
  // its file).
  void ForgetSaved() { FSaved = -1; }
  // -1 when the saved state is not in the history (any more).
  int SavedIndex() const { return FSaved; }
  bool AtSavedState() const { return FSaved >= 0 && FSaved == FCurrent; }
  // Fired after the history changed: a push, a reset, an undo or redo step. The diagram
  // fires it for steps after it reported the change, so a subscriber sees the final word.
  std::function<void()> OnChange;
  void Changed() const {
    if (OnChange) OnChange();
  }

  int Count() const { return static_cast<int>(FItems.size()); }
  int Current() const { return FCurrent; }
  const TDiagramUndoItem& Item(int Index) const { return *FItems[Index]; }
  // The bytes the snapshots occupy, compressed as they are kept.
  qsizetype StoredBytes() const;

 private:
  void Restore(int AIndex);
  // Replaces the document by AStream's state (see DiagramDocument.cpp); should the read
  // fail, the state of item ARollbackIndex is read back.
  void ReadState(TStream& AStream, int ARollbackIndex);
  // Push without the change report.
  void Append(const QString& AActionName);
  // Drops the oldest state, or the last redo state when the current one is the oldest.
  void DropOne();

  TdvDiagram& FDiagram;
  std::vector<std::unique_ptr<TDiagramUndoItem>> FItems;
  int FCurrent = -1;
  int FSaved = -1;
  int FUndoLimit = MaxItems;
};

}  // namespace tarnwick
