/*
 * Delays each input channel by a fixed frame count through per-channel rings that all share one
 * write position.
 */
#include "framework/ILatencyLine.h"

#include <algorithm>

ILatencyLine::ILatencyLine(int inCount, int outCount, int delayFrames)
    : mInCount(std::max(inCount, 0)), mOutCount(std::max(outCount, 0)) {
  SetDelay(delayFrames);
}

void ILatencyLine::SetDelay(int delayFrames) {
  mDelayFrames = static_cast<std::uint64_t>(std::max(delayFrames, 0));
  mRing.assign(mDelayFrames * static_cast<std::uint64_t>(mInCount), 0.0);
  mWritePos = 0;
}

void ILatencyLine::Process(double* const* inputs, int nIn, double* const* outputs, int nOut, int frames) {
  // With no delay the outputs are left untouched, so buffers used in place already carry the
  // input.
  if (frames <= 0 || mDelayFrames == 0) return;
  const int withInput = std::min(mInCount, nIn);
  const int channels = std::min({withInput, mOutCount, nOut});
  for (int j = 0; j < channels; ++j) {
    const double* in = inputs[j];
    double* out = outputs[j];
    if (!in || !out) continue;
    double* ring = mRing.data() + static_cast<std::uint64_t>(j) * mDelayFrames;
    std::uint64_t w = mWritePos;
    for (int i = 0; i < frames; ++i) {
      const double incoming = in[i];
      out[i] = ring[w];
      ring[w] = incoming;
      if (++w == mDelayFrames) w = 0;
    }
  }
  for (int j = std::max(withInput, 0); j < nOut; ++j)
    if (outputs[j]) std::fill_n(outputs[j], frames, 0.0);
  // Every channel advanced by the same frame count, so the shared position moves once for all of
  // them: delay 100, position 90 and 64 frames give 54.
  mWritePos = (mWritePos + static_cast<std::uint64_t>(frames)) % mDelayFrames;
}
