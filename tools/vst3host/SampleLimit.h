// Samples limited to what a file's encoding holds, in place, rather than wrapped around or turned into
// infinities by the conversion.
#pragma once

#include <cstdint>

namespace vst3host {

// Limits one sample to ±high; true when it was beyond.
template <class Sample>
bool limitSample(Sample& sample, Sample high) {
  if (sample > high) {
    sample = high;
    return true;
  }
  if (sample < -high) {
    sample = -high;
    return true;
  }
  return false;
}

// Limits the samples to ±limit; returns how many were beyond it.
template <class Sample>
int64_t limitSamples(Sample* samples, int64_t count, double limit) {
  const auto high = static_cast<Sample>(limit);
  int64_t clipped = 0;
  for (int64_t i = 0; i < count; ++i) clipped += limitSample(samples[i], high);
  return clipped;
}

}  // namespace vst3host
