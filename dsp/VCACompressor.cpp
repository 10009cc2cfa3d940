#include "dsp/VCACompressor.h"

#include <cmath>

#include "dsp/TimeConstant.h"

namespace {

double RmsCoefficient(double rate) { return std::exp(-1 / (rate * 0.0825)); }

}  // namespace

VCACompressor::VCACompressor() { UpdateCoefficients(mSampleRate); }

void VCACompressor::PrepareForRate(int rate) {
  mSampleRate = rate;
  mAnalogue.PrepareForRate(rate, false, 0);
  mRmsCoef = RmsCoefficient(rate);
  PrepareOversampling(rate);
}

void VCACompressor::SetOversampling(bool on) {
  mOversamplingOn = on;
  const int rate = EffectiveRateFactor() * mSampleRate;
  UpdateCoefficients(rate);
  mAnalogue.PrepareForRate(rate, false, 0);
}

void VCACompressor::UpdateCoefficients(double rate) {
  mAttackCoef = TimeConstantCoefficient(mAttackMs, rate);
  mReleaseCoef = TimeConstantCoefficient(mReleaseMs, rate);
  mRmsCoef = RmsCoefficient(rate);
}

void VCACompressor::ProcessBlock(double* interleaved, int n) {
  RunBlock(interleaved, n, [this](double* buffer, int frames) { CompressBlock(buffer, frames); });
}

void VCACompressor::CompressBlock(double* interleaved, int n) {
  for (int i = 0; i < n; ++i) {
    const double left = interleaved[2 * i];
    const double right = interleaved[2 * i + 1];
    interleaved[2 * i] = mGain * left;
    interleaved[2 * i + 1] = RightChannelGain(mGain) * right;

    const double x = std::fabs((left + right) * 0.5);
    mMeanSquare = (1 - mRmsCoef) * (x * x) + mRmsCoef * mMeanSquare;
    const double level = std::sqrt(mMeanSquare);
    const double c = level > mEnvelope ? mAttackCoef : mReleaseCoef;
    mEnvelope = (1 - c) * level + mEnvelope * c;
    double over = mEnvelope - mThreshold;
    if (over <= 0) over = 0;
    // With no threshold and no level the law is 0/0; no level means no reduction.
    const double span = over + mThreshold;
    mGain = span == 0 ? 1.0 : (over / mRatio + mThreshold) / span;
  }
}
