// The SSE control and status register as the suites that check the processing entries' floating-point mode see
// it, read and written directly (not through the product's own guard), and a keeper that gives the test program
// its mode back whatever a test leaves.
#pragma once

#if defined(__SSE2__) || defined(_M_X64)
#include <xmmintrin.h>
#define VB_TEST_HAS_MXCSR 1

namespace mxcsr {

constexpr unsigned kFlushToZero = 0x8000;
constexpr unsigned kDenormalsAreZero = 0x0040;
constexpr unsigned kFlushing = kFlushToZero | kDenormalsAreZero;
constexpr unsigned kStatusFlags = 0x003F;
constexpr unsigned kDefault = 0x1F80;  // every exception masked, round to nearest, no flushing
// A host's mode that is told from the default one: rounding down, and two status flags raised.
constexpr unsigned kHostMode = kDefault | 0x2000 | 0x0021;

struct ProgramModeKeeper {
  ProgramModeKeeper() = default;
  ProgramModeKeeper(const ProgramModeKeeper&) = delete;
  ProgramModeKeeper& operator=(const ProgramModeKeeper&) = delete;
  ~ProgramModeKeeper() { _mm_setcsr(mSaved); }

  const unsigned mSaved = _mm_getcsr();
};

}  // namespace mxcsr

#endif
