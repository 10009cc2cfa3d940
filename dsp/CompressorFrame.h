#pragma once

#include <algorithm>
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

  // The operations of every model. An owner calls them through this base at most once per block;
  // the per-sample work stays inside each model's CompressBlock.
  virtual void PrepareForRate(double rate) = 0;
  // Switches oversampling and recomputes the rate-dependent coefficients for the effective rate.
  virtual void SetOversampling(bool on) = 0;
  // The per-block entry: analogue stage, denormal offset and, when on, oversampling around
  // CompressBlock.
  virtual void ProcessBlock(double* interleaved, int n) = 0;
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

  // The block frame around a model's gain computer, compress(buffer, frames).
  template <class Compress>
  void RunBlock(double* interleaved, int n, Compress compress);

 private:
  template <class Compress>
  void RunOversampledPiece(double* interleaved, int n, Compress& compress);
};

template <class Compress>
void CompressorFrame::RunBlock(double* interleaved, int n, Compress compress) {
  if (n < 1) return;
  if (mAnalogueOn) {
    mAnalogue.mChannelMismatch = mChannelMismatch;
    mAnalogue.ProcessBlock(interleaved, n);
  }
  for (int i = 0; i < 2 * n; ++i) interleaved[i] += 1e-24;
  if (!mOversamplingOn) {
    compress(interleaved, n);
    return;
  }
  // Filters and detectors carry their state sample by sample, so pieces give the same output as
  // one long oversampled block would.
  const int piece = kOversamplingCapacityFrames / mOversamplingFactor;
  for (int start = 0; start < n; start += piece) {
    RunOversampledPiece(interleaved + 2 * start, std::min(piece, n - start), compress);
  }
}

template <class Compress>
void CompressorFrame::RunOversampledPiece(double* interleaved, int n, Compress& compress) {
  const int k = mOversamplingFactor;
  const int frames = n * k;
  double* oversampled = mOversamplingBuffer.data();
  std::fill(oversampled, oversampled + 2 * frames, 0.0);
  for (int i = 0; i < n; ++i) {
    oversampled[2 * i * k] = interleaved[2 * i] * k;
    oversampled[2 * i * k + 1] = interleaved[2 * i + 1] * k;
  }
  mUpsampler.ProcessDirectForm1(static_cast<uint64_t>(frames), oversampled, 0);
  compress(oversampled, frames);
  mDownsampler.ProcessDirectForm1(static_cast<uint64_t>(frames), oversampled, 0);
  for (int i = 0; i < n; ++i) {
    interleaved[2 * i] = oversampled[2 * i * k];
    interleaved[2 * i + 1] = oversampled[2 * i * k + 1];
  }
}
