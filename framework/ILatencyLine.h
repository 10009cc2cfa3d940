#pragma once

#include <cstdint>
#include <vector>

// The delay line of the bypass path: it keeps a bypassed signal aligned with the latency the
// plug-in reports. One ring of delay frames per input channel.
class ILatencyLine {
 public:
  ILatencyLine(int inCount, int outCount, int delayFrames);

  // New delay (negative counts as 0): ring resized and zeroed, writing restarts at its start.
  void SetDelay(int delayFrames);
  int DelayFrames() const { return static_cast<int>(mDelayFrames); }

  // Output j gets input j delayed by the delay; the first delay frames after a reset are
  // silence. Each input sample is read before its output is written, so inputs and outputs may
  // be the same buffers. Outputs without an input are silenced.
  void Process(double* const* inputs, int nIn, double* const* outputs, int nOut, int frames);

 private:
  std::vector<double> mRing;  // channel j at j * mDelayFrames ... (j + 1) * mDelayFrames - 1
  std::uint64_t mWritePos = 0;
  int mInCount;
  int mOutCount;
  std::uint64_t mDelayFrames = 0;
};
