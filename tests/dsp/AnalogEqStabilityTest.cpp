// Every track setting, at every sample rate and block length the EQ meets, keeps the output finite
// and bounded, and the EQ comes to rest: once settled, it redesigns nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "tests/dsp/ChannelStripHarness.h"
#include "tests/dsp/TestSignals.h"

namespace {

// Noise of amplitude 0.25 through at most +10 dB of boost stays far below this once settled.
constexpr double kSettledBound = 20;

class EqDriver {
 public:
  EqDriver(int rate, int frames)
      : mStrip(std::make_unique<channel_strip::Harness>()), mFrames(frames), mBlock(2 * frames) {
    mStrip->Prepare(rate);
  }

  void Apply(int type, double amount) { mStrip->ApplyTrackType(type, amount); }

  // Runs `blocks` blocks of noise; false when a sample is not finite or leaves `bound`.
  bool Run(long blocks, double bound = HUGE_VAL) { return Peak(blocks) < bound; }

  // Runs `blocks` blocks of noise and returns the largest magnitude, infinity for a sample that is
  // not finite.
  double Peak(long blocks) {
    double peak = 0;
    for (long b = 0; b < blocks; ++b) {
      test_signals::FillNoise(mBlock, mSeed, 0.5);
      mStrip->eq.ProcessBlock(mBlock.data(), mFrames);
      for (double sample : mBlock) peak = std::isfinite(sample) ? std::fmax(peak, std::fabs(sample)) : HUGE_VAL;
    }
    return peak;
  }

  // Runs until the EQ has settled, at most `limit` blocks; false when it does not settle.
  bool Settle(long limit) {
    for (long b = 0; b < limit; ++b) {
      if (mStrip->eq.IsSettled()) return true;
      if (!Run(1)) return false;
    }
    return mStrip->eq.IsSettled();
  }

  long BlocksFor(double seconds) const {
    return std::max(2L, static_cast<long>(seconds * mStrip->eq.mSampleRate / mFrames));
  }

 private:
  std::unique_ptr<channel_strip::Harness> mStrip;
  int mFrames;
  std::vector<double> mBlock;
  uint32_t mSeed = 12345;
};

class AnalogEqSweep : public ::testing::TestWithParam<int> {};

TEST_P(AnalogEqSweep, EveryTrackTypeStaysFiniteAndTheEqSettles) {
  const int rate = GetParam();
  for (int frames : {1, 7, 64, 512, 4096}) {
    SCOPED_TRACE(testing::Message() << frames << "-frame blocks");
    EqDriver driver(rate, frames);
    const double amounts[] = {1.0, 0.0, 0.5};
    for (int type = 0; type < channel_strip::kTrackTypeCount; ++type) {
      driver.Apply(type, amounts[type % 3]);
      ASSERT_TRUE(driver.Run(driver.BlocksFor(0.02))) << "track type " << type;
    }
    // "Room" at full amount has every band on: no gain glides to 0, which would take its smoothed
    // value through the whole exponent range first (see below). Any other move settles exactly
    // within about 45 time constants.
    driver.Apply(5, 1.0);
    ASSERT_TRUE(driver.Settle(driver.BlocksFor(1.0))) << "never settled";
    ASSERT_TRUE(driver.Run(driver.BlocksFor(0.05), kSettledBound));
    ASSERT_TRUE(driver.Settle(0)) << "moved again after settling";
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, AnalogEqSweep,
                         ::testing::Values(22050, 32000, 44100, 48000, 88200, 96000, 192000, 384000));

TEST(AnalogEqSettling, GainSwitchedOffGlidesToExactlyZeroAndTheStageStops) {
  EqDriver driver(48000, 512);
  driver.Apply(13, 1.0);
  ASSERT_TRUE(driver.Settle(driver.BlocksFor(1.0)));
  driver.Apply(13, 0.0);  // low shelf and both peaks off
  ASSERT_TRUE(driver.Settle(driver.BlocksFor(10.0)));
}

// Below about 40 kHz the 20 kHz low-pass, plain or linked to the high shelf, would lie at or above
// the Nyquist frequency.
class AnalogEqLowRates : public ::testing::TestWithParam<int> {};

TEST_P(AnalogEqLowRates, EveryTrackTypeSettlesFinite) {
  for (int type = 0; type < channel_strip::kTrackTypeCount; ++type) {
    for (double amount : {0.0, 0.5, 1.0}) {
      SCOPED_TRACE(testing::Message() << "track type " << type << " at " << amount);
      EqDriver driver(GetParam(), 64);
      driver.Apply(type, amount);
      ASSERT_TRUE(driver.Settle(driver.BlocksFor(1.0)));
      ASSERT_TRUE(driver.Run(driver.BlocksFor(0.1), kSettledBound));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, AnalogEqLowRates, ::testing::Values(22050, 32000));

struct TypeChange {
  int rate;
  int frames;
  int from;
  int to;
};

class AnalogEqTypeChange : public ::testing::TestWithParam<TypeChange> {};

// Every band moves at once when the track type changes at full effect amount, and the output may
// rise while they glide, but by no more than 12 dB over the louder of the two settled types. The
// cases are among the worst changes of noise at their block lengths, where bands switched off to a
// frequency near DC (peaks to 1 Hz, the "Bass" high shelf to 0.3 Hz) used to glide there while still
// running, and long blocks took them there in one jump.
TEST_P(AnalogEqTypeChange, SwellsAtMost12DbOverTheLouderSettledType) {
  const TypeChange& c = GetParam();
  EqDriver settledTo(c.rate, c.frames);
  settledTo.Apply(c.to, 1.0);
  settledTo.Run(settledTo.BlocksFor(0.5));
  EqDriver driver(c.rate, c.frames);
  driver.Apply(c.from, 1.0);
  driver.Run(driver.BlocksFor(0.5));
  const double settled = std::fmax(driver.Peak(driver.BlocksFor(0.5)), settledTo.Peak(settledTo.BlocksFor(0.5)));
  driver.Apply(c.to, 1.0);
  const double peak = driver.Peak(driver.BlocksFor(1.0));
  EXPECT_LT(peak, settled * std::pow(10.0, 12 / 20.0)) << 20 * std::log10(peak / settled) << " dB over";
}

INSTANTIATE_TEST_SUITE_P(WorstCases, AnalogEqTypeChange,
                         ::testing::Values(TypeChange{48000, 256, 6, 3}, TypeChange{44100, 512, 6, 3},
                                           TypeChange{48000, 512, 6, 0}, TypeChange{48000, 1024, 5, 1},
                                           TypeChange{44100, 1024, 0, 6}, TypeChange{96000, 1024, 6, 3},
                                           TypeChange{44100, 2048, 1, 6}, TypeChange{96000, 2048, 1, 6},
                                           TypeChange{44100, 4096, 8, 6}, TypeChange{48000, 4096, 0, 6},
                                           TypeChange{96000, 4096, 1, 6}),
                         [](const ::testing::TestParamInfo<TypeChange>& info) {
                           const TypeChange& c = info.param;
                           return "Rate" + std::to_string(c.rate) + "Frames" + std::to_string(c.frames) + "Type" +
                                  std::to_string(c.from) + "To" + std::to_string(c.to);
                         });

}  // namespace
