// A stream written on one thread and read on another.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "streaming/PipeStream.h"

using namespace tarnwick;

// Tests a pipe stream that one thread writes and then closes or fails while the test thread reads.
// Read returns bytes in write order and stops returning data after Close; after Fail it throws
// TWriterFailed, and Failed() keeps the cause.
TEST(PipeStream, TheReaderGetsEveryByteInOrderWhileTheWriterIsStillAtWork) {
  TPipeStream pipe;
  EXPECT_EQ(pipe.GetSize(), TPipeStream::UnknownSize);
  QByteArray expected;
  // The char cast wraps, so the bytes vary and any dropped or reordered chunk shows in the
  // comparison.
  for (int i = 0; i < 20000; ++i) expected.append(static_cast<char>(i * 7));
  std::thread writer([&] {
    // 333-byte writes against 1000-byte reads make reads span writes; the last chunk is 20000 -
    // 60*333 = 20 bytes.
    for (qsizetype at = 0; at < expected.size(); at += 333)
      pipe.WriteBuffer(expected.constData() + at, std::min<qsizetype>(333, expected.size() - at));
    pipe.Close();
  });
  QByteArray got;
  char buffer[1000];
  for (int64_t n; (n = pipe.Read(buffer, sizeof buffer)) > 0;) got.append(buffer, n);
  writer.join();
  EXPECT_EQ(got, expected);
  EXPECT_EQ(pipe.GetSize(), expected.size());
  // What was read can be read again.
  pipe.SetPosition(10);
  ASSERT_EQ(pipe.Read(buffer, 3), 3);
  EXPECT_EQ(QByteArray(buffer, 3), expected.mid(10, 3));
}

TEST(PipeStream, AWritersFailureReachesTheReaderAfterWhatItWrote) {
  TPipeStream pipe;
  std::thread writer([&] {
    pipe.WriteBuffer("abc", 3);
    pipe.Fail(std::make_exception_ptr(std::runtime_error("bad text")));
  });
  char buffer[8];
  int64_t n = 0;
  while (n < 3) n += pipe.Read(buffer + n, 8);
  EXPECT_EQ(QByteArray(buffer, 3), "abc");
  EXPECT_THROW(pipe.Read(buffer, 8), TPipeStream::TWriterFailed);
  writer.join();
  try {
    std::rethrow_exception(pipe.Failed());
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "bad text");
  }
}
