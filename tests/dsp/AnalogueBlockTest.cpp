#include "dsp/analogue_block.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/dsp/TestSignals.h"

namespace {

// The stage before any sample-rate set-up has an undesigned (pass-through) band limit; with an
// identity DC blocker the output is the shaped, clipped input plus the noise.
void MakeIdentityDcBlocker(analogue_block& stage) { stage.mDcA0 = 1; }

// The first noise values after construction, from the generator's seeds (computed independently).
const double kFirstNoise[] = {-1.2653594790026545e-08, 9.401307185180484e-08,  8.21928103454411e-08,
                              2.439080039039254e-09,   -7.649939307011663e-08, -7.26851113140583e-08};

double HarmonicPolynomial(double x, double drive) {
  return 0.5 * drive * std::pow(x, 2) - 0.33 * std::pow(x, 3) + 0.25 * drive * std::pow(x, 4) - 0.15 * std::pow(x, 5) +
         0.125 * drive * std::pow(x, 6) - 0.037 * std::pow(x, 7) + 0.017 * std::pow(x, 8);
}

TEST(AnalogueBlock, HarmonicsOfHalfAmplitudeAtEqDrive) {
  EXPECT_NEAR(AnalogueHarmonics(0.5, 0.005), -0.045447265625, 1e-15);
}

TEST(AnalogueBlock, ShapesClipsAndAddsTheSameNoiseToBothChannels) {
  struct Case {
    double input;
    double drive;
  };
  const Case cases[] = {{0.5, 0.005}, {-0.3, 0.5}, {0.9, 0.5}, {0.999, 0.005}, {1.5, 0.5}, {-2, 0.005}};
  analogue_block stage;
  MakeIdentityDcBlocker(stage);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    stage.mSaturator.mDrive = cases[i].drive;
    double frame[2] = {cases[i].input, cases[i].input};
    stage.ProcessBlock(frame, 1);
    const double shaped = cases[i].input + HarmonicPolynomial(cases[i].input, cases[i].drive);
    const double expected = std::fmin(1.0, std::fmax(-1.0, shaped)) + kFirstNoise[i];
    EXPECT_NEAR(frame[0], expected, 1e-14) << "input " << cases[i].input;
    EXPECT_EQ(frame[0], frame[1]);
  }
}

TEST(AnalogueBlock, SilenceGivesTheNoiseSequence) {
  analogue_block stage;
  MakeIdentityDcBlocker(stage);
  stage.mSaturator.mDrive = 0.005;
  std::vector<double> block(2 * std::size(kFirstNoise), 0.0);
  stage.ProcessBlock(block.data(), static_cast<int>(std::size(kFirstNoise)));
  for (std::size_t i = 0; i < std::size(kFirstNoise); ++i) {
    EXPECT_NEAR(block[2 * i], kFirstNoise[i], 1e-22);
    EXPECT_EQ(block[2 * i], block[2 * i + 1]);
  }
}

TEST(AnalogueBlock, DcBlockerFollowsItsDifferenceEquationAt10Hz) {
  analogue_block stage;
  stage.PrepareForRate(48000, false, 0);
  const double d = 0.9986918594237979;  // exp(-2 pi 10 / 48000)
  EXPECT_NEAR(stage.mDcB1, d, 1e-9);
  EXPECT_NEAR(stage.mDcA0, (1 + d) / 2, 1e-9);
  EXPECT_NEAR(stage.mDcA1, -(1 + d) / 2, 1e-9);

  // At an amplitude of 1e-5 the harmonics stay below 1e-12, so the stage is the DC blocker plus
  // the noise.
  const int frames = 4800;
  std::vector<double> block(2 * frames);
  for (int i = 0; i < frames; ++i) block[2 * i] = block[2 * i + 1] = 1e-5 * (i < 2400 ? 1.0 : -0.5);
  const std::vector<double> input = block;
  stage.ProcessBlock(block.data(), frames);

  uint32_t noiseA = 0x67452301, noiseB = 0xefcdab89;
  double previousIn = 0, previousOut = 0;
  for (int i = 0; i < frames; ++i) {
    const double x = input[2 * i];
    const double y = stage.mDcA0 * x + stage.mDcA1 * previousIn + stage.mDcB1 * previousOut;
    previousIn = x;
    previousOut = y;
    const double noise = static_cast<int32_t>(noiseB) * std::ldexp(1e-7, -31);
    noiseA ^= noiseB;
    noiseB += noiseA;
    ASSERT_NEAR(block[2 * i], y + noise, 1e-12) << "frame " << i;
  }
  // After 50 ms the step has decayed by exp(-2 pi 10 t) = 0.043, down to the noise.
  EXPECT_LT(std::fabs(block[2 * 2399]), 1e-5 * 0.043 + 1e-7);
}

TEST(AnalogueBlock, LongBlocksGiveTheSameSamplesAsShortOnes) {
  const int frames = 3 * analogue_block::kDefaultMaxFrames + 123;
  const std::vector<double> input = test_signals::Noise(2 * frames, 2.5, 7);
  analogue_block whole, pieces, grown;
  for (analogue_block* stage : {&whole, &pieces, &grown}) stage->PrepareForRate(44100, true, 1);
  grown.SetMaxBlockSize(frames);

  std::vector<double> wholeOut = input, piecesOut = input, grownOut = input;
  whole.ProcessBlock(wholeOut.data(), frames);
  grown.ProcessBlock(grownOut.data(), frames);
  for (int start = 0; start < frames; start += 500) {
    pieces.ProcessBlock(piecesOut.data() + 2 * start, std::min(500, frames - start));
  }
  EXPECT_EQ(wholeOut, piecesOut);
  EXPECT_EQ(grownOut, piecesOut);
  // Clipped to +-1 before the DC blocker, which may overshoot a little.
  for (double sample : wholeOut) ASSERT_LE(std::fabs(sample), 1.1);
}

TEST(AnalogueBlock, PreparationDrawsTolerancesAndClearsTheMismatchSwitches) {
  for (int model : {0, 1, 2}) {
    analogue_block stage;
    stage.mChannelMismatch = true;
    stage.mSaturator.mChannelMismatch = true;
    stage.PrepareForRate(96000, model != 0, model);
    EXPECT_FALSE(stage.mChannelMismatch);
    EXPECT_FALSE(stage.mSaturator.mChannelMismatch);
    EXPECT_EQ(stage.mSampleRate, 96000);
    for (double tolerance : {stage.mTolerance1, stage.mTolerance2}) {
      EXPECT_GE(tolerance, 0.01);
      EXPECT_LE(tolerance, 5.0);
    }
    const bool swapped = model == 1;
    EXPECT_EQ(stage.mSaturator.mToleranceLeft, swapped ? stage.mTolerance2 : stage.mTolerance1);
    EXPECT_EQ(stage.mSaturator.mToleranceRight, swapped ? stage.mTolerance1 : stage.mTolerance2);
    EXPECT_EQ(stage.mSaturator.mDrive, model == 0 ? 0.005 : 0.5);
  }
}

// The noise floor does not depend on what the stage heard, so forgetting the past leaves it
// running instead of replaying its sequence from the start.
TEST(AnalogueBlock, ResetHistoryLeavesTheNoiseGeneratorRunning) {
  analogue_block stage;
  stage.PrepareForRate(48000, false, 0);
  std::vector<double> block = test_signals::Noise(2 * 64, 1.0, 5);
  stage.ProcessBlock(block.data(), 64);
  const uint32_t noiseA = stage.mNoiseA;
  const uint32_t noiseB = stage.mNoiseB;
  stage.ResetHistory();
  EXPECT_EQ(noiseA, stage.mNoiseA);
  EXPECT_EQ(noiseB, stage.mNoiseB);
}

}  // namespace
