#include "dsp/analog_eq.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

// Every stage but the high-pass flat: gains 0, low-pass off.
void SetHighPassOnly(analog_eq& eq, int rate, double highPassHz) {
  eq.mSampleRate = rate;
  eq.mHighPassOn = true;
  eq.mHighPassFreq = highPassHz / rate;
  eq.mLowPassOn = false;
  eq.mLowPassHz = 20000;
  eq.mLowPassFreq = eq.mLowPassMax = 20000.0 / rate;
  eq.mPeak1Freq = eq.mPeak2Freq = eq.mPeak3Freq = 1000.0 / rate;
  eq.mPeak1Q = eq.mPeak2Q = eq.mPeak3Q = 1;
  eq.mLowShelfFreq = 100.0 / rate;
  eq.mHighShelfFreq = 3000.0 / rate;
}

void RunBlocks(analog_eq& eq, std::vector<double>& block, int blocks) {
  for (int i = 0; i < blocks; ++i) eq.ProcessBlock(block.data(), static_cast<int>(block.size() / 2));
}

// A step of the one-pole smoother written out, without the snap.
double PlainStep(double current, double target, double coef) { return target * (1 - coef) + current * coef; }

TEST(SmoothedValue, ReachesItsTargetExactlyAndMatchesThePlainStepWhereThatConverges) {
  for (double coef : {0.1, 0.4, 0.5, 0.7, 0.9, 0.99, std::exp(-1 / 3840.0)}) {
    for (double target : {0.3, 1e-3, -3.112499952316284, 9.72, 0.0009070294909179211}) {
      SmoothedValue value{0, coef};
      double plain = 0;
      long steps = 0;
      for (; value.current != target && steps < 1000000; ++steps) {
        const double previousPlain = plain;
        plain = PlainStep(plain, target, coef);
        value.StepToward(target);
        // Identical to the plain step for as long as the plain step still moves.
        if (plain != previousPlain) {
          ASSERT_EQ(value.current, plain) << "coef " << coef << " target " << target;
        }
      }
      EXPECT_EQ(value.current, target) << "coef " << coef << " target " << target;
    }
  }
}

TEST(SmoothedSetting, FieldsOfOneStageSettleTogether) {
  // With this coefficient a step from either target lands on a stalled value one ulp above it. With
  // the frequency on its target and the gain stalled (as a 4096-frame block at 192 kHz leaves them),
  // plain steps would take the two fields off their targets in turn for ever.
  SmoothedSetting<2> shelf;
  shelf.SetCoefficient(0.11373170793120883);
  const SmoothedSetting<2>::Targets targets = {0.012500000186264515, 3.2400000000000002};
  shelf.mValues[0].current = targets[0];
  shelf.mValues[1].current = std::nextafter(targets[1], 4.0);
  int moves = 0;
  while (shelf.Advance(targets) && moves < 10) ++moves;
  EXPECT_TRUE(shelf.IsAt(targets));
  EXPECT_EQ(moves, 1);
}

TEST(AnalogEq, SmoothingCoefficientIsTenMillisecondsCountedInWholeBlocks) {
  struct Case {
    int rate;
    int frames;
    double coef;
  };
  const Case cases[] = {
      {44100, 512, std::exp(-1 / 0.86)},  // 86 blocks per second
      {48000, 64, std::exp(-1 / 7.5)},    // 750
      {44100, 7, std::exp(-1 / 63.0)},    // 6300
      {44100, 50000, 0.0},                // longer than a second: targets at once
  };
  for (const Case& c : cases) {
    analog_eq eq;
    SetHighPassOnly(eq, c.rate, 100);
    std::vector<double> block(2 * c.frames, 0.0);
    RunBlocks(eq, block, 1);
    EXPECT_EQ(eq.mPeak1Smoothed.mValues[0].coef, c.coef) << c.rate << "/" << c.frames;
    EXPECT_EQ(eq.mLowShelfSmoothed.mValues[1].coef, c.coef);
    EXPECT_EQ(eq.mHighPassSmoothed[0], eq.mHighPassFreq * (1 - c.coef)) << "one step up from 0";
  }
}

TEST(AnalogEq, SameBlockLengthAtANewRateKeepsTheCoefficient) {
  analog_eq eq;
  SetHighPassOnly(eq, 44100, 100);
  std::vector<double> block(2 * 512, 0.0);
  RunBlocks(eq, block, 1);
  eq.mSampleRate = 96000;
  RunBlocks(eq, block, 1);
  EXPECT_EQ(eq.mHighPassSmoothed.mValues[0].coef, std::exp(-1 / 0.86));
}

TEST(AnalogEq, ShortBlocksAtHighRatesSettleExactly) {
  // 384 kHz in single frames: a smoothing coefficient of 0.99974, where rounding stalls the plain
  // step a few ulps short of most targets.
  analog_eq eq;
  SetHighPassOnly(eq, 384000, 40);
  eq.mPeak1Gain = -3.112499952316284;
  eq.mPeak1Q = 0.6818181872367859;
  eq.mLowShelfGain = 9;
  eq.mHighShelfGain = -2.2;
  std::vector<double> frame(2, 0.0);
  int blocks = 0;
  for (; !eq.IsSettled() && blocks < 400000; ++blocks) RunBlocks(eq, frame, 1);
  EXPECT_TRUE(eq.IsSettled()) << "after " << blocks << " blocks";
  EXPECT_EQ(eq.mPeak1Smoothed[1], eq.mPeak1Gain);
  EXPECT_EQ(eq.mLowShelfSmoothed[1], 9);
}

struct LinkCase {
  double highShelfGain;
  double lowPassMaxHz;
  double expectedLowPassHz;
};

class AnalogEqShelfLink : public ::testing::TestWithParam<LinkCase> {};

TEST_P(AnalogEqShelfLink, BoostPullsTheLowPassDownToItsLimit) {
  const LinkCase& c = GetParam();
  const int rate = 48000;
  analog_eq eq;
  SetHighPassOnly(eq, rate, 100);
  eq.mLowPassHz = 15000;
  eq.mLowPassOn = true;
  eq.mLowPassFreq = eq.mLowPassMax = c.lowPassMaxHz / rate;
  eq.mHighShelfGain = c.highShelfGain;
  std::vector<double> block(2 * (rate + 1), 0.0);  // longer than a second: targets at once
  RunBlocks(eq, block, 2);
  EXPECT_TRUE(eq.mShelfLinkedLowPass);
  EXPECT_NEAR(eq.mLowPassFreq * rate, c.expectedLowPassHz, 1e-9);
  EXPECT_EQ(eq.mLowPassSmoothed[0], eq.mLowPassFreq);

  // Taking the boost away hands the low-pass back to the owner's setting once the gain is at 0.
  eq.mHighShelfGain = 0;
  RunBlocks(eq, block, 2);
  EXPECT_FALSE(eq.mShelfLinkedLowPass);
  EXPECT_TRUE(eq.mLowPassOn);
  EXPECT_EQ(eq.mLowPassFreq, eq.mLowPassMax);
}

INSTANTIATE_TEST_SUITE_P(Cases, AnalogEqShelfLink,
                         ::testing::Values(LinkCase{9.72, 15000, 15000}, LinkCase{9.72, 20000, 17408},
                                           LinkCase{3, 20000, 19200}, LinkCase{15, 12000, 12000}));

TEST(AnalogEq, RemovingTheBoostSwitchesAnUnsetLowPassOff) {
  analog_eq eq;
  SetHighPassOnly(eq, 48000, 100);
  eq.mHighShelfGain = 6;
  std::vector<double> block(2 * 48001, 0.0);
  RunBlocks(eq, block, 1);
  EXPECT_TRUE(eq.mShelfLinkedLowPass);
  eq.mHighShelfGain = -3;
  RunBlocks(eq, block, 2);
  EXPECT_FALSE(eq.mShelfLinkedLowPass);
  EXPECT_FALSE(eq.mLowPassOn);
}

// The block a high-shelf boost takes the low-pass over, the low-pass runs twice: once over the whole block on
// the design it had, then redesigned toward the linked cutoff over the whole block again, and the shelf
// follows. The EQ runs its filters a short piece at a time; the second run must still start from where the
// first left the whole block.
TEST(AnalogEq, LowPassTakenOverByTheShelfLinkRunsTwiceOverTheBlock) {
  const int rate = 48000;
  const int frames = 512;
  analog_eq eq;
  SetHighPassOnly(eq, rate, 100);
  eq.mHighPassOn = false;
  eq.mLowPassHz = 19900;
  eq.mLowPassOn = true;
  eq.mLowPassFreq = eq.mLowPassMax = 19900.0 / rate;
  std::vector<double> silence(2 * frames, 0.0);
  RunBlocks(eq, silence, 200);  // every setting settled, the filters at rest

  std::vector<double> input(2 * frames);
  for (int i = 0; i < 2 * frames; ++i) input[i] = std::sin(0.05 * i * i / frames) * (i % 2 ? 0.3 : 0.7);
  const double ownCutoff = eq.mLowPassSmoothed[0];
  eq.mHighShelfGain = 6;
  std::vector<double> output = input;
  eq.ProcessBlock(output.data(), frames);
  ASSERT_TRUE(eq.mShelfLinkedLowPass);
  ASSERT_LT(eq.mLowPassSmoothed[0], ownCutoff);

  Dsp::ButterLowPass<2, 2> lowPass;
  Dsp::DesignSpec spec{};
  spec.mDesignOrder = 2;
  spec.mDesignRate = 1;
  spec.mDesignCutoff = ownCutoff;
  lowPass.DesignFromSpec(spec);
  Dsp::BiquadHighShelf<2> highShelf;
  highShelf.DesignHighShelf(eq.mHighShelfSmoothed[0], eq.mHighShelfSmoothed[1], 0.5);
  std::vector<double> expected = input;
  lowPass.ProcessDirectForm1(frames, expected.data(), 0);
  spec.mDesignCutoff = eq.mLowPassSmoothed[0];
  lowPass.DesignFromSpec(spec);
  lowPass.ProcessDirectForm1(frames, expected.data(), 0);
  highShelf.ProcessDirectForm1(frames, expected.data(), 0);
  for (int i = 0; i < 2 * frames; ++i) ASSERT_EQ(output[i], expected[i]) << "sample " << i;
}

// One shelf or peak as a test sets and reads it.
struct Band {
  const char* name;
  double analog_eq::*freq;
  double analog_eq::*gain;
  double (*smoothed)(const analog_eq& eq, int field);
};

const Band kBands[] = {
    {"peak1", &analog_eq::mPeak1Freq, &analog_eq::mPeak1Gain,
     [](const analog_eq& eq, int field) { return eq.mPeak1Smoothed[field]; }},
    {"peak3", &analog_eq::mPeak3Freq, &analog_eq::mPeak3Gain,
     [](const analog_eq& eq, int field) { return eq.mPeak3Smoothed[field]; }},
    {"highShelf", &analog_eq::mHighShelfFreq, &analog_eq::mHighShelfGain,
     [](const analog_eq& eq, int field) { return eq.mHighShelfSmoothed[field]; }},
    {"lowShelf", &analog_eq::mLowShelfFreq, &analog_eq::mLowShelfGain,
     [](const analog_eq& eq, int field) { return eq.mLowShelfSmoothed[field]; }},
};

// A band, and the frequency it is switched off to.
class AnalogEqBandOff : public ::testing::TestWithParam<std::tuple<Band, double>> {};

// Parked below the audible range, a band fades out at 2500 Hz and moves down only once silent; at
// an audible frequency it glides there while it fades.
TEST_P(AnalogEqBandOff, FadesOutInPlaceOnlyWhenParkedBelowTheAudibleRange) {
  const Band& band = std::get<0>(GetParam());
  const double parkedHz = std::get<1>(GetParam());
  const int rate = 48000;
  analog_eq eq;
  SetHighPassOnly(eq, rate, 100);
  eq.*band.freq = 2500.0 / rate;
  eq.*band.gain = -3;
  std::vector<double> block(2 * 512, 0.0);
  for (int i = 0; i < 200 && !eq.IsSettled(); ++i) RunBlocks(eq, block, 1);
  ASSERT_TRUE(eq.IsSettled());

  eq.*band.freq = parkedHz / rate;
  eq.*band.gain = 0;
  int blocks = 0;
  for (; band.smoothed(eq, 1) != 0 && blocks < 5000; ++blocks) {
    RunBlocks(eq, block, 1);
    ASSERT_EQ(band.smoothed(eq, 0) == 2500.0 / rate, parkedHz < 20) << "after " << blocks << " blocks";
  }
  EXPECT_EQ(band.smoothed(eq, 1), 0);
  for (int i = 0; i < 200 && !eq.IsSettled(); ++i) RunBlocks(eq, block, 1);
  EXPECT_TRUE(eq.IsSettled());
  EXPECT_EQ(band.smoothed(eq, 0), parkedHz / rate);
}

INSTANTIATE_TEST_SUITE_P(Bands, AnalogEqBandOff,
                         ::testing::Combine(::testing::ValuesIn(kBands), ::testing::Values(0.3, 3000.0)),
                         [](const ::testing::TestParamInfo<std::tuple<Band, double>>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) < 1 ? "To0p3Hz" : "To3000Hz");
                         });

TEST(AnalogEq, HighPassRemovesDcAndKeepsThePolarityOfA5kHzSine) {
  const int rate = 48000;
  const int frames = 512;
  analog_eq eq;
  SetHighPassOnly(eq, rate, 100);
  std::vector<double> block(2 * frames);
  double worstSineError = 0;
  double lastDc = 0;
  for (int b = 0; b < 200; ++b) {
    for (int i = 0; i < frames; ++i) {
      const double t = static_cast<double>(b * frames + i) / rate;
      block[2 * i] = 0.5 * std::sin(2 * kPi * 5000 * t);
      block[2 * i + 1] = 0.5;
    }
    const std::vector<double> input = block;
    eq.ProcessBlock(block.data(), frames);
    if (b < 100) continue;
    for (int i = 0; i < frames; ++i) worstSineError = std::fmax(worstSineError, std::fabs(block[2 * i] - input[2 * i]));
    lastDc = block[2 * frames - 1];
  }
  // A third-order 100 Hz high-pass shifts a 5 kHz sine by 0.06 rad: an inverted sine would be off by 1.
  EXPECT_LT(worstSineError, 0.5 * 0.07);
  EXPECT_LT(std::fabs(lastDc), 1e-9);
}

}  // namespace
