/*
 * Checks the saturation curve and the three compressors as the channel-strip Harness sets them up.
 * Steady DC gains are compared with a threshold-and-ratio law for the VCA and with fixed points
 * found by bisection for the feedback FET and opto designs. Further tests check frame-level
 * behaviour: the gain a frame receives is the one left by the previous frame, envelopes use attack
 * or release by direction, the opto releases fast then slowly, and coefficients start at their
 * set-up values. The remaining tests check that block splitting does not change oversampled
 * output, that oversampling passes low frequencies, and that the right-channel offset appears only
 * when the analogue stage and mismatch are both on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "dsp/SaturationCurve.h"
#include "tests/dsp/ChannelStripHarness.h"
#include "tests/dsp/TestSignals.h"

namespace {

using channel_strip::Harness;

// The compressors add this to every input sample before applying the gain, so silence comes out as
// exactly this value at unit gain.
constexpr double kDenormalOffset = 1e-24;
constexpr int kRate = 44100;

// Prepare runs before ApplyTrackType because the latter reads the prepared rates; an amount of 1
// makes each base gain c0 + c1.
std::unique_ptr<Harness> StripWithTrackType(int type, int rate = kRate) {
  auto strip = std::make_unique<Harness>();
  strip->Prepare(rate);
  strip->ApplyTrackType(type, 1.0);
  return strip;
}

// The compressor the track type selects, as a block processor with its gain.
struct Selected {
  std::function<void(double*, int)> process;
  std::function<double()> gain;
};

Selected SelectedCompressor(Harness& strip) {
  switch (strip.model) {
    case channel_strip::kVCA:
      return {[&](double* b, int n) { strip.vca.ProcessBlock(b, n); }, [&] { return strip.vca.mGain; }};
    case channel_strip::kFET:
      return {[&](double* b, int n) { strip.fet.ProcessBlock(b, n); }, [&] { return strip.fet.mGain; }};
    default:
      return {[&](double* b, int n) { strip.opto.ProcessBlock(b, n); }, [&] { return strip.opto.mGain; }};
  }
}

// The gain that a DC level v in both channels settles to.
double SettledDcGain(Harness& strip, double v, double seconds) {
  const Selected compressor = SelectedCompressor(strip);
  const int frames = 512;
  std::vector<double> block(2 * frames);
  for (long done = 0; done < static_cast<long>(seconds * kRate); done += frames) {
    std::fill(block.begin(), block.end(), v);
    compressor.process(block.data(), frames);
  }
  EXPECT_EQ(block[2 * frames - 2], block[2 * frames - 1]);
  return block[2 * frames - 1] / (v + kDenormalOffset);
}

// The root of an increasing function on [0, 1] by bisection.
double SolveOnUnitInterval(const std::function<double(double)>& f) {
  double low = 0, high = 1;
  for (int i = 0; i < 200; ++i) {
    const double middle = 0.5 * (low + high);
    (f(middle) < 0 ? low : high) = middle;
  }
  return 0.5 * (low + high);
}

// The slope at zero and the limit at infinity are ratios of the curve's coefficients, and odd
// symmetry must hold bit for bit.
TEST(SaturationCurve, IsOddWithSlopeAndLimitOfItsCoefficientRatios) {
  EXPECT_EQ(SaturationCurve(0), 0);
  const double slope = 2.45550750702956 / 2.44506634652299;
  const double limit = 0.821226666969744 / 0.814642734961073;
  EXPECT_NEAR(SaturationCurve(1e-6) / 1e-6, slope, 1e-6);
  EXPECT_NEAR(SaturationCurve(1e6), limit, 1e-5);
  EXPECT_NEAR(slope, 1.0043, 1e-4);
  EXPECT_NEAR(limit, 1.0081, 1e-4);
  for (double h : {0.01, 0.3, 1.0, 4.0, 50.0}) EXPECT_EQ(SaturationCurve(-h), -SaturationCurve(h));
}

// The form for arguments known not to be negative gives the general form's bits wherever it may be used.
TEST(SaturationCurve, NonNegativeFormIsTheCurveAtOrAboveZero) {
  // memcmp compares bits, so a +0 against -0 or a differing NaN would fail where EXPECT_EQ on
  // doubles would not notice; the list covers the smallest denormal and infinity.
  for (double h : {0.0, 4.9e-324, 1e-300, 1e-160, 1e-8, 0.01, 0.3, 1.0, 4.0, 50.0, 1e6, 1e150, 1e300,
                   static_cast<double>(INFINITY)}) {
    const double general = SaturationCurve(h);
    const double nonNegative = SaturationCurve<true>(h);
    EXPECT_EQ(std::memcmp(&general, &nonNegative, sizeof general), 0) << h << ": " << general << " " << nonNegative;
  }
}

TEST(VCACompressor, DcSettlesOnTheThresholdAndRatioLaw) {
  struct Case {
    int type;
    double level;
  };
  const Case cases[] = {{1, 0.1}, {1, 0.005}, {1, 0.6}, {3, 0.05}, {9, 0.011}, {13, 0.3}};
  for (const Case& c : cases) {
    auto strip = StripWithTrackType(c.type);
    const double threshold = strip->vca.mThreshold;
    const double ratio = strip->vca.mRatio;
    const double over = std::fmax(c.level - threshold, 0.0);
    // The output settles at threshold + over / ratio. Type 1 at 0.1 gives over 0.08521, output
    // 0.01479 + 0.01775 = 0.03254 and gain 0.32543; a level below the threshold gives over 0 and
    // gain 1.
    const double expected = (over / ratio + threshold) / (over + threshold);
    EXPECT_NEAR(SettledDcGain(*strip, c.level, 2.5), expected, 1e-9 * expected)
        << "type " << c.type << " level " << c.level;
  }
  auto strip = StripWithTrackType(1);
  EXPECT_NEAR(SettledDcGain(*strip, 0.1, 2.5), 0.32543, 1e-5);
}

TEST(VintageFETCompressor, DcSettlesOnTheFeedbackFixedPoint) {
  struct Case {
    int type;
    double level;
  };
  const Case cases[] = {{0, 0.005}, {0, 0.05}, {0, 0.3}, {5, 0.02}, {6, 0.5}, {12, 0.1}};
  for (const Case& c : cases) {
    auto strip = StripWithTrackType(c.type);
    // Type 0 at 0.005 gives k = 0.0316 x 0.2 x 400 = 2.53 and detector(1) = 0.0253, under the
    // gate, so the expected gain stays 1.
    const double k = strip->fet.mLevel * strip->fet.mDetectorGain * 400;
    // The detector sees the sum of both output channels, g v each; below the gate it sees nothing.
    const auto detector = [&](double g) { return 2 * g * c.level * k; };
    double expected = 1;
    if (detector(1) >= 0.0562341) {
      // The steady gain solves g = 1 - SaturationCurve(2 d(g)^2); the assertion rejects a solution
      // whose detector level would sit below the gate, where the gain would not be reduced at all.
      expected = SolveOnUnitInterval([&](double g) { return g - 1 + SaturationCurve(2 * std::pow(detector(g), 2)); });
      ASSERT_GT(detector(expected), 0.0562341);
    }
    EXPECT_NEAR(SettledDcGain(*strip, c.level, 3), expected, 1e-7) << "type " << c.type << " level " << c.level;
  }
}

TEST(VintageOptoCompressor, DcSettlesOnTheFeedbackFixedPoint) {
  struct Case {
    int type;
    double level;
  };
  const Case cases[] = {{4, 0.01}, {4, 0.5}, {7, 0.1}, {10, 0.3}, {11, 0.05}};
  for (const Case& c : cases) {
    auto strip = StripWithTrackType(c.type);
    // A high shelf passes DC with a gain of 1.
    const double scale = strip->opto.mLevel * 450;
    // Same fixed-point form as the FET, but with the detector level itself, not its square, inside
    // the curve.
    const double expected =
        SolveOnUnitInterval([&](double g) { return g - 1 + SaturationCurve(2 * g * c.level * scale); });
    EXPECT_NEAR(SettledDcGain(*strip, c.level, 3), expected, 1e-7) << "type " << c.type << " level " << c.level;
  }
}

TEST(Compressors, EachFrameTakesTheGainOfThePreviousFrame) {
  for (int type : {1, 0, 4}) {
    auto strip = StripWithTrackType(type);
    const Selected compressor = SelectedCompressor(*strip);
    const std::vector<double> input = test_signals::Noise(2 * 4000, 2.0, 99);
    double lowest = 1;
    for (int i = 0; i < 4000; ++i) {
      const double gain = compressor.gain();
      if (i == 0) {
        EXPECT_EQ(gain, 1.0);
      }
      double frame[2] = {input[2 * i], input[2 * i + 1]};
      compressor.process(frame, 1);
      ASSERT_EQ(frame[0], gain * (input[2 * i] + kDenormalOffset)) << "type " << type << " frame " << i;
      ASSERT_EQ(frame[1], gain * (input[2 * i + 1] + kDenormalOffset));
      lowest = std::fmin(lowest, gain);
    }
    EXPECT_LT(lowest, 0.9) << "type " << type << " never compressed";
  }
}

// One hundred blocks of 441 frames make one second; every output must be exactly the offset, so
// the gain never leaves 1.
TEST(Compressors, SilenceLeavesTheGainAtOne) {
  for (int type : {1, 0, 4}) {
    auto strip = StripWithTrackType(type);
    const Selected compressor = SelectedCompressor(*strip);
    std::vector<double> block(2 * 441);
    for (int b = 0; b < 100; ++b) {
      std::fill(block.begin(), block.end(), 0.0);
      compressor.process(block.data(), 441);
      for (double sample : block) ASSERT_EQ(sample, kDenormalOffset);
    }
    EXPECT_EQ(compressor.gain(), 1.0) << "type " << type;
  }
}

// A level step up and back down, one frame at a time: while the detector level rises above the envelope the
// envelope moves by the attack coefficient, while it falls by the release coefficient. The two coefficients differ,
// so swapping them shows on the first frame of either phase.
struct EnvelopeStep {
  double detector;  // what the envelope follows in this frame
  double before;    // envelope before the frame
  double after;     // envelope after the frame
};

// Each phase holds its level for frames calls, one frame per call, 0.5 first and then 0.01.
std::vector<EnvelopeStep> StepUpAndDown(int frames, const std::function<EnvelopeStep(double level)>& frame) {
  std::vector<EnvelopeStep> steps;
  for (int i = 0; i < 2 * frames; ++i) steps.push_back(frame(i < frames ? 0.5 : 0.01));
  return steps;
}

// A detector equal to the envelope counts as falling and takes the release coefficient. Requiring
// more than 20 frames of each kind makes sure both branches are exercised.
void ExpectAttackWhileRisingAndReleaseWhileFalling(const std::vector<EnvelopeStep>& steps, double attack,
                                                   double release) {
  ASSERT_NE(attack, release);
  int rising = 0, falling = 0;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const EnvelopeStep& s = steps[i];
    const bool rises = s.detector > s.before;
    const double c = rises ? attack : release;
    ASSERT_EQ(s.after, (1 - c) * s.detector + c * s.before) << "frame " << i;
    ++(rises ? rising : falling);
  }
  EXPECT_GT(rising, 20);
  EXPECT_GT(falling, 20);
}

TEST(VCACompressor, EnvelopeAttacksOnARisingLevelAndReleasesOnAFallingOne) {
  auto strip = StripWithTrackType(13);
  VCACompressor& vca = strip->vca;
  // kRate / 4 is 11025 frames per phase; CompressBlock is called directly and the detector is the
  // root of the mean square it leaves.
  const auto steps = StepUpAndDown(kRate / 4, [&](double level) {
    const double before = vca.mEnvelope;
    double frame[2] = {level, level};
    vca.CompressBlock(frame, 1);
    return EnvelopeStep{std::sqrt(vca.mMeanSquare), before, vca.mEnvelope};
  });
  ExpectAttackWhileRisingAndReleaseWhileFalling(steps, vca.mAttackCoef, vca.mReleaseCoef);
}

TEST(VintageFETCompressor, EnvelopeAttacksOnARisingLevelAndReleasesOnAFallingOne) {
  auto strip = StripWithTrackType(12);
  VintageFETCompressor& fet = strip->fet;
  // Same detector scaling as the FET's DC test, applied here to the frame after compression.
  const double k = fet.mLevel * fet.mDetectorGain * 400;
  const auto steps = StepUpAndDown(kRate / 4, [&](double level) {
    const double before = fet.mEnvelope;
    double frame[2] = {level, level};
    fet.CompressBlock(frame, 1);
    // The detector hears the compressor's own output; below the gate it hears nothing.
    double detector = std::fabs((frame[1] + frame[0]) * k);
    if (detector < 0.0562341) detector = 0;
    return EnvelopeStep{detector, before, fet.mEnvelope};
  });
  ExpectAttackWhileRisingAndReleaseWhileFalling(steps, fet.mAttackCoef, fet.mReleaseCoef);
}

TEST(VCACompressor, NoThresholdAndNoLevelGiveUnitGain) {
  // Before any track type the threshold is 0; opposite channels cancel in the detector.
  VCACompressor vca;
  // 0.5 + 1e-24 rounds back to 0.5 in double precision, so the outputs equal the inputs exactly at
  // unit gain.
  vca.PrepareForRate(kRate);
  std::vector<double> block(2 * 512);
  for (int i = 0; i < 512; ++i) {
    block[2 * i] = 0.5;
    block[2 * i + 1] = -0.5;
  }
  vca.ProcessBlock(block.data(), 512);
  EXPECT_EQ(vca.mGain, 1.0);
  EXPECT_EQ(block[1022], 0.5);
  EXPECT_EQ(block[1023], -0.5);
}

TEST(Compressors, RateCoefficientsStartAtTheirSetUpValues) {
  VCACompressor vca;
  VintageFETCompressor fet;
  VintageOptoCompressor opto;
  // Construction sets coefficients for 44100 Hz without oversampling, so switching oversampling
  // off must not change them.
  const double initial[] = {vca.mAttackCoef,  vca.mReleaseCoef, vca.mRmsCoef,          fet.mAttackCoef,
                            fet.mReleaseCoef, opto.mAttackCoef, opto.mFastReleaseCoef, opto.mSlowReleaseCoef};
  vca.SetOversampling(false);
  fet.SetOversampling(false);
  opto.SetOversampling(false);
  const double prepared[] = {vca.mAttackCoef,  vca.mReleaseCoef, vca.mRmsCoef,          fet.mAttackCoef,
                             fet.mReleaseCoef, opto.mAttackCoef, opto.mFastReleaseCoef, opto.mSlowReleaseCoef};
  for (std::size_t i = 0; i < std::size(initial); ++i) EXPECT_EQ(initial[i], prepared[i]) << "coefficient " << i;
  // The VCA's attack time is 9.99 ms as stored in single precision; the opto forms its exponents in single
  // precision. Both roundings move the coefficient by far less than any tolerance would allow, so compare exactly.
  EXPECT_EQ(vca.mAttackCoef, std::exp(-1 / (9.989999771118164 / 1000 * kRate)));
  // The inequality shows the single-precision attack time changes the coefficient, so the exact
  // match above is not a coincidence.
  EXPECT_NE(vca.mAttackCoef, std::exp(-1 / (9.99 / 1000 * kRate)));
  const struct {
    double coefficient;
    double seconds;
  } opto_times[] = {{opto.mAttackCoef, 0.01}, {opto.mFastReleaseCoef, 0.06}, {opto.mSlowReleaseCoef, 0.6}};
  for (const auto& t : opto_times) {
    const double exponent = -1 / (kRate * t.seconds);
    // std::exp of a float argument uses the float overload, giving the single-precision result the
    // opto stores.
    EXPECT_EQ(t.coefficient, static_cast<double>(std::exp(static_cast<float>(exponent)))) << t.seconds << " s";
    EXPECT_NE(t.coefficient, std::exp(exponent)) << t.seconds << " s";
  }
}

// Half-level for a quarter second, then silence for the rest of one second, one frame per call.
TEST(VintageOptoCompressor, ReleasesFastToNinetyPercentThenSlowly) {
  auto strip = StripWithTrackType(4);
  VintageOptoCompressor& opto = strip->opto;
  std::vector<double> envelope;
  std::vector<bool> attacking;
  for (int i = 0; i < kRate; ++i) {
    const double level = i < kRate / 4 ? 0.5 : 0.0;
    double frame[2] = {level, level};
    opto.ProcessBlock(frame, 1);
    envelope.push_back(opto.mEnvelope);
    attacking.push_back(opto.mAttacking);
  }
  int lastAttack = kRate - 1;
  while (lastAttack > 0 && !attacking[lastAttack]) --lastAttack;
  ASSERT_GT(lastAttack, 0);
  // The attack must end within kRate / 100 = 441 frames (10 ms) of the step down.
  ASSERT_LT(lastAttack, kRate / 4 + kRate / 100);
  EXPECT_EQ(opto.mReleaseHold, 0.9 * envelope[lastAttack]);

  // Once the side chain has rung out the detector is negligible: the envelope falls by the release
  // coefficient alone.
  int fastFrames = 0, slowFrames = 0;
  // Starting kRate / 400 = 110 frames after the last attack skips the side chain's ringing; the
  // hold at 90 percent of the envelope splits the fast release from the slow one.
  for (int i = lastAttack + kRate / 400; i < kRate; ++i) {
    const bool fast = envelope[i - 1] > opto.mReleaseHold;
    const double coef = fast ? opto.mFastReleaseCoef : opto.mSlowReleaseCoef;
    ASSERT_NEAR(envelope[i] / envelope[i - 1], coef, 1e-9) << "frame " << i;
    ++(fast ? fastFrames : slowFrames);
  }
  EXPECT_GT(fastFrames, 0);
  EXPECT_GT(slowFrames, 0);
}

// Oversampling is switched on before Prepare and ApplyTrackType, so the time constants are
// computed at the oversampled rate. 8192 divides 16384, so the second run uses exactly two full
// blocks.
TEST(Compressors, OversamplingLongBlocksGivesTheSameSamplesAsShortOnes) {
  const int frames = 16384;
  const std::vector<double> input = test_signals::Noise(2 * frames, 1.0, 5);
  for (int type : {1, 0, 4}) {
    std::vector<double> outputs[2];
    for (int run = 0; run < 2; ++run) {
      auto strip = std::make_unique<Harness>();
      strip->vca.SetOversampling(true);
      strip->fet.SetOversampling(true);
      strip->opto.SetOversampling(true);
      strip->Prepare(48000);
      strip->ApplyTrackType(type, 1.0);
      const Selected compressor = SelectedCompressor(*strip);
      outputs[run] = input;
      const int piece = run == 0 ? frames : 8192;
      for (int start = 0; start < frames; start += piece) compressor.process(outputs[run].data() + 2 * start, piece);
    }
    EXPECT_EQ(outputs[0], outputs[1]) << "type " << type;
    for (double sample : outputs[0]) ASSERT_TRUE(std::isfinite(sample));
  }
}

TEST(Compressors, OversamplingPassesLowFrequenciesAtUnitGain) {
  const int rate = 48000, frames = 16384;
  // Oversampling is switched on after PrepareForRate here; the peak is taken over the second half
  // so filter start-up does not count, and 0.005 allows 1 percent ripple.
  VintageFETCompressor fet;  // level 0: no gain reduction
  fet.PrepareForRate(rate);
  fet.SetOversampling(true);
  std::vector<double> block(2 * frames);
  for (int i = 0; i < frames; ++i)
    block[2 * i] = block[2 * i + 1] = 0.5 * std::sin(2 * 3.141592653589793 * 200 * i / rate);
  fet.ProcessBlock(block.data(), frames);
  double peak = 0;
  for (int i = frames / 2; i < frames; ++i) peak = std::fmax(peak, std::fabs(block[2 * i]));
  EXPECT_NEAR(peak, 0.5, 0.005);
}

TEST(Compressors, RightChannelOffsetOnlyWithAnalogueStageAndMismatch) {
  // Each seed is set before the compressors are constructed, and every offset must lie in one of
  // two bands on either side of zero.
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    std::srand(seed);
    VCACompressor vca;
    VintageFETCompressor fet;
    VintageOptoCompressor opto;
    vca.mThreshold = 1;
    for (CompressorFrame* compressor : std::initializer_list<CompressorFrame*>{&vca, &fet, &opto}) {
      const double offset = compressor->mRightGainOffset;
      EXPECT_TRUE((offset >= -0.005 && offset <= -0.00005) || (offset >= 0.00505 && offset <= 0.01)) << offset;
      for (bool analogue : {false, true}) {
        for (bool mismatch : {false, true}) {
          compressor->mAnalogueOn = analogue;
          compressor->mChannelMismatch = mismatch;
          compressor->mGain = 0.5;
          double frame[2] = {1, 1};
          compressor->CompressBlock(frame, 1);
          EXPECT_EQ(frame[0], 0.5);
          // CompressBlock applies the preset gain of 0.5 to the frame; the left channel stays at
          // 0.5 in every combination, and only the right channel with both switches on adds the
          // offset.
          EXPECT_EQ(frame[1], analogue && mismatch ? 0.5 + offset : 0.5);
        }
      }
    }
  }
}

}  // namespace
