#pragma once

#include <cstddef>
#include <cstdint>

#include "dsp/filters/Cascade.h"

namespace Dsp {

// The processing side of a filter: the channel count and each (channel, stage)'s history, which lives
// as long as the filter and survives redesigns. Buffers are interleaved: frame k holds one sample per
// channel and then `stride` values that are skipped, and are filtered in place.
//
// Two-channel filters take the vector path when CpuFeatureFlags::Shared().mHasSSE3 is set (see
// StagePairProcessing.h for its offsets); everything else takes the general path. Both paths keep one
// history arrangement, field by field with the channels side by side, so a filter may change paths
// between blocks.
class CascadeFilter : public virtual Cascade {
 public:
  int NumChannels() const { return mNumChannels; }

  // Direct Form I; the general path adds no offset.
  void ProcessDirectForm1(uint64_t frames, double* samples, int32_t stride = 0);
  void ProcessDirectForm1(uint64_t frames, float* samples, int32_t stride = 0);

  // Direct Form II. The general path runs on the target coefficients and adds 1e-25 to w; the vector
  // path runs on the ramped copy and moves it toward the targets within each block.
  void ProcessDirectForm2Ramped(uint64_t frames, double* samples, int32_t stride = 0);
  void ProcessDirectForm2Ramped(uint64_t frames, float* samples, int32_t stride = 0);

  void Reset();

  // The four doubles of history of one channel and stage, field by field.
  double HistoryAt(int channel, int stage, int field) const;

 protected:
  // `storage` holds channels x MaxStages() x 4 doubles, zeroed by its owner.
  void BindHistory(int32_t channels, double* storage);

 private:
  bool TakesVectorPath() const;
  double* StageHistory(int stage) const { return mState + stage * 4 * mNumChannels; }

  template <class Sample>
  void RunDirectForm1(uint64_t frames, Sample* samples, int32_t stride);
  template <class Sample>
  void RunDirectForm2Ramped(uint64_t frames, Sample* samples, int32_t stride);
  // The general path. Channels are independent and a stage's output, kept in a double, is exactly the
  // value the next stage would have read within the frame, so each stage runs over the whole block with
  // its history in registers, for two channels at a time so that their recursions overlap in the
  // processor.
  template <class Form>
  void RunGeneral(uint64_t frames, double* samples, int32_t stride);
  // Single-precision buffers go through a double scratch block, one channel at a time, so that the
  // stages still pass doubles and only the last stage's output is rounded.
  template <class Form>
  void RunGeneral(uint64_t frames, float* samples, int32_t stride);
  // Every stage over `Lanes` (1 or 2) adjacent channels starting with `channel`, whose sample of the
  // first frame is at `samples`.
  template <class Form, int Lanes>
  void RunStages(uint64_t frames, double* samples, std::ptrdiff_t frameStep, int channel);

  int32_t mNumChannels = 0;
  double* mState = nullptr;
};

}  // namespace Dsp
