/*
 * Wraps each compressor model's CompressBlock with the work every model shares. ProcessBlock runs
 * the analogue stage when it is on, adds a tiny offset to every sample, then either compresses the
 * block directly or splits it into pieces that fit the oversampling buffer. Each piece is
 * zero-stuffed, low-passed by the upsampler, compressed at the higher rate, low-passed by the
 * downsampler and decimated back. PrepareOversampling and ResetFrameHistory are helpers for the
 * models' own PrepareForRate and ResetHistory, and the constructor draws the right-channel offset
 * once with std::rand.
 */
#include "dsp/CompressorFrame.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Between -0.005 and -0.00005, or between 0.00505 and 0.01.
double DrawRightGainOffset() {
  // x runs from 0.01 to 2.00 in steps of 0.01; x = 0.01 gives -0.00005, x = 1 gives -0.005, x =
  // 1.01 gives 0.00505 and x = 2 gives 0.01.
  const double x = (std::rand() % 200 + 1) / 100.0;
  return x > 1 ? (x * 0.5) * 0.01 : -((x * 0.5) * 0.01);
}

}  // namespace

CompressorFrame::CompressorFrame()
    : mRightGainOffset(DrawRightGainOffset()), mOversamplingBuffer(2 * kOversamplingCapacityFrames) {}

void CompressorFrame::SetChannelMismatch(bool on) { mChannelMismatch = on; }

void CompressorFrame::ProcessBlock(double* interleaved, int n) {
  // Zero or negative lengths return before the analogue stage or the filters see anything.
  if (n < 1) return;
  if (mAnalogueOn) {
    mAnalogue.mChannelMismatch = mChannelMismatch;
    mAnalogue.ProcessBlock(interleaved, n);
  }
  // The 1e-24 offset goes on every sample of both channels before compression, whether or not
  // oversampling is on.
  for (int i = 0; i < 2 * n; ++i) interleaved[i] += 1e-24;
  if (!mOversamplingOn) {
    CompressBlock(interleaved, n);
    return;
  }
  // Filters and detectors carry their state sample by sample, so pieces give the same output as
  // one long oversampled block would.
  const int piece = kOversamplingCapacityFrames / mOversamplingFactor;
  for (int start = 0; start < n; start += piece) {
    ProcessOversampledPiece(interleaved + 2 * start, std::min(piece, n - start));
  }
}

void CompressorFrame::ProcessOversampledPiece(double* interleaved, int n) {
  const int k = mOversamplingFactor;
  const int frames = n * k;
  double* oversampled = mOversamplingBuffer.data();
  // Zero-stuffing: the buffer is cleared, then each input frame is placed every k frames and
  // scaled by k, so the level survives the low-pass that fills the gaps.
  std::fill(oversampled, oversampled + 2 * frames, 0.0);
  for (int i = 0; i < n; ++i) {
    oversampled[2 * i * k] = interleaved[2 * i] * k;
    oversampled[2 * i * k + 1] = interleaved[2 * i + 1] * k;
  }
  mUpsampler.ProcessDirectForm1(static_cast<uint64_t>(frames), oversampled, 0);
  CompressBlock(oversampled, frames);
  mDownsampler.ProcessDirectForm1(static_cast<uint64_t>(frames), oversampled, 0);
  for (int i = 0; i < n; ++i) {
    // Decimation keeps every k-th frame of the filtered buffer and drops the rest.
    interleaved[2 * i] = oversampled[2 * i * k];
    interleaved[2 * i + 1] = oversampled[2 * i * k + 1];
  }
}

void CompressorFrame::ResetFrameHistory() {
  mGain = 1.0;
  mAnalogue.ResetHistory();
  mUpsampler.Reset();
  mDownsampler.Reset();
}

void CompressorFrame::PrepareOversampling(double rate) {
  mOversamplingFactor = 2;
  mUpsampler.SetPassThrough();
  mDownsampler.SetPassThrough();
  Dsp::DesignSpec params{};
  params.mDesignRate = 1;
  // With mDesignRate 1 the cutoff is a fraction of the oversampled rate: at 48 kHz, 20000 / 96000
  // is about 0.208.
  params.mDesignCutoff = 20000 / (mOversamplingFactor * rate);
  params.mDesignOrder = 6;
  mUpsampler.DesignFromSpec(params);
  params.mDesignOrder = 4;
  mDownsampler.DesignFromSpec(params);
}
