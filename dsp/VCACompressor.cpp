#include "dsp/VCACompressor.h"

#include <cmath>

#include "dsp/TimeConstant.h"

namespace {

double RmsCoefficient(double rate) { return std::exp(-1 / (rate * 0.0825)); }

}  // namespace

VCACompressor::VCACompressor() { UpdateCoefficients(mSampleRate); }

void VCACompressor::PrepareForRate(double hostRate) {
  const int rate = static_cast<int>(hostRate);
  mSampleRate = rate;
  mAnalogue.PrepareForRate(rate, false, 0);
  mRmsCoef = RmsCoefficient(rate);
  PrepareOversampling(rate);
}

void VCACompressor::SetOversampling(bool on) {
  mOversamplingOn = on;
  const int rate = static_cast<int>(EffectiveRate());
  UpdateCoefficients(rate);
  mAnalogue.PrepareForRate(rate, false, 0);
}

void VCACompressor::UpdateCoefficients(double rate) {
  mAttackCoef = TimeConstantCoefficient(mAttackMs, rate);
  mReleaseCoef = TimeConstantCoefficient(mReleaseMs, rate);
  mRmsCoef = RmsCoefficient(rate);
}

void VCACompressor::ResetHistory() {
  ResetFrameHistory();
  mEnvelope = 0;
  mMeanSquare = 0;
}

bool VCACompressor::HistoryIsFinite() const {
  return std::isfinite(mGain) && std::isfinite(mEnvelope) && std::isfinite(mMeanSquare);
}

void VCACompressor::CompressBlock(double* interleaved, int n) {
  // The detector state lives in locals for the block: the buffer may alias members as far as the
  // compiler knows, and reloading them every frame would lengthen the recursion.
  const double rightOffset = RightGainOffsetInUse();
  double gain = mGain;
  double meanSquare = mMeanSquare;
  double envelope = mEnvelope;
  for (int i = 0; i < n; ++i) {
    const double left = interleaved[2 * i];
    const double right = interleaved[2 * i + 1];
    interleaved[2 * i] = gain * left;
    interleaved[2 * i + 1] = (gain + rightOffset) * right;

    const double x = std::fabs((left + right) * 0.5);
    meanSquare = (1 - mRmsCoef) * (x * x) + mRmsCoef * meanSquare;
    const double level = std::sqrt(meanSquare);
    const double c = level > envelope ? mAttackCoef : mReleaseCoef;
    envelope = (1 - c) * level + envelope * c;
    double over = envelope - mThreshold;
    if (over <= 0) over = 0;
    // With no threshold and no level the law is 0/0; no level means no reduction.
    const double span = over + mThreshold;
    gain = span == 0 ? 1.0 : (over / mRatio + mThreshold) / span;
  }
  mGain = gain;
  mMeanSquare = meanSquare;
  mEnvelope = envelope;
}
