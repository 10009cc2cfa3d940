// The floating-point mode around the AAX render: subnormal numbers are flushed inside the host's call (a
// bypassed subnormal input comes out as silence, which only the flushing mode makes of it), and the host's own
// mode is back when the call returns, on every way out.
#include <vector>

#include "tests/framework/aax/AaxHostFixture.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <xmmintrin.h>

namespace {

constexpr unsigned kFlushToZero = 0x8000;
constexpr unsigned kDenormalsAreZero = 0x0040;
// No flushing, rounding down (to tell it from the default mode) and two status flags raised.
constexpr unsigned kHostMode = (0x1F80u | 0x2000u | 0x0021u) & ~(kFlushToZero | kDenormalsAreZero);

class AaxFloatMode : public AaxHostFixture {
 protected:
  void SetUp() override { mProgramMode = _mm_getcsr(); }
  void TearDown() override { _mm_setcsr(mProgramMode); }

  // One block of the instance under the host's mode; the mode found after it.
  static unsigned RenderUnderHostMode(AaxHostInstance& instance, int frames) {
    _mm_setcsr(kHostMode);
    MiniAaxHost::Render({&instance}, frames);
    const unsigned after = _mm_getcsr();
    _mm_setcsr(0x1F80);
    return after;
  }

  unsigned mProgramMode = 0;
};

}  // namespace

TEST_F(AaxFloatMode, BypassedSubnormalInputComesOutAsSilenceAndTheHostModeComesBack) {
  auto instance = Host().NewInstance(2);
  ASSERT_NE(instance, nullptr);
  instance->Parameters()->UpdateParameterNormalizedValue(AAX_CEffectParameters::kMasterBypassId, 1, 0);
  for (std::vector<float>& channel : instance->mInputs) channel.assign(256, 1e-40f);
  EXPECT_EQ(RenderUnderHostMode(*instance, 256), kHostMode);
  for (const std::vector<float>& channel : instance->mOutputs) EXPECT_EQ(channel, std::vector<float>(256, 0.0f));
}

TEST_F(AaxFloatMode, TheHostModeComesBackAfterProcessingAndWithoutFields) {
  auto instance = Host().NewInstance(2);
  ASSERT_NE(instance, nullptr);
  for (std::vector<float>& channel : instance->mInputs) channel.assign(2000, 0.25f);  // two slices of 1024
  EXPECT_EQ(RenderUnderHostMode(*instance, 2000), kHostMode);

  _mm_setcsr(kHostMode);
  Plug(*instance)->RenderInstance(nullptr);
  const unsigned after = _mm_getcsr();
  _mm_setcsr(0x1F80);
  EXPECT_EQ(after, kHostMode);
}

#endif
