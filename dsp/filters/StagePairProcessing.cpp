#include "dsp/filters/StagePairProcessing.h"

#include <cstddef>
#include <type_traits>

#include "dsp/filters/TwoLanes.h"

namespace Dsp {
namespace {

constexpr double kStageOffset = 1e-25;
constexpr double kInputOffset = 1e-18;

// Offsets of the history fields of one stage, in doubles.
constexpr int kX1 = 0;
constexpr int kX2 = 2;
constexpr int kY1 = 4;
constexpr int kY2 = 6;
constexpr int kW1 = 0;
constexpr int kW2 = 2;
// Stage s's history starts at history + 8 * s; the third stage (s = 2) starts at 16.
constexpr int kPairHistory = 8;

template <class Sample>
void RunDirectForm1(uint64_t frames, Sample* samples, int32_t stride, const Cascade::Stage* stages, int numStages,
                    double* history) {
  if (numStages == 0) {
    return;
  }
  // Each frame holds left and right and then stride values that are skipped: with stride 0 frame k
  // starts at 2k, with stride 2 at 4k.
  const std::ptrdiff_t frameStep = 2 + stride;
  const TwoLanes offset = TwoLanes::Broadcast(kStageOffset);
  for (uint64_t k = 0; k < frames; ++k) {
    Sample* frame = samples + static_cast<std::ptrdiff_t>(k) * frameStep;
    TwoLanes x = TwoLanes::Load(frame);
    for (int s = 0; s < numStages; ++s) {
      const Cascade::Stage& st = stages[s];
      double* h = history + s * kPairHistory;
      const TwoLanes x1 = TwoLanes::Load(h + kX1);
      const TwoLanes x2 = TwoLanes::Load(h + kX2);
      const TwoLanes y1 = TwoLanes::Load(h + kY1);
      const TwoLanes y2 = TwoLanes::Load(h + kY2);
      // The a coefficients are added, not subtracted, so the stage must hold them with the
      // feedback sign already applied.
      const TwoLanes y = (TwoLanes::Broadcast(st.mA1) * y1 + TwoLanes::Broadcast(st.mB1) * x1) +
                         TwoLanes::Broadcast(st.mB0) * x +
                         (TwoLanes::Broadcast(st.mA2) * y2 + TwoLanes::Broadcast(st.mB2) * x2) + offset;
      // Each value stored is a local copy, so the order of the stores does not matter; the history
      // keeps y unrounded even for float samples.
      x1.Store(h + kX2);
      x.Store(h + kX1);
      y1.Store(h + kY2);
      y.Store(h + kY1);
      // The next stage reads what this one would have written to a single-precision buffer.
      x = std::is_same_v<Sample, float> ? y.RoundedToFloat() : y;
    }
    x.Store(frame);
  }
}

bool RampDiffers(const Cascade::Stage& s) {
  return s.mRampA1 != s.mA1 || s.mRampA2 != s.mA2 || s.mRampB0 != s.mB0 || s.mRampB1 != s.mB1 || s.mRampB2 != s.mB2;
}

template <class Sample>
void RunDirectForm2Ramped(uint64_t frames, Sample* samples, int32_t stride, Cascade::Stage& st, double* history) {
  // Without this, perFrame would be infinite and the steps infinite or NaN.
  if (frames == 0) {
    return;
  }
  const double perFrame = 1.0 / static_cast<double>(frames);
  // Steps are fixed for the whole call from the distance at its start: with frames = 4, ramp a1
  // 0.0 and target 1.0, the step is 0.25.
  const double stepA1 = (st.mA1 - st.mRampA1) * perFrame;
  const double stepA2 = (st.mA2 - st.mRampA2) * perFrame;
  const double stepB0 = (st.mB0 - st.mRampB0) * perFrame;
  const double stepB1 = (st.mB1 - st.mRampB1) * perFrame;
  const double stepB2 = (st.mB2 - st.mRampB2) * perFrame;
  const TwoLanes inputOffset = TwoLanes::Broadcast(kInputOffset);
  const TwoLanes stageOffset = TwoLanes::Broadcast(kStageOffset);
  TwoLanes w1 = TwoLanes::Load(history + kW1);
  TwoLanes w2 = TwoLanes::Load(history + kW2);
  const std::ptrdiff_t frameStep = 2 + stride;
  for (uint64_t k = 0; k < frames; ++k) {
    // Every coefficient keeps moving until all five have arrived, so a stage whose a1 happens to be
    // unchanged still reaches its other targets.
    if (RampDiffers(st)) {
      // The coefficients move before the frame is filtered, so in the example above frames 0 to 3
      // run with a1 = 0.25, 0.5, 0.75 and 1.0.
      st.mRampA1 += stepA1;
      st.mRampA2 += stepA2;
      st.mRampB0 += stepB0;
      st.mRampB1 += stepB1;
      st.mRampB2 += stepB2;
    }
    Sample* frame = samples + static_cast<std::ptrdiff_t>(k) * frameStep;
    const TwoLanes x = TwoLanes::Load(frame);
    const TwoLanes w =
        (TwoLanes::Broadcast(st.mRampA1) * w1 + TwoLanes::Broadcast(st.mRampA2) * w2) + (x + inputOffset) + stageOffset;
    // y needs the w1 and w2 from before this frame, so it is formed ahead of the shift below.
    const TwoLanes y = TwoLanes::Broadcast(st.mRampB0) * w + TwoLanes::Broadcast(st.mRampB1) * w1 +
                       TwoLanes::Broadcast(st.mRampB2) * w2;
    w2 = w1;
    w1 = w;
    y.Store(frame);
  }
  // Only the four w doubles are written; history fields 4 to 7 are left as they were.
  w1.Store(history + kW1);
  w2.Store(history + kW2);
}

}  // namespace

void ProcessStagePairDirectForm1(uint64_t frames, double* samples, const Cascade::Stage& stage, double* history,
                                 int32_t stride) {
  RunDirectForm1(frames, samples, stride, &stage, 1, history);
}

void ProcessStagePairDirectForm1(uint64_t frames, float* samples, const Cascade::Stage& stage, double* history,
                                 int32_t stride) {
  RunDirectForm1(frames, samples, stride, &stage, 1, history);
}

void ProcessStagePairDirectForm2Ramped(uint64_t frames, double* samples, Cascade::Stage& stage, double* history) {
  // Stride 0: frames are packed left, right, left, right.
  RunDirectForm2Ramped(frames, samples, 0, stage, history);
}

void ProcessStagePairDirectForm2Ramped(uint64_t frames, float* samples, Cascade::Stage& stage, double* history) {
  RunDirectForm2Ramped(frames, samples, 0, stage, history);
}

namespace detail {

void ProcessStagesPairDirectForm1(uint64_t frames, double* samples, int32_t stride, const Cascade::Stage* stages,
                                  int numStages, double* history) {
  RunDirectForm1(frames, samples, stride, stages, numStages, history);
}

void ProcessStagesPairDirectForm1(uint64_t frames, float* samples, int32_t stride, const Cascade::Stage* stages,
                                  int numStages, double* history) {
  RunDirectForm1(frames, samples, stride, stages, numStages, history);
}

void ProcessStagePairDirectForm2Ramped(uint64_t frames, double* samples, int32_t stride, Cascade::Stage& stage,
                                       double* history) {
  RunDirectForm2Ramped(frames, samples, stride, stage, history);
}

void ProcessStagePairDirectForm2Ramped(uint64_t frames, float* samples, int32_t stride, Cascade::Stage& stage,
                                       double* history) {
  RunDirectForm2Ramped(frames, samples, stride, stage, history);
}

}  // namespace detail
}  // namespace Dsp
