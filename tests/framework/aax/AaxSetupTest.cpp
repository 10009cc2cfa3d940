// The host set-up an AAX instance takes from its construction and EffectInit: the host identity, the interface,
// the largest block and the controller's sample rate, which reaches the plug-in's Reinitialize.
#include <cmath>

#include "plugin/VorlixBrindlemoss.h"
#include "tests/framework/aax/AaxHostFixture.h"

using AaxSetup = AaxHostFixture;

TEST_F(AaxSetup, EffectInitAtTheControllersRate) {
  auto instance = Host().NewInstance(2, false);
  instance->mController.mRate = 96000;
  ASSERT_EQ(instance->Initialise(), AAX_SUCCESS);
  IPlugAAX* plug = Plug(*instance);
  EXPECT_EQ(plug->HostId(), kHostProTools);
  char version[32];
  plug->FormatHostVersion(version, sizeof version);
  EXPECT_STREQ(version, "v1.1.1") << "the host's version is the plug-in's own";
  EXPECT_EQ(plug->ApiId(), kApiAAX);
  EXPECT_EQ(plug->MaxBlockFrames(), 1024);
  EXPECT_EQ(plug->SampleRate(), 96000);

  // Only Reinitialize gives the processors and the level followers the rate.
  const auto* product = dynamic_cast<const VorlixBrindlemoss*>(plug);
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->mEQ.mSampleRate, 96000);
  // The followers fall to 1 % in 400 ms: 38400 frames at 96 kHz.
  EXPECT_NEAR(std::pow(product->mInputFollower.mReleaseCoef, 38400), 0.01, 1e-12);
  EXPECT_NEAR(std::pow(product->mOutputFollower.mReleaseCoef, 38400), 0.01, 1e-12);
}
