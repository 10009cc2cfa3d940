#include "dsp/CompressorFrame.h"

#include <cstdlib>

namespace {

// Between -0.005 and -0.00005, or between 0.00505 and 0.01.
double DrawRightGainOffset() {
  const double x = (std::rand() % 200 + 1) / 100.0;
  return x > 1 ? (x * 0.5) * 0.01 : -((x * 0.5) * 0.01);
}

}  // namespace

CompressorFrame::CompressorFrame()
    : mRightGainOffset(DrawRightGainOffset()), mOversamplingBuffer(2 * kOversamplingCapacityFrames) {}

void CompressorFrame::SetChannelMismatch(bool on) { mChannelMismatch = on; }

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
  params.mDesignCutoff = 20000 / (mOversamplingFactor * rate);
  params.mDesignOrder = 6;
  mUpsampler.DesignFromSpec(params);
  params.mDesignOrder = 4;
  mDownsampler.DesignFromSpec(params);
}
