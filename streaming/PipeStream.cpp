#include "streaming/PipeStream.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Exception.h"

namespace tarnwick {

int64_t TPipeStream::Read(void* Buffer, int64_t Count) {
  if (Count <= 0) return 0;
  std::unique_lock lock(FMutex);
  FMore.wait(lock, [&] { return FPosition < FData.size() || FClosed || FError; });
  if (FPosition >= FData.size()) {
    if (FError) throw TWriterFailed{};
    return 0;
  }
  const int64_t n = std::min<int64_t>(Count, FData.size() - FPosition);
  std::memcpy(Buffer, FData.constData() + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

int64_t TPipeStream::Write(const void* Buffer, int64_t Count) {
  if (Count <= 0) return 0;
  {
    std::lock_guard lock(FMutex);
    if (FClosed || FError) throw EInvalidOperation("The stream is closed.");
    FData.append(static_cast<const char*>(Buffer), static_cast<qsizetype>(Count));
  }
  FMore.notify_all();
  return Count;
}

int64_t TPipeStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  std::unique_lock lock(FMutex);
  if (Origin == soEnd) FMore.wait(lock, [&] { return FClosed || FError; });
  const int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPosition : FData.size();
  FPosition = std::clamp<int64_t>(base + Offset, 0, FData.size());
  return FPosition;
}

int64_t TPipeStream::GetSize() {
  std::lock_guard lock(FMutex);
  return FClosed ? FData.size() : UnknownSize;
}

void TPipeStream::Close() {
  {
    std::lock_guard lock(FMutex);
    FClosed = true;
  }
  FMore.notify_all();
}

void TPipeStream::Fail(std::exception_ptr Error) {
  {
    std::lock_guard lock(FMutex);
    FError = Error;
  }
  FMore.notify_all();
}

void TPipeStream::Reserve(int64_t ABytes) {
  std::lock_guard lock(FMutex);
  FData.reserve(static_cast<qsizetype>(ABytes));
}

void TPipeStream::Clear() {
  std::lock_guard lock(FMutex);
  FData = QByteArray();
  FPosition = 0;
}

std::exception_ptr TPipeStream::Failed() {
  std::lock_guard lock(FMutex);
  return FError;
}

}  // namespace tarnwick
