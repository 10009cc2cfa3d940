#pragma once

#include <array>

#include "dsp/SmoothedValue.h"
#include "dsp/analogue_block.h"
#include "dsp/filters/BiquadFilter.h"
#include "dsp/filters/PoleFilter.h"

// The channel strip's track EQ: peak 3, a third-order Butterworth high-pass, a second-order
// Butterworth low-pass (which a high-shelf boost can take over), a high shelf, peaks 2 and 1, a
// low shelf and the optional analogue stage, in that order, in place on interleaved stereo
// doubles. The owner writes the targets; every block each moving stage takes one smoothing step
// (a 10 ms time constant counted in blocks) and is redesigned, a settled stage only filters. A band
// switched off to a frequency below the audible range fades out where it is before moving there.
class analog_eq {
 public:
  analog_eq() = default;
  virtual ~analog_eq() = default;

  virtual void SetChannelMismatch(bool on);

  // n >= 1 frames; shorter blocks are ignored.
  void ProcessBlock(double* interleaved, int n);

  // True when the next block redesigns no filter.
  bool IsSettled() const;

  // Forgets what the EQ has heard: every filter's history and the analogue stage. Targets, the
  // smoothed settings and the designs stay, so the sound is unchanged.
  void ResetHistory();

  Dsp::ButterHighPass<3, 2> mHighPass;
  Dsp::ButterLowPass<2, 2> mLowPass;
  Dsp::BiquadHighShelf<2> mHighShelf;
  Dsp::BiquadLowShelf<2> mLowShelf;
  Dsp::BiquadPeak<2> mPeak1;
  Dsp::BiquadPeak<2> mPeak2;
  Dsp::BiquadPeak<2> mPeak3;

  int mSampleRate = 44100;
  bool mLowPassOn = false;  // also switched by the shelf link
  bool mHighPassOn = false;

  // What each filter was last designed with: frequency, gain, Q for a peak; frequency, gain for a
  // shelf; the cutoff for the pass filters.
  SmoothedSetting<3> mPeak3Smoothed;
  SmoothedSetting<1> mHighPassSmoothed;
  SmoothedSetting<1> mLowPassSmoothed;
  SmoothedSetting<2> mHighShelfSmoothed;
  SmoothedSetting<3> mPeak2Smoothed;
  SmoothedSetting<3> mPeak1Smoothed;
  SmoothedSetting<2> mLowShelfSmoothed;

  // Targets. Frequencies are normalised (Hz / mSampleRate), gains in dB.
  double mHighPassFreq = 0;
  double mLowPassFreq = 0;  // rewritten by the shelf link
  double mLowPassMax = 0;   // the highest cutoff the shelf-linked low-pass may take
  int mLowPassHz = 0;       // 20000 means no low-pass
  double mLowShelfFreq = 0;
  double mLowShelfGain = 0;
  double mHighShelfFreq = 0;
  double mHighShelfGain = 0;
  double mPeak1Freq = 0;
  double mPeak1Gain = 0;
  double mPeak1Q = 0;
  double mPeak2Freq = 0;
  double mPeak2Gain = 0;
  double mPeak2Q = 0;
  double mPeak3Freq = 0;
  double mPeak3Gain = 0;
  double mPeak3Q = 0;

  bool mShelfLinkedLowPass = false;  // the low-pass follows the high shelf's boost
  int mLastBlockSize = 0;
  bool mAnalogueOn = false;
  analogue_block mAnalogue;
  bool mChannelMismatch = false;

 private:
  // Frames each queued step takes before the next step takes them. Every filter waits on its own previous
  // output sample after sample, so a filter run over a whole block leaves most of the processor idle; taken
  // a short piece at a time, consecutive filters run side by side. The frames pass through the same
  // operations in the same order, so the output is the same.
  static constexpr int kPathPieceFrames = 32;
  // The most steps a block queues: every filter, the high-pass's sign flip and the low-pass once more.
  static constexpr int kMaxPathSteps = 10;

  void UpdateSmoothingCoefficient(int n);
  void QueuePeak(Dsp::BiquadPeak<2>& peak, SmoothedSetting<3>& smoothed, const SmoothedSetting<3>::Targets& targets,
                 double parkedBelow);
  void QueueLowPass(double* interleaved, int n);
  // Appends a filter to the block's path; null flips the sign.
  void Queue(Dsp::CascadeFilter* step);
  // Runs the queued steps over the frames, in order, and empties the queue.
  void RunQueuedPath(double* interleaved, int n);
  void UpdateShelfLink(double* interleaved, int n);
  bool IsLowPassActive() const { return mShelfLinkedLowPass || mLowPassOn; }

  // The filters (and sign flips) this block passes its frames through, designed and in order.
  std::array<Dsp::CascadeFilter*, kMaxPathSteps> mPath{};
  int mPathLength = 0;
};
