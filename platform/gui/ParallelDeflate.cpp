#include "platform/gui/ParallelDeflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <system_error>
#include <thread>

#include "platform/core/Exception.h"
#include "platform/gui/IsalLibrary.h"

namespace tarnwick {

// A compressor of its own and the output of its latest piece.
struct TParallelDeflate::TPiece {
  std::vector<uint8_t> Out;
  uint32_t Adler = 1;
  bool Failed = false;

  virtual ~TPiece() = default;

  // Never throws: it runs on a worker thread; the caller checks Failed.
  void Compress(const uint8_t* Data, size_t Size, const uint32_t* KnownAdler = nullptr) noexcept {
    Adler = KnownAdler ? *KnownAdler : Adler32(1, Data, Size);
    try {
      Failed = !Deflate(Data, Size);
    } catch (...) {
      Failed = true;  // no memory for the output
    }
  }

 protected:
  // Puts the raw deflate form of Data into Out, ending in a sync flush; false on failure.
  virtual bool Deflate(const uint8_t* Data, size_t Size) = 0;

  // Room for the output, at the start: enough for incompressible data and the flush marker
  // (grown if ever short).
  static size_t Room(size_t Size) { return Size + Size / 8 + 1024; }
  // Doubles Out when the compressor has filled it; answers where to go on writing.
  uint8_t* Grow(size_t Used) {
    Out.resize(Out.size() * 2);
    return Out.data() + Used;
  }
};

struct TParallelDeflate::TZlibPiece final : TPiece {
  z_stream Z{};

  explicit TZlibPiece(int Level) {
    // Negative window bits: raw deflate, as the zlib wrapper is written once for all.
    if (deflateInit2(&Z, Level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
      throw EOutOfResources("Cannot start the PNG compressor.");
  }
  ~TZlibPiece() override { deflateEnd(&Z); }

  bool Deflate(const uint8_t* Data, size_t Size) override {
    if (deflateReset(&Z) != Z_OK) return false;
    Out.resize(Room(Size));
    Z.next_in = const_cast<Bytef*>(Data);
    Z.next_out = Out.data();
    Z.avail_out = static_cast<uInt>(Out.size());
    size_t Left = Size;
    for (;;) {
      // zlib counts input in unsigned ints: feed a very large piece in slices.
      const uInt Slice = static_cast<uInt>(std::min<size_t>(Left, 1u << 30));
      Z.avail_in += Slice;
      Left -= Slice;
      if (deflate(&Z, Left ? Z_NO_FLUSH : Z_SYNC_FLUSH) == Z_STREAM_ERROR) return false;
      if (Z.avail_out == 0) {
        const size_t Used = Out.size();
        Z.next_out = Grow(Used);
        Z.avail_out = static_cast<uInt>(Out.size() - Used);
        continue;
      }
      if (Left == 0 && Z.avail_in == 0) break;
    }
    Out.resize(Out.size() - Z.avail_out);
    return true;
  }
};

// igzip's level 1, which compresses a drawing about as well as zlib's fast levels.
struct TParallelDeflate::TIsalPiece final : TPiece {
  const TIsalLibrary& Isal;
  std::unique_ptr<isal_zstream> S = std::make_unique<isal_zstream>();  // about 100 KB: not on a stack
  std::vector<uint8_t> LevelBuffer = std::vector<uint8_t>(ISAL_DEF_LVL1_DEFAULT);

  explicit TIsalPiece(const TIsalLibrary& Library) : Isal(Library) { Isal.isal_deflate_init(S.get()); }

  bool Deflate(const uint8_t* Data, size_t Size) override {
    Isal.isal_deflate_reset(S.get());
    S->level = 1;
    S->level_buf = LevelBuffer.data();
    S->level_buf_size = static_cast<uint32_t>(LevelBuffer.size());
    S->gzip_flag = IGZIP_DEFLATE;  // raw deflate, as for zlib above
    S->flush = SYNC_FLUSH;
    S->end_of_stream = 0;
    Out.resize(Room(Size));
    S->next_out = Out.data();
    S->avail_out = static_cast<uint32_t>(std::min<size_t>(Out.size(), UINT32_MAX));
    size_t Left = Size;
    const uint8_t* Next = Data;
    for (;;) {
      if (S->avail_in == 0 && Left > 0) {
        // The count is 32 bits here too.
        const uint32_t Slice = static_cast<uint32_t>(std::min<size_t>(Left, 1u << 30));
        S->next_in = const_cast<uint8_t*>(Next);
        S->avail_in = Slice;
        Next += Slice;
        Left -= Slice;
      }
      if (Isal.isal_deflate(S.get()) != COMP_OK) return false;
      // With room to spare after the call, everything given so far is out, flush included.
      if (S->avail_out > 0) {
        if (S->avail_in == 0 && Left == 0) break;
        continue;
      }
      const size_t Used = static_cast<size_t>(S->next_out - Out.data());
      S->next_out = Grow(Used);
      S->avail_out = static_cast<uint32_t>(std::min<size_t>(Out.size() - Used, UINT32_MAX));
    }
    Out.resize(static_cast<size_t>(S->next_out - Out.data()));
    return true;
  }
};

TParallelDeflate::TParallelDeflate(int Level, int Threads, TDeflateEngine Engine) : FLevel(Level) {
  if (Level < 0 || Level > 9) throw Exception("Invalid PNG compression level %d.", Level);
  // The slower levels ask for smaller files than igzip makes: those stay with zlib.
  const TIsalLibrary* Isal = Engine == TDeflateEngine::Fastest && Level >= 1 && Level <= 3 ? IsalLibrary() : nullptr;
  for (int I = 0; I < std::max(Threads, 1); ++I) {
    if (Isal)
      FPieces.push_back(std::make_unique<TIsalPiece>(*Isal));
    else
      FPieces.push_back(std::make_unique<TZlibPiece>(Level));
  }
}

TParallelDeflate::~TParallelDeflate() = default;

void TParallelDeflate::Header(std::vector<uint8_t>& Out) {
  if (FStarted) return;
  FStarted = true;
  // Deflate with a 32 KB window; the level hint in the second byte, which is chosen so the
  // pair is a multiple of 31 as the format requires.
  const uint8_t Cmf = 0x78;
  const uint8_t Hint = FLevel < 2 ? 0 : FLevel < 6 ? 1 : FLevel == 6 ? 2 : 3;
  uint8_t Flg = static_cast<uint8_t>(Hint << 6);
  Flg = static_cast<uint8_t>(Flg + (31 - (Cmf * 256 + Flg) % 31) % 31);
  Out.push_back(Cmf);
  Out.push_back(Flg);
}

uint32_t TParallelDeflate::AdlerOfZeros(uint32_t Adler, size_t Count) {
  // A zero byte leaves the sum of the bytes (low half) alone and adds it to the sum of
  // sums (high half), so Count of them add Count times the first sum.
  constexpr uint64_t Base = 65521;
  const uint64_t A = Adler & 0xFFFFu;
  const uint64_t B = ((Adler >> 16) + (Count % Base) * A) % Base;
  return static_cast<uint32_t>(B << 16 | A);
}

uint32_t TParallelDeflate::Adler32(uint32_t Adler, const uint8_t* Data, size_t Size) {
  if (const TIsalLibrary* Isal = IsalLibrary()) return Isal->isal_adler32(Adler, Data, Size);
  return static_cast<uint32_t>(adler32_z(Adler, Data, Size));
}

bool TParallelDeflate::FastEngineAvailable() { return IsalLibrary() != nullptr; }

void TParallelDeflate::Add(const uint8_t* Data, size_t Size, size_t Unit, std::vector<uint8_t>& Out) {
  Add(Data, Size, Unit, TPrepare(), Out);
}

void TParallelDeflate::Add(const uint8_t* Data, size_t Size, size_t Unit, const TPrepare& Prepare,
                           std::vector<uint8_t>& Out) {
  if (FFinished) throw EInvalidOperation("The compressed stream is already finished.");
  Header(Out);
  if (Size == 0) return;
  Unit = std::max<size_t>(Unit, 1);
  const size_t Units = (Size + Unit - 1) / Unit;
  const size_t Count = std::clamp<size_t>(Size / MinPieceBytes, 1, std::min(FPieces.size(), Units));
  // Cuts at whole units, the pieces as even as the units allow.
  std::vector<size_t> Cut(Count + 1, Size);
  for (size_t I = 0; I < Count; ++I) Cut[I] = std::min(Size, Units * I / Count * Unit);

  std::vector<std::exception_ptr> Errors(Count);
  const auto Run = [&](size_t I) noexcept {
    if (!Prepare) {
      FPieces[I]->Compress(Data + Cut[I], Cut[I + 1] - Cut[I]);
      return;
    }
    uint32_t Adler = 1;
    try {
      Adler = Prepare(Cut[I], Cut[I + 1], I);
    } catch (...) {
      Errors[I] = std::current_exception();
      return;
    }
    FPieces[I]->Compress(Data + Cut[I], Cut[I + 1] - Cut[I], &Adler);
  };
  // A thread per piece and buffer: starting one costs far less than compressing a piece.
  std::vector<std::thread> Workers;
  try {
    for (size_t I = 1; I < Count; ++I) Workers.emplace_back(Run, I);
  } catch (const std::system_error&) {
    // No more threads to be had: the pieces left run here instead.
  }
  for (size_t I = Workers.size() + 1; I < Count; ++I) Run(I);
  Run(0);
  for (std::thread& Worker : Workers) Worker.join();

  for (const std::exception_ptr& Error : Errors)
    if (Error) std::rethrow_exception(Error);
  for (size_t I = 0; I < Count; ++I) {
    const TPiece& Piece = *FPieces[I];
    if (Piece.Failed) throw EOutOfResources("The PNG compressor failed.");
    Out.insert(Out.end(), Piece.Out.begin(), Piece.Out.end());
    FAdler = static_cast<uint32_t>(adler32_combine(FAdler, Piece.Adler, static_cast<z_off_t>(Cut[I + 1] - Cut[I])));
  }
}

void TParallelDeflate::Finish(std::vector<uint8_t>& Out) {
  if (FFinished) throw EInvalidOperation("The compressed stream is already finished.");
  Header(Out);
  FFinished = true;
  // A final block of the fixed kind holding only the end code: the bits 1, 01, 0000000.
  Out.push_back(0x03);
  Out.push_back(0x00);
  for (int Shift = 24; Shift >= 0; Shift -= 8) Out.push_back(static_cast<uint8_t>(FAdler >> Shift));
}

}  // namespace tarnwick
