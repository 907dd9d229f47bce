#pragma once
// A stream one thread writes while another reads it: the reader waits for bytes that are
// still being made. A document's text is converted to its binary form on one thread while
// the objects are built from the binary form on another, so a large document opens in
// about the time building its objects takes.
#include <condition_variable>
#include <exception>
#include <mutex>

#include "platform/core/Stream.h"

namespace tarnwick {

class TPipeStream : public TStream {
 public:
  // Answers at least one byte, waiting for it while the writer is at work; 0 only at the
  // end. A writer's failure reaches the reader as TWriterFailed, so that no reader wraps
  // it in a message of its own; the writer's own error is its business (see Failed).
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  // Within the bytes written so far; soEnd waits for the end. The position is the reader's.
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  // What the size will be is not known before the end: until then a size beyond any
  // document, which does not wait.
  int64_t GetSize() override;

  // The writer's side: all is written, or the writing failed with Error.
  void Close();
  void Fail(std::exception_ptr Error);
  // Room for ABytes in all, so that the writer does not grow the bytes step by step.
  void Reserve(int64_t ABytes);
  // The bytes go (the stream is read).
  void Clear();
  // What the writer failed with, or null.
  std::exception_ptr Failed();

  struct TWriterFailed {};
  static constexpr int64_t UnknownSize = int64_t{1} << 62;

 private:
  std::mutex FMutex;
  std::condition_variable FMore;
  QByteArray FData;
  int64_t FPosition = 0;
  bool FClosed = false;
  std::exception_ptr FError;
};

}  // namespace tarnwick
