#include "dsp/filters/CascadeFilter.h"

#include <cstddef>

#include "dsp/filters/CpuFeatureFlags.h"
#include "dsp/filters/StagePairProcessing.h"

namespace Dsp {
namespace {

// History fields of one (channel, stage); each field holds one double per channel.
constexpr int kX1 = 0;
constexpr int kX2 = 1;
constexpr int kY1 = 2;
constexpr int kY2 = 3;
constexpr int kW1 = 0;
constexpr int kW2 = 1;

constexpr double kStateOffset = 1e-25;

// One stage of one channel; the fields of its history lie `channels` doubles apart. Function objects,
// so that the general loop is compiled once per form with the step inlined.
struct DirectForm1Step {
  double operator()(const Cascade::Stage& st, double x, double* h, int channels) const {
    const double y = st.mB0 * x + st.mB1 * h[kX1 * channels] + st.mB2 * h[kX2 * channels] + st.mA1 * h[kY1 * channels] +
                     st.mA2 * h[kY2 * channels];
    h[kX2 * channels] = h[kX1 * channels];
    h[kX1 * channels] = x;
    h[kY2 * channels] = h[kY1 * channels];
    h[kY1 * channels] = y;
    return y;
  }
};

struct DirectForm2Step {
  double operator()(const Cascade::Stage& st, double x, double* h, int channels) const {
    const double w1 = h[kW1 * channels];
    const double w2 = h[kW2 * channels];
    const double w = x + st.mA1 * w1 + st.mA2 * w2 + kStateOffset;
    h[kW2 * channels] = w1;
    h[kW1 * channels] = w;
    return st.mB0 * w + st.mB1 * w1 + st.mB2 * w2;
  }
};

}  // namespace

void CascadeFilter::BindHistory(int32_t channels, double* storage) {
  mNumChannels = channels;
  mState = storage;
}

void CascadeFilter::Reset() {
  const int count = mNumChannels * mMaxStages * 4;
  for (int i = 0; i < count; ++i) {
    mState[i] = 0.0;
  }
}

double CascadeFilter::HistoryAt(int channel, int stage, int field) const {
  return StageHistory(stage)[field * mNumChannels + channel];
}

bool CascadeFilter::TakesVectorPath() const { return mNumChannels == 2 && CpuFeatureFlags::Shared().mHasSSE3; }

void CascadeFilter::ProcessDirectForm1(uint64_t frames, double* samples, int32_t stride) {
  RunDirectForm1(frames, samples, stride);
}

void CascadeFilter::ProcessDirectForm1(uint64_t frames, float* samples, int32_t stride) {
  RunDirectForm1(frames, samples, stride);
}

void CascadeFilter::ProcessDirectForm2Ramped(uint64_t frames, double* samples, int32_t stride) {
  RunDirectForm2Ramped(frames, samples, stride);
}

void CascadeFilter::ProcessDirectForm2Ramped(uint64_t frames, float* samples, int32_t stride) {
  RunDirectForm2Ramped(frames, samples, stride);
}

template <class Sample>
void CascadeFilter::RunDirectForm1(uint64_t frames, Sample* samples, int32_t stride) {
  if (TakesVectorPath()) {
    detail::ProcessStagesPairDirectForm1(frames, samples, stride, mStages, mNumStages, mState);
  } else {
    RunGeneral(frames, samples, stride, DirectForm1Step());
  }
}

template <class Sample>
void CascadeFilter::RunDirectForm2Ramped(uint64_t frames, Sample* samples, int32_t stride) {
  if (TakesVectorPath()) {
    for (int s = 0; s < mNumStages; ++s) {
      detail::ProcessStagePairDirectForm2Ramped(frames, samples, stride, mStages[s], StageHistory(s));
    }
  } else {
    RunGeneral(frames, samples, stride, DirectForm2Step());
  }
}

template <class Sample, class StageStep>
void CascadeFilter::RunGeneral(uint64_t frames, Sample* samples, int32_t stride, StageStep step) {
  const int channels = mNumChannels;
  const int numStages = mNumStages;
  const Stage* stages = mStages;
  const std::ptrdiff_t frameStep = channels + stride;
  for (uint64_t k = 0; k < frames; ++k) {
    Sample* frame = samples + static_cast<std::ptrdiff_t>(k) * frameStep;
    for (int c = 0; c < channels; ++c) {
      double x = frame[c];
      double* h = mState + c;
      for (int s = 0; s < numStages; ++s, h += 4 * channels) {
        x = step(stages[s], x, h, channels);
      }
      frame[c] = static_cast<Sample>(x);
    }
  }
}

}  // namespace Dsp
