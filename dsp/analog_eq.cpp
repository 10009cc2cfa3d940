#include "dsp/analog_eq.h"

#include <algorithm>
#include <cmath>

namespace {

// The single-precision 1.7.
constexpr double kLowShelfSlope = 1.7000000476837158;
constexpr double kHighShelfSlope = 0.5;

template <class PoleFilter>
void DesignPoleFilter(PoleFilter& filter, int order, double cutoff) {
  Dsp::DesignSpec params{};
  params.mDesignOrder = order;
  params.mDesignRate = 1;
  params.mDesignCutoff = cutoff;
  filter.DesignFromSpec(params);
}

void RunPeak(Dsp::BiquadPeak<2>& peak, SmoothedSetting<3>& smoothed, const SmoothedSetting<3>::Targets& targets,
             double* interleaved, int n) {
  if (smoothed.Advance(targets)) peak.DesignPeak(smoothed[0], smoothed[1], smoothed[2]);
  if (smoothed[1] != 0) peak.ProcessDirectForm1(static_cast<uint64_t>(n), interleaved, 0);
}

}  // namespace

void analog_eq::SetChannelMismatch(bool on) { mChannelMismatch = on; }

void analog_eq::ProcessBlock(double* interleaved, int n) {
  if (n < 1) return;
  const uint64_t frames = static_cast<uint64_t>(n);
  UpdateSmoothingCoefficient(n);

  RunPeak(mPeak3, mPeak3Smoothed, {mPeak3Freq, mPeak3Gain, mPeak3Q}, interleaved, n);

  if (mHighPassOn) {
    if (mHighPassSmoothed.Advance({mHighPassFreq})) DesignPoleFilter(mHighPass, 3, mHighPassSmoothed[0]);
    mHighPass.ProcessDirectForm1(frames, interleaved, 0);
    // A third-order high-pass built from poles and zeros passes with a gain of -1.
    for (int i = 0; i < 2 * n; ++i) interleaved[i] = -interleaved[i];
  }

  if (mLowPassOn && !mShelfLinkedLowPass) RunLowPass(interleaved, n);

  if (mHighShelfSmoothed.Advance({mHighShelfFreq, mHighShelfGain})) {
    mHighShelf.DesignHighShelf(mHighShelfSmoothed[0], mHighShelfSmoothed[1], kHighShelfSlope);
  }
  UpdateShelfLink(interleaved, n);
  if (mHighShelfSmoothed[1] != 0) mHighShelf.ProcessDirectForm1(frames, interleaved, 0);

  RunPeak(mPeak2, mPeak2Smoothed, {mPeak2Freq, mPeak2Gain, mPeak2Q}, interleaved, n);
  RunPeak(mPeak1, mPeak1Smoothed, {mPeak1Freq, mPeak1Gain, mPeak1Q}, interleaved, n);

  if (mLowShelfSmoothed.Advance({mLowShelfFreq, mLowShelfGain})) {
    mLowShelf.DesignLowShelf(mLowShelfSmoothed[0], mLowShelfSmoothed[1], kLowShelfSlope);
  }
  if (mLowShelfSmoothed[1] != 0) mLowShelf.ProcessDirectForm1(frames, interleaved, 0);

  if (mAnalogueOn) {
    mAnalogue.mChannelMismatch = mChannelMismatch;
    mAnalogue.ProcessBlock(interleaved, n);
  }
}

void analog_eq::UpdateSmoothingCoefficient(int n) {
  if (n == mLastBlockSize) return;
  mLastBlockSize = n;
  // 10 ms counted in whole blocks per second; a block longer than a second takes targets at once.
  const int blocksPerSecond = mSampleRate / n;
  const double coef = blocksPerSecond == 0 ? 0.0 : std::exp(-1 / (blocksPerSecond * 0.01));
  mPeak3Smoothed.SetCoefficient(coef);
  mHighPassSmoothed.SetCoefficient(coef);
  mLowPassSmoothed.SetCoefficient(coef);
  mHighShelfSmoothed.SetCoefficient(coef);
  mPeak2Smoothed.SetCoefficient(coef);
  mPeak1Smoothed.SetCoefficient(coef);
  mLowShelfSmoothed.SetCoefficient(coef);
}

void analog_eq::RunLowPass(double* interleaved, int n) {
  if (mLowPassSmoothed.Advance({mLowPassFreq})) DesignPoleFilter(mLowPass, 2, mLowPassSmoothed[0]);
  mLowPass.ProcessDirectForm1(static_cast<uint64_t>(n), interleaved, 0);
}

void analog_eq::UpdateShelfLink(double* interleaved, int n) {
  const double gain = mHighShelfSmoothed[1];
  if (gain > 0) {
    // A high-shelf boost pulls the low-pass down from 20 kHz by 266.7 Hz per dB.
    mShelfLinkedLowPass = true;
    const double linked = (gain / -15 * 4000 + 20000) / mSampleRate;
    mLowPassFreq = std::min(linked, mLowPassMax);
    RunLowPass(interleaved, n);
  } else if (mHighShelfGain <= 0) {
    if (mLowPassHz == 20000) {
      mLowPassOn = false;
      mShelfLinkedLowPass = false;
    } else if (mLowPassHz <= 19999) {
      mLowPassOn = true;
      mShelfLinkedLowPass = false;
      mLowPassFreq = mLowPassMax;
    }
  }
}

bool analog_eq::IsSettled() const {
  return mPeak3Smoothed.IsAt({mPeak3Freq, mPeak3Gain, mPeak3Q}) &&
         (!mHighPassOn || mHighPassSmoothed.IsAt({mHighPassFreq})) &&
         (!IsLowPassActive() || mLowPassSmoothed.IsAt({mLowPassFreq})) &&
         mHighShelfSmoothed.IsAt({mHighShelfFreq, mHighShelfGain}) &&
         mPeak2Smoothed.IsAt({mPeak2Freq, mPeak2Gain, mPeak2Q}) &&
         mPeak1Smoothed.IsAt({mPeak1Freq, mPeak1Gain, mPeak1Q}) &&
         mLowShelfSmoothed.IsAt({mLowShelfFreq, mLowShelfGain});
}
