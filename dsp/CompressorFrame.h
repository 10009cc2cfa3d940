#pragma once

#include <vector>

#include "dsp/analogue_block.h"
#include "dsp/filters/PoleFilter.h"

// What the three compressor models share around their gain computers: the optional analogue
// stage, the denormal offset, the optional oversampling, the gain carried from frame to frame and
// the random right-channel offset, and the operations every model has. Works in place on
// interleaved stereo doubles.
class CompressorFrame {
 public:
  // Oversampled frames the buffer holds; longer blocks are oversampled piece by piece.
  static constexpr int kOversamplingCapacityFrames = 16384;

  CompressorFrame();
  virtual ~CompressorFrame() = default;

  virtual void SetChannelMismatch(bool on);

  // The per-block entry, the same for every model: analogue stage, denormal offset and, when on,
  // oversampling around CompressBlock.
  void ProcessBlock(double* interleaved, int n);

  // The operations of every model. They are called through this base at most once per block (or
  // oversampled piece); the per-sample work stays inside each model's CompressBlock.
  virtual void PrepareForRate(double rate) = 0;
  // Switches oversampling and recomputes the rate-dependent coefficients for the effective rate.
  virtual void SetOversampling(bool on) = 0;
  // The model's gain computer and gain application on n frames.
  virtual void CompressBlock(double* interleaved, int n) = 0;
  // Forgets what the compressor has heard (detector, carried gain, analogue stage, oversampling
  // filters) and keeps its settings and coefficients.
  virtual void ResetHistory() = 0;
  // Whether the carried gain and the detector are finite; a non-finite detector never recovers
  // by itself.
  virtual bool HistoryIsFinite() const = 0;

  // The rate the rate-dependent coefficients are counted at: the sample rate, times the
  // oversampling factor while oversampling is on.
  double EffectiveRate() const {
    return static_cast<double>(mSampleRate) * (mOversamplingOn ? mOversamplingFactor : 1);
  }

  bool mOversamplingOn = false;
  int mSampleRate = 44100;
  int mOversamplingFactor = 2;
  double mGain = 1.0;           // computed at the previous frame, applied to the next
  double mRightGainOffset = 0;  // drawn at construction; used only with analogue stage and mismatch on
  bool mAnalogueOn = false;
  bool mChannelMismatch = false;
  analogue_block mAnalogue;
  Dsp::BesselLowPass<6, 2> mUpsampler;
  Dsp::BesselLowPass<4, 2> mDownsampler;
  std::vector<double> mOversamplingBuffer;

 protected:
  // Factor 2, and the Bessel filters at 20 kHz of the oversampled rate.
  void PrepareOversampling(double rate);

  // Back to unity gain, with the analogue stage and the oversampling filters at rest.
  void ResetFrameHistory();

  // Added to the right channel's gain; adding 0 leaves every gain as it is.
  double RightGainOffsetInUse() const { return mAnalogueOn && mChannelMismatch ? mRightGainOffset : 0; }

 private:
  void ProcessOversampledPiece(double* interleaved, int n);
};
