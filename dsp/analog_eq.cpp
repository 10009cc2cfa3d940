#include "dsp/analog_eq.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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

// Unused bands are parked below this, out of the audible range (the track settings park peaks at
// 1 Hz, shelves at 0.3 or 2 Hz).
constexpr double kParkedBelowHz = 20;

// The targets a shelf or peak (frequency, gain, and Q for a peak) glides toward. A band switched
// off to a parked frequency fades its gain out at the frequency and Q it has, and takes their new
// targets only once its gain is 0 and it no longer runs. Gliding down while still running would
// redesign a biquad with poles ever closer to z = 1 on a history kept from the previous design, and
// near z = 1 that mismatch swells into a low-frequency swing lasting seconds, worst where long
// blocks take the design there at once. `parkedBelow` is kParkedBelowHz normalised.
template <std::size_t N>
std::array<double, N> FadeTargets(const SmoothedSetting<N>& smoothed, std::array<double, N> targets,
                                  double parkedBelow) {
  if (targets[1] == 0 && smoothed[1] != 0 && targets[0] < parkedBelow) {
    for (std::size_t i = 0; i < N; ++i) {
      if (i != 1) targets[i] = smoothed[i];
    }
  }
  return targets;
}

}  // namespace

void analog_eq::SetChannelMismatch(bool on) { mChannelMismatch = on; }

void analog_eq::ProcessBlock(double* interleaved, int n) {
  if (n < 1) return;
  UpdateSmoothingCoefficient(n);
  const double parkedBelow = kParkedBelowHz / mSampleRate;

  QueuePeak(mPeak3, mPeak3Smoothed, {mPeak3Freq, mPeak3Gain, mPeak3Q}, parkedBelow);

  if (mHighPassOn) {
    if (mHighPassSmoothed.Advance({mHighPassFreq})) DesignPoleFilter(mHighPass, 3, mHighPassSmoothed[0]);
    Queue(&mHighPass);
    // A third-order high-pass built from poles and zeros passes with a gain of -1.
    Queue(nullptr);
  }

  if (mLowPassOn && !mShelfLinkedLowPass) QueueLowPass(interleaved, n);

  if (mHighShelfSmoothed.Advance(FadeTargets(mHighShelfSmoothed, {mHighShelfFreq, mHighShelfGain}, parkedBelow))) {
    mHighShelf.DesignHighShelf(mHighShelfSmoothed[0], mHighShelfSmoothed[1], kHighShelfSlope);
  }
  UpdateShelfLink(interleaved, n);
  if (mHighShelfSmoothed[1] != 0) Queue(&mHighShelf);

  QueuePeak(mPeak2, mPeak2Smoothed, {mPeak2Freq, mPeak2Gain, mPeak2Q}, parkedBelow);
  QueuePeak(mPeak1, mPeak1Smoothed, {mPeak1Freq, mPeak1Gain, mPeak1Q}, parkedBelow);

  if (mLowShelfSmoothed.Advance(FadeTargets(mLowShelfSmoothed, {mLowShelfFreq, mLowShelfGain}, parkedBelow))) {
    mLowShelf.DesignLowShelf(mLowShelfSmoothed[0], mLowShelfSmoothed[1], kLowShelfSlope);
  }
  if (mLowShelfSmoothed[1] != 0) Queue(&mLowShelf);
  RunQueuedPath(interleaved, n);

  if (mAnalogueOn) {
    mAnalogue.mChannelMismatch = mChannelMismatch;
    mAnalogue.ProcessBlock(interleaved, n);
  }
}

void analog_eq::QueuePeak(Dsp::BiquadPeak<2>& peak, SmoothedSetting<3>& smoothed,
                          const SmoothedSetting<3>::Targets& targets, double parkedBelow) {
  if (smoothed.Advance(FadeTargets(smoothed, targets, parkedBelow))) {
    peak.DesignPeak(smoothed[0], smoothed[1], smoothed[2]);
  }
  if (smoothed[1] != 0) Queue(&peak);
}

void analog_eq::Queue(Dsp::CascadeFilter* step) { mPath[static_cast<std::size_t>(mPathLength++)] = step; }

void analog_eq::RunQueuedPath(double* interleaved, int n) {
  for (int start = 0; start < n; start += kPathPieceFrames) {
    const int count = std::min(kPathPieceFrames, n - start);
    double* piece = interleaved + 2 * start;
    for (int s = 0; s < mPathLength; ++s) {
      Dsp::CascadeFilter* step = mPath[static_cast<std::size_t>(s)];
      if (step) {
        step->ProcessDirectForm1(static_cast<uint64_t>(count), piece, 0);
      } else {
        for (int i = 0; i < 2 * count; ++i) piece[i] = -piece[i];
      }
    }
  }
  mPathLength = 0;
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

void analog_eq::QueueLowPass(double* interleaved, int n) {
  // A filter's history runs through the block once: a low-pass that runs a second time in this block (taken
  // over by the shelf link) first finishes its first run, before it is redesigned.
  if (std::find(mPath.begin(), mPath.begin() + mPathLength, &mLowPass) != mPath.begin() + mPathLength) {
    RunQueuedPath(interleaved, n);
  }
  if (mLowPassSmoothed.Advance({mLowPassFreq})) DesignPoleFilter(mLowPass, 2, mLowPassSmoothed[0]);
  Queue(&mLowPass);
}

void analog_eq::UpdateShelfLink(double* interleaved, int n) {
  const double gain = mHighShelfSmoothed[1];
  if (gain > 0) {
    // A high-shelf boost pulls the low-pass down from 20 kHz by 266.7 Hz per dB.
    mShelfLinkedLowPass = true;
    const double linked = (gain / -15 * 4000 + 20000) / mSampleRate;
    mLowPassFreq = std::min(linked, mLowPassMax);
    QueueLowPass(interleaved, n);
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

void analog_eq::ResetHistory() {
  mHighPass.Reset();
  mLowPass.Reset();
  mHighShelf.Reset();
  mLowShelf.Reset();
  mPeak1.Reset();
  mPeak2.Reset();
  mPeak3.Reset();
  mAnalogue.ResetHistory();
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
