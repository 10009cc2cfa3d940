/*
 * Feedback opto compression on interleaved stereo. Each frame is scaled by the gain that earlier
 * frames produced, and the scaled channel sum, passed through a high shelf, drives an envelope
 * with one attack speed and two release speeds. PrepareForRate or SetOversampling sets the
 * coefficients, the shelf and the model-2 analogue stage for the working rate.
 */
#include "dsp/VintageOptoCompressor.h"

#include <cmath>

#include "dsp/SaturationCurve.h"

namespace {

// The opto cell's time constants are formed in single precision.
double SinglePrecisionCoefficient(double rate, double seconds) {
  // The exponent is rounded to float and exp runs in float. At 44100 Hz and 0.01 s, -1/441 gives
  // about 0.9977.
  return std::exp(static_cast<float>(-1 / (rate * seconds)));
}

}  // namespace

VintageOptoCompressor::VintageOptoCompressor() { UpdateCoefficients(mSampleRate); }

void VintageOptoCompressor::PrepareForRate(double rate) {
  mSampleRate = static_cast<int>(rate);
  UpdateCoefficients(rate);
  mAnalogue.PrepareForRate(mSampleRate, true, 2);
  PrepareOversampling(rate);
}

void VintageOptoCompressor::SetOversampling(bool on) {
  mOversamplingOn = on;
  const int rate = static_cast<int>(EffectiveRate());
  UpdateCoefficients(rate);
  mAnalogue.PrepareForRate(rate, true, 2);
}

void VintageOptoCompressor::UpdateCoefficients(double rate) {
  mAttackCoef = SinglePrecisionCoefficient(rate, 0.01);
  mFastReleaseCoef = SinglePrecisionCoefficient(rate, 0.06);
  mSlowReleaseCoef = SinglePrecisionCoefficient(rate, 0.6);
  mSideChain.DesignHighShelfFast(1000 / rate, 6, 0.5);
}

void VintageOptoCompressor::ResetHistory() {
  ResetFrameHistory();
  mEnvelope = 0;
  mReleaseHold = 0;
  mAttacking = false;
  mSideChain.Reset();
}

bool VintageOptoCompressor::HistoryIsFinite() const {
  return std::isfinite(mGain) && std::isfinite(mEnvelope) && std::isfinite(mReleaseHold);
}

void VintageOptoCompressor::CompressBlock(double* interleaved, int n) {
  mDetectorScale = mLevel * 450;
  const double rightOffset = RightGainOffsetInUse();
  for (int i = 0; i < n; ++i) {
    const double left = mGain * interleaved[2 * i];
    const double right = (mGain + rightOffset) * interleaved[2 * i + 1];
    interleaved[2 * i] = left;
    interleaved[2 * i + 1] = right;

    double sideChain = left + right;
    mSideChain.ProcessDirectForm1(1, &sideChain, 0);
    const double d = std::fabs(sideChain * mDetectorScale);
    double c;
    if (d > mEnvelope) {
      c = mAttackCoef;
      mAttacking = true;
    } else {
      // The first falling frame after an attack sets the hold to 90 % of the envelope. From 0.5,
      // the fast release runs down to 0.45 and the slow one takes over below it.
      if (mAttacking) mReleaseHold = mEnvelope * 0.9;
      c = mEnvelope > mReleaseHold ? mFastReleaseCoef : mSlowReleaseCoef;
      mAttacking = false;
    }
    mEnvelope = (1 - c) * d + c * mEnvelope;
    mGain = 1 - SaturationCurve(mEnvelope);
  }
}
