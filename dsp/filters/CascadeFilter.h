#pragma once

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
  // Frame by frame, channel by channel, stage by stage; the history stays in doubles throughout.
  template <class Sample, class StageStep>
  void RunGeneral(uint64_t frames, Sample* samples, int32_t stride, StageStep step);

  int32_t mNumChannels = 0;
  double* mState = nullptr;
};

}  // namespace Dsp
