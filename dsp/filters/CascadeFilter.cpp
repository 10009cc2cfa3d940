/*
 * Filters interleaved buffers in place through the stage cascade. Each Process call sends
 * two-channel filters with SSE3 flagged to the vector routines and all others to RunGeneral.
 * RunGeneral groups double buffers into channel pairs and copies float buffers one channel at a
 * time through a double scratch block. RunStages then walks the stages in order, and RunStage
 * loads one Form per lane from the history, filters every frame and stores the history back. Stage
 * s's history starts 4 s channels doubles into mState, which is why each Form reads its fields
 * channels doubles apart.
 */
#include "dsp/filters/CascadeFilter.h"

#include <algorithm>
#include <cstddef>

#include "dsp/filters/CpuFeatureFlags.h"
#include "dsp/filters/StagePairProcessing.h"

namespace Dsp {
namespace {

// History fields of one (channel, stage); each field holds one double per channel.
constexpr int kX1 = 0;
// Direct Form II uses the same first two slots as Direct Form I, so switching forms on one filter
// reads the other form's history.
constexpr int kX2 = 1;
constexpr int kY1 = 2;
constexpr int kY2 = 3;
constexpr int kW1 = 0;
constexpr int kW2 = 1;

// On silent input the Direct Form II state settles at 1e-25 / (1 - a1 - a2) instead of decaying
// toward zero.
constexpr double kStateOffset = 1e-25;

// Frames of a single-precision block that pass through the double scratch block at a time.
constexpr int kScratchFrames = 64;

// A stage's target coefficients, held for a run of samples.
struct StageCoefficients {
  explicit StageCoefficients(const Cascade::Stage& st)
      : mB0(st.mB0), mB1(st.mB1), mB2(st.mB2), mA1(st.mA1), mA2(st.mA2) {}

  double mB0, mB1, mB2, mA1, mA2;
};

// One stage of one channel, its coefficients and history held for a run of samples; its fields lie
// `channels` doubles apart in the storage.
class DirectForm1 : StageCoefficients {
 public:
  // Coefficients and history are copied into members for the run; nothing reaches the history
  // storage until Store.
  DirectForm1(const Cascade::Stage& st, const double* h, int channels)
      : StageCoefficients(st),
        mX1(h[kX1 * channels]),
        mX2(h[kX2 * channels]),
        mY1(h[kY1 * channels]),
        mY2(h[kY2 * channels]) {}

  double operator()(double x) {
    // Feedback is added with the stored sign, and no offset is added, so silent input decays
    // toward zero.
    const double y = mB0 * x + mB1 * mX1 + mB2 * mX2 + mA1 * mY1 + mA2 * mY2;
    mX2 = mX1;
    mX1 = x;
    mY2 = mY1;
    mY1 = y;
    return y;
  }

  void Store(double* h, int channels) const {
    h[kX1 * channels] = mX1;
    h[kX2 * channels] = mX2;
    h[kY1 * channels] = mY1;
    h[kY2 * channels] = mY2;
  }

 private:
  double mX1, mX2, mY1, mY2;
};

class DirectForm2 : StageCoefficients {
 public:
  DirectForm2(const Cascade::Stage& st, const double* h, int channels)
      : StageCoefficients(st), mW1(h[kW1 * channels]), mW2(h[kW2 * channels]) {}

  double operator()(double x) {
    // w1 and w2 feed both the recursion and the output, so two doubles of history per channel
    // suffice.
    const double w = x + mA1 * mW1 + mA2 * mW2 + kStateOffset;
    const double y = mB0 * w + mB1 * mW1 + mB2 * mW2;
    mW2 = mW1;
    mW1 = w;
    return y;
  }

  void Store(double* h, int channels) const {
    h[kW1 * channels] = mW1;
    h[kW2 * channels] = mW2;
  }

 private:
  double mW1, mW2;
};

// One stage over `frames` frames of `Lanes` (1 or 2) adjacent channels, `step` values apart, starting
// with the channel whose history begins at `h`.
template <class Form, int Lanes>
void RunStage(const Cascade::Stage& st, double* h, int channels, double* x, std::ptrdiff_t step, uint64_t frames) {
  // second reads history one double after first, which is the adjacent channel in every field.
  Form first(st, h, channels);
  Form second(st, h + Lanes - 1, channels);  // unused with one lane
  auto frame = [&](std::ptrdiff_t i) {
    x[i] = first(x[i]);
    if constexpr (Lanes == 2) x[i + 1] = second(x[i + 1]);
  };
  // Two frames per pass, so that the history moves along without register copies.
  const std::ptrdiff_t end = static_cast<std::ptrdiff_t>(frames) * step;
  std::ptrdiff_t i = 0;
  for (; end - i > step; i += 2 * step) {
    frame(i);
    frame(i + step);
  }
  if (i != end) frame(i);
  first.Store(h, channels);
  if constexpr (Lanes == 2) second.Store(h + 1, channels);
}

}  // namespace

void CascadeFilter::BindHistory(int32_t channels, double* storage) {
  mNumChannels = channels;
  mState = storage;
}

void CascadeFilter::Reset() {
  // Every slot up to mMaxStages is cleared, not only the active ones, so a later design with more
  // stages also starts from silence.
  const int count = mNumChannels * mMaxStages * 4;
  for (int i = 0; i < count; ++i) {
    mState[i] = 0.0;
  }
}

double CascadeFilter::HistoryAt(int channel, int stage, int field) const {
  // Example: with 2 channels, channel 1's y1 (field 2) is at index 2 * 2 + 1 = 5 of the stage's
  // history.
  return StageHistory(stage)[field * mNumChannels + channel];
}

// Mono filters never take the vector path, whatever the flags say.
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
    RunGeneral<DirectForm1>(frames, samples, stride);
  }
}

template <class Sample>
void CascadeFilter::RunDirectForm2Ramped(uint64_t frames, Sample* samples, int32_t stride) {
  if (TakesVectorPath()) {
    for (int s = 0; s < mNumStages; ++s) {
      detail::ProcessStagePairDirectForm2Ramped(frames, samples, stride, mStages[s], StageHistory(s));
    }
  } else {
    RunGeneral<DirectForm2>(frames, samples, stride);
  }
}

template <class Form>
void CascadeFilter::RunGeneral(uint64_t frames, double* samples, int32_t stride) {
  // Example: 2 channels with stride 1 put frame k at offset 3k.
  const std::ptrdiff_t frameStep = mNumChannels + stride;
  int c = 0;
  // Example: 3 channels run as the pair (0, 1) and then channel 2 alone.
  for (; c + 1 < mNumChannels; c += 2) RunStages<Form, 2>(frames, samples + c, frameStep, c);
  if (c < mNumChannels) RunStages<Form, 1>(frames, samples + c, frameStep, c);
}

template <class Form>
void CascadeFilter::RunGeneral(uint64_t frames, float* samples, int32_t stride) {
  const std::ptrdiff_t frameStep = mNumChannels + stride;
  double scratch[kScratchFrames];
  // Example: 150 frames run as blocks of 64, 64 and 22; each channel's history carries across
  // blocks because RunStage stores it after each one.
  for (uint64_t start = 0; start < frames; start += kScratchFrames) {
    const uint64_t count = std::min<uint64_t>(kScratchFrames, frames - start);
    float* block = samples + static_cast<std::ptrdiff_t>(start) * frameStep;
    for (int c = 0; c < mNumChannels; ++c) {
      for (uint64_t k = 0; k < count; ++k) scratch[k] = block[static_cast<std::ptrdiff_t>(k) * frameStep + c];
      // The scratch block is contiguous, so the step is 1 and a single lane runs; channel still
      // selects that channel's history slot.
      RunStages<Form, 1>(count, scratch, 1, c);
      for (uint64_t k = 0; k < count; ++k) {
        block[static_cast<std::ptrdiff_t>(k) * frameStep + c] = static_cast<float>(scratch[k]);
      }
    }
  }
}

template <class Form, int Lanes>
void CascadeFilter::RunStages(uint64_t frames, double* samples, std::ptrdiff_t frameStep, int channel) {
  for (int s = 0; s < mNumStages; ++s) {
    // Each stage finishes the whole run before the next one starts, from stage 0 upward.
    RunStage<Form, Lanes>(mStages[s], StageHistory(s) + channel, mNumChannels, samples, frameStep, frames);
  }
}

}  // namespace Dsp
