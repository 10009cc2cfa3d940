// The floating-point mode around the AAX render: subnormal numbers are flushed inside the host's call (a
// bypassed subnormal input comes out as silence, which only the flushing mode makes of it), and the host's own
// mode is back when the call returns, on every way out.
#include <vector>

#include "tests/framework/aax/AaxHostFixture.h"
#include "tests/support/MxcsrMode.h"

#if defined(VB_TEST_HAS_MXCSR)

namespace {

using namespace mxcsr;

class AaxFloatMode : public AaxHostFixture {
 protected:
  // One block of the instance under the host's mode; the mode found after it.
  static unsigned RenderUnderHostMode(AaxHostInstance& instance, int frames) {
    const ProgramModeKeeper programMode;
    _mm_setcsr(kHostMode);
    MiniAaxHost::Render({&instance}, frames);
    return _mm_getcsr();
  }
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

  unsigned after = 0;
  {
    const ProgramModeKeeper programMode;
    _mm_setcsr(kHostMode);
    Plug(*instance)->RenderInstance(nullptr);
    after = _mm_getcsr();
  }
  EXPECT_EQ(after, kHostMode);
}

#endif
