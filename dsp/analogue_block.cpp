/*
 * Adds drive-dependent harmonics to interleaved stereo. A band-limited copy of each piece is made
 * in scratch and feeds the polynomial, whose output is added to the dry sample; the sum is then
 * clipped, DC-blocked and given noise shared by both channels. PrepareForRate sets the DC blocker
 * and the saturator for a model, and ProcessBlock splits long blocks into scratch-sized pieces.
 */
#include "dsp/analogue_block.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

constexpr double kDenormalOffset = 1e-24;

// 1 to 500 over 100 gives a tolerance from 0.01 to 5.00.
double DrawTolerance() { return (std::rand() % 500 + 1) / 100.0; }

double Clip(double x) {
  if (x >= 1) return 1;
  if (x <= -1) return -1;
  return x;
}

}  // namespace

// At x = 0.5 and drive = 0.5: t1 = 0.02125, t2 = 0.003125, t3 ≈ 0.00069, plus 0.017 x^8 ≈ 0.00007,
// about 0.0251 in all.
double AnalogueHarmonics(double x, double drive) {
  const double x2 = x * x;
  const double x3 = x2 * x;
  const double x4 = x2 * x2;
  const double x5 = x2 * x3;
  const double x6 = x2 * x4;
  const double x7 = x2 * x5;
  const double x8 = x3 * x5;
  const double t1 = (0.5 * drive) * x2 - 0.33 * x3;
  const double t2 = (0.25 * drive) * x4 - 0.15 * x5;
  const double t3 = (0.125 * drive) * x6 - 0.037 * x7;
  return t3 + t2 + t1 + 0.017 * x8;
}

analogue_block::analogue_block() : mScratch(2 * kDefaultMaxFrames) {}

void analogue_block::SetChannelMismatch(bool on) { mChannelMismatch = on; }

void analogue_block::PrepareForRate(int rate, bool /*extraFilters*/, int model) {
  mChannelMismatch = false;
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  mTolerance1 = DrawTolerance();
  mTolerance2 = DrawTolerance();
  mSampleRate = rate;

  // The cutoff over the rate is formed in single precision; the coefficients depend on it.
  const float cutoffOverRate = 10.0f / static_cast<float>(rate);
  // At 44100 Hz, d ≈ 0.99858, so a0 ≈ 0.99929 and a1 = -a0. That puts a zero at DC and a pole at
  // d, just inside it.
  const double d = std::pow(2.718281828459045, static_cast<double>(cutoffOverRate) * -6.283185307179586);
  mDcA0 = (1 + d) * 0.5;
  mDcA1 = (1 + d) * -0.5;
  mDcB1 = d;

  if (model == 1) {
    mSaturator.PrepareForRate(rate, 0.5, 0, mTolerance2, mTolerance1);
  } else if (model == 2) {
    mSaturator.PrepareForRate(rate, 0.5, 1, mTolerance1, mTolerance2);
  } else {
    mSaturator.PrepareForRate(rate, 0.005, 0, mTolerance1, mTolerance2);
  }
}

void analogue_block::SetMaxBlockSize(int frames) {
  if (frames > 0 && static_cast<std::size_t>(frames) * 2 > mScratch.size())
    mScratch.resize(static_cast<std::size_t>(frames) * 2);
}

void analogue_block::ProcessBlock(double* interleaved, int n) {
  // Every step works frame by frame with its state carried across, so running a long block in
  // pieces gives the same samples without growing the scratch on the audio thread.
  const int capacity = static_cast<int>(mScratch.size() / 2);
  // With the default 4096 frames, a 10000-frame block runs as 4096, 4096 and 1808; n < 1 runs
  // nothing.
  for (int start = 0; start < n; start += capacity) {
    ProcessPiece(interleaved + 2 * start, std::min(capacity, n - start));
  }
}

void analogue_block::ResetHistory() {
  for (int channel = 0; channel < 2; ++channel) {
    mDcPreviousInput[channel] = 0;
    mDcPreviousOutput[channel] = 0;
  }
  mSaturator.ResetHistory();
}

void analogue_block::ProcessPiece(double* interleaved, int n) {
  // The offset goes into the dry samples before the copy, so both paths carry it.
  for (int i = 0; i < 2 * n; ++i) interleaved[i] += kDenormalOffset;
  std::copy(interleaved, interleaved + 2 * n, mScratch.begin());
  mSaturator.mBandLimit.ProcessDirectForm2Ramped(static_cast<uint64_t>(n), mScratch.data(), 0);
  // Checks the saturator's flag, not this block's own mChannelMismatch.
  if (mSaturator.mChannelMismatch) ApplyToleranceGains(n);
  ShapeClipAndBlockDc(interleaved, n);
}

void analogue_block::ApplyToleranceGains(int n) {
  // A tolerance of 2.5 gives a gain of 1.025.
  const double left = mSaturator.mToleranceLeft * 0.01 + 1;
  const double right = mSaturator.mToleranceRight * 0.01 + 1;
  for (int i = 0; i < n; ++i) {
    mScratch[2 * i] *= left;
    mScratch[2 * i + 1] *= right;
  }
}

void analogue_block::ShapeClipAndBlockDc(double* interleaved, int n) {
  const double drive = mSaturator.mDrive;
  const double noiseStep = mNoiseScale * 1e-7;
  for (int i = 0; i < n; ++i) {
    // One draw per frame is shared by both channels. With the default scale, the signed word times
    // 2^-31 times 1e-7 stays under 1e-7 in size.
    const double noise = static_cast<int32_t>(mNoiseB) * noiseStep;
    for (int c = 0; c < 2; ++c) {
      double& sample = interleaved[2 * i + c];
      const double shaped = Clip(sample + AnalogueHarmonics(mScratch[2 * i + c], drive));
      const double blocked = mDcA0 * shaped + mDcA1 * mDcPreviousInput[c] + mDcB1 * mDcPreviousOutput[c];
      mDcPreviousInput[c] = shaped;
      mDcPreviousOutput[c] = blocked;
      sample = blocked + noise;
    }
    mNoiseA ^= mNoiseB;
    mNoiseB += mNoiseA;
  }
}
