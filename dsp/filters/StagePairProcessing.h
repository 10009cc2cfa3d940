#pragma once

#include <cstdint>

#include "dsp/filters/Cascade.h"

namespace Dsp {

// The two-channel vector path: both channels of each frame in one two-lane operation. A stage's
// history is eight doubles, field by field with the left channel before the right one:
// Direct Form I x1, x2, y1, y2; Direct Form II w1, w2 (the rest unused). Frames are 2 + stride
// values apart.
//
// Direct Form I adds 1e-25 to every stage output (kept in the history as well) and Direct Form II
// adds 1e-18 to the input and 1e-25 to w, so that silence never decays into denormal numbers.

void ProcessStagePairDirectForm1(uint64_t frames, double* samples, const Cascade::Stage& stage, double* history,
                                 int32_t stride);
void ProcessStagePairDirectForm1(uint64_t frames, float* samples, const Cascade::Stage& stage, double* history,
                                 int32_t stride);

// Runs on the stage's ramped coefficients and moves them toward its targets by 1/frames of the
// remaining distance per frame.
void ProcessStagePairDirectForm2Ramped(uint64_t frames, double* samples, Cascade::Stage& stage, double* history);
void ProcessStagePairDirectForm2Ramped(uint64_t frames, float* samples, Cascade::Stage& stage, double* history);

namespace detail {

// Every stage of a cascade, frame by frame, so that the stages' recursions overlap in the processor.
// Single-precision samples are rounded between stages as if each stage wrote the buffer.
void ProcessStagesPairDirectForm1(uint64_t frames, double* samples, int32_t stride, const Cascade::Stage* stages,
                                  int numStages, double* history);
void ProcessStagesPairDirectForm1(uint64_t frames, float* samples, int32_t stride, const Cascade::Stage* stages,
                                  int numStages, double* history);

void ProcessStagePairDirectForm2Ramped(uint64_t frames, double* samples, int32_t stride, Cascade::Stage& stage,
                                       double* history);
void ProcessStagePairDirectForm2Ramped(uint64_t frames, float* samples, int32_t stride, Cascade::Stage& stage,
                                       double* history);

}  // namespace detail
}  // namespace Dsp
