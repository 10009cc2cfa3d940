#pragma once

#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64) || (defined(_M_IX86_FP) && _M_IX86_FP >= 2)
#include <xmmintrin.h>
#define VB_FLUSH_WITH_MXCSR 1
#elif defined(__aarch64__)
#define VB_FLUSH_WITH_FPCR 1
#endif

// While it lives, the calling thread's floating-point unit flushes subnormal results to zero and reads
// subnormal inputs as zero; it puts back the mode it found when it goes, whichever way its scope is left.
// Every processing entry runs under one: with exact zeros coming in, recursive filters decay into subnormal
// numbers, and each operation on them costs a hundred times a normal one, so silence after loud audio would
// stall the audio thread. The host's own mode belongs to the host, hence the restore.
//
// The mode is the processor's, not the platform's: MXCSR (FTZ and DAZ) where doubles use SSE, FPCR's FZ on
// arm64 (which covers inputs as well as results); elsewhere the scope does nothing. Nested scopes write
// nothing. Allocates nothing and takes no lock.
class IDenormalFlushScope {
 public:
  using ModeWord = std::uint64_t;

#if defined(VB_FLUSH_WITH_MXCSR)
  static constexpr ModeWord kFlushBits = 0x8040;  // FTZ (bit 15) and DAZ (bit 6)
#elif defined(VB_FLUSH_WITH_FPCR)
  static constexpr ModeWord kFlushBits = ModeWord{1} << 24;  // FZ
#else
  static constexpr ModeWord kFlushBits = 0;
#endif

  IDenormalFlushScope() : mHostMode(ReadMode()) {
    if ((mHostMode & kFlushBits) != kFlushBits) WriteMode(mHostMode | kFlushBits);
  }
  ~IDenormalFlushScope() {
    if ((mHostMode & kFlushBits) != kFlushBits) WriteMode(mHostMode);
  }
  IDenormalFlushScope(const IDenormalFlushScope&) = delete;
  IDenormalFlushScope& operator=(const IDenormalFlushScope&) = delete;

  // The thread's whole mode word (MXCSR, FPCR; 0 where there is none).
  static ModeWord ReadMode() {
#if defined(VB_FLUSH_WITH_MXCSR)
    return _mm_getcsr();
#elif defined(VB_FLUSH_WITH_FPCR)
    ModeWord word = 0;
    __asm__ __volatile__("mrs %0, fpcr" : "=r"(word));
    return word;
#else
    return 0;
#endif
  }

 private:
  static void WriteMode([[maybe_unused]] ModeWord word) {
#if defined(VB_FLUSH_WITH_MXCSR)
    _mm_setcsr(static_cast<unsigned int>(word));
#elif defined(VB_FLUSH_WITH_FPCR)
    __asm__ __volatile__("msr fpcr, %0" : : "r"(word));
#endif
  }

  const ModeWord mHostMode;
};

#undef VB_FLUSH_WITH_MXCSR
#undef VB_FLUSH_WITH_FPCR
