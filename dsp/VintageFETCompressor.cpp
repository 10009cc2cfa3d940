#include "dsp/VintageFETCompressor.h"

#include <cmath>

#include "dsp/SaturationCurve.h"
#include "dsp/TimeConstant.h"

namespace {

constexpr double kGateLevel = 0.0562341;  // -25 dB

}  // namespace

VintageFETCompressor::VintageFETCompressor() { UpdateCoefficients(mSampleRate); }

void VintageFETCompressor::PrepareForRate(double rate) {
  mSampleRate = static_cast<int>(rate);
  // This order of operations differs from the one the coefficients are later updated with.
  mAttackCoef = std::exp(-1 / (rate * mAttackMs / 1000));
  mReleaseCoef = std::exp(-1 / (rate * mReleaseMs / 1000));
  mAnalogue.PrepareForRate(mSampleRate, true, 1);
  PrepareOversampling(rate);
}

void VintageFETCompressor::SetOversampling(bool on) {
  mOversamplingOn = on;
  const int rate = static_cast<int>(EffectiveRate());
  UpdateCoefficients(rate);
  mAnalogue.PrepareForRate(rate, true, 1);
}

void VintageFETCompressor::UpdateCoefficients(double rate) {
  mAttackCoef = TimeConstantCoefficient(mAttackMs, rate);
  mReleaseCoef = TimeConstantCoefficient(mReleaseMs, rate);
}

void VintageFETCompressor::ResetHistory() {
  ResetFrameHistory();
  mEnvelope = 0;
}

bool VintageFETCompressor::HistoryIsFinite() const { return std::isfinite(mGain) && std::isfinite(mEnvelope); }

void VintageFETCompressor::CompressBlock(double* interleaved, int n) {
  // Adding an offset of 0 leaves the right gain as it is unless the gain is -0, which the gain
  // computed here never is (1 - 1 is +0); the add then stays off the feedback path.
  const bool addChangesNothing = RightGainOffsetInUse() == 0 && !(mGain == 0 && std::signbit(mGain));
  if (addChangesNothing) {
    CompressFrames<false>(interleaved, n);
  } else {
    CompressFrames<true>(interleaved, n);
  }
}

template <bool kAddRightOffset>
void VintageFETCompressor::CompressFrames(double* interleaved, int n) {
  // The detector state lives in locals for the block: the buffer may alias members as far as the
  // compiler knows, and reloading them every frame would lengthen the feedback path.
  const double k = mLevel * mDetectorGain * 400;
  const double rightOffset = RightGainOffsetInUse();
  double gain = mGain;
  double envelope = mEnvelope;
  for (int i = 0; i < n; ++i) {
    const double left = gain * interleaved[2 * i];
    const double right = (kAddRightOffset ? gain + rightOffset : gain) * interleaved[2 * i + 1];
    interleaved[2 * i] = left;
    interleaved[2 * i + 1] = right;

    double d = std::fabs((right + left) * k);
    if (d < kGateLevel) d = 0;
    const double c = d > envelope ? mAttackCoef : mReleaseCoef;
    envelope = (1 - c) * d + c * envelope;
    // A square is never below 0.
    gain = 1 - SaturationCurve<true>(2 * (envelope * envelope));
  }
  mGain = gain;
  mEnvelope = envelope;
}
