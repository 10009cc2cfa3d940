// IPlugBase: audio lanes, buffer binding in 64 and 32 bits, the bypass copy and the latency line.
#include <algorithm>
#include <cstdint>
#include <new>

#include "framework/IChannelCopy.h"
#include "framework/IDenormalFlushScope.h"
#include "framework/IPlugBase.h"
#include "framework/ISafeConvert.h"

namespace {

struct LaneSpan {
  std::size_t begin;
  std::size_t end;
};

// The lanes first .. first + count - 1, cut to the lanes that exist.
LaneSpan CutToLanes(std::size_t laneCount, int first, int count) {
  // The sum is formed in 64 bits, so first + count cannot overflow int. Example: 4 lanes, first
  // -1, count 3 gives lanes 0..1; first 2, count 5 gives lanes 2..3.
  const std::int64_t begin = std::max(first, 0);
  const std::int64_t end =
      std::min<std::int64_t>(static_cast<std::int64_t>(first) + count, static_cast<std::int64_t>(laneCount));
  // An empty or negative range, such as a negative count, becomes the empty span {0, 0}, so
  // callers' loops run zero times.
  return end > begin ? LaneSpan{static_cast<std::size_t>(begin), static_cast<std::size_t>(end)} : LaneSpan{0, 0};
}

// An empty scratch buffer, which is the case before SetMaxBlockFrames sizes it, leaves the slot
// null rather than pointing into an empty vector.
void AimAtSpare(IAudioLane& lane) { *lane.mHostSlot = lane.mSpare.empty() ? nullptr : lane.mSpare.data(); }

// An unconnected lane reads its own scratch buffer, zeroed so that no earlier audio replays.
void Disconnect(IAudioLane& lane) {
  lane.mLinked = false;
  std::fill(lane.mSpare.begin(), lane.mSpare.end(), 0.0);
  AimAtSpare(lane);
}

template <class Lane>
void MarkConnected(std::vector<Lane>& lanes, int first, int count, bool connected) {
  const LaneSpan span = CutToLanes(lanes.size(), first, count);
  for (std::size_t i = span.begin; i < span.end; ++i) {
    if (connected)
      lanes[i].mLinked = true;
    else
      Disconnect(lanes[i]);
  }
}

// The next host buffer for a connected lane; a missing array or buffer leaves the lane
// unconnected for this block instead of aiming it at nothing.
template <class Sample>
Sample* TakeHostBuffer(Sample**& next, IAudioLane& lane) {
  // The host array lists connected lanes only, so the cursor moves just for lanes that are marked
  // linked. Because it is a reference, the caller's cursor moves too. A null buffer clears
  // mLinked, and the lane stays unconnected until it is marked again.
  Sample* buffer = next ? *next++ : nullptr;
  if (!buffer) Disconnect(lane);
  return buffer;
}

template <class Lane>
void BindDouble(std::vector<Lane>& lanes, int first, int count, double** host) {
  const LaneSpan span = CutToLanes(lanes.size(), first, count);
  // The host array is taken by value, so each call starts at its first entry. Unlinked lanes keep
  // their slot on the zeroed scratch buffer.
  for (std::size_t i = span.begin; i < span.end; ++i)
    if (lanes[i].mLinked)
      if (double* buffer = TakeHostBuffer(host, lanes[i])) *lanes[i].mHostSlot = buffer;
}

template <class Lane>
void NameLane(std::vector<Lane>& lanes, int idx, const char* label) {
  if (idx >= 0 && static_cast<std::size_t>(idx) < lanes.size())
    lanes[static_cast<std::size_t>(idx)].mLaneName = label ? label : "";
}

}  // namespace

void IPlugBase::MarkInputsConnected(int first, int count, bool connected) {
  MarkConnected(mInputLanes, first, count, connected);
}

void IPlugBase::MarkOutputsConnected(int first, int count, bool connected) {
  MarkConnected(mOutputLanes, first, count, connected);
}

bool IPlugBase::InputConnected(int idx) const {
  return idx >= 0 && idx < NInChannels() && mInputLanes[static_cast<std::size_t>(idx)].mLinked;
}

bool IPlugBase::OutputConnected(int idx) const {
  return idx >= 0 && idx < NOutChannels() && mOutputLanes[static_cast<std::size_t>(idx)].mLinked;
}

void IPlugBase::BindInputs(int first, int count, double** host) { BindDouble(mInputLanes, first, count, host); }

void IPlugBase::BindOutputs(int first, int count, double** host) { BindDouble(mOutputLanes, first, count, host); }

bool IPlugBase::BindInputsFloat(int first, int count, float** host, int frames) {
  // The scratch buffers hold mMaxFrames samples, so a longer block would overrun copy_n.
  if (frames > mMaxFrames) return false;
  const LaneSpan span = CutToLanes(mInputLanes.size(), first, count);
  for (std::size_t i = span.begin; i < span.end; ++i) {
    IInputLane& lane = mInputLanes[i];
    if (!lane.mLinked) continue;
    AimAtSpare(lane);
    // With no frames, nothing is copied and no host buffer is taken from the array.
    if (frames < 1) continue;
    // A 32-bit input is widened into the lane's own 64-bit scratch buffer. Processing reads that
    // buffer, never the host's floats.
    if (const float* buffer = TakeHostBuffer(host, lane)) std::copy_n(buffer, frames, lane.mSpare.begin());
  }
  return true;
}

void IPlugBase::BindOutputsFloat(int first, int count, float** host) {
  const LaneSpan span = CutToLanes(mOutputLanes.size(), first, count);
  for (std::size_t i = span.begin; i < span.end; ++i) {
    IOutputLane& lane = mOutputLanes[i];
    if (!lane.mLinked) continue;
    AimAtSpare(lane);
    // Processing writes into the scratch buffer, and WriteBackFloat later copies it to this float
    // destination. A null host array leaves it null, and write-back skips the lane.
    lane.mFloatDest = host ? *host++ : nullptr;
  }
}

bool IPlugBase::RunProcessDouble(int frames) {
  const IDenormalFlushScope flushDenormals;  // also for callers other than the adapters
  AssertLockHeld();
  if (!FramesFit(frames)) return false;
  // The plug-in receives the pointer arrays as the binding steps set them for this block.
  ProcessBlockDouble(mInputPtrs.data(), mOutputPtrs.data(), frames);
  return true;
}

void IPlugBase::WriteBackFloat(int frames, bool adding) {
  for (IOutputLane& lane : mOutputLanes) {
    // Output is read from whatever the slot points at: the scratch buffer in float mode, or the
    // host's double buffer.
    const double* source = *lane.mHostSlot;
    if (!lane.mLinked || !lane.mFloatDest || !source) continue;
    for (int i = 0; i < frames; ++i) {
      const float sample = SaturateToFloat(source[i]);
      // The sum stays a float sum, so a finite result is what it always was.
      lane.mFloatDest[i] = adding ? SaturateToFloat(lane.mFloatDest[i] + sample) : sample;
    }
  }
}

bool IPlugBase::RunProcessFloat(int frames) {
  if (!RunProcessDouble(frames)) return false;
  WriteBackFloat(frames, false);
  return true;
}

bool IPlugBase::RunProcessFloatAdding(int frames) {
  if (!RunProcessDouble(frames)) return false;
  WriteBackFloat(frames, true);
  return true;
}

bool IPlugBase::CopyThrough(int frames) {
  const IDenormalFlushScope flushDenormals;
  AssertLockHeld();
  if (!FramesFit(frames)) return false;
  // When latency is reported and a delay line exists, the bypassed signal goes through the line
  // delayed by that latency. Otherwise inputs are copied straight to outputs.
  if (mLatencySamples != 0 && mLatencyLine)
    mLatencyLine->Process(mInputPtrs.data(), NInChannels(), mOutputPtrs.data(), NOutChannels(), frames);
  else
    CopyChannelsThrough(mInputPtrs.data(), NInChannels(), mOutputPtrs.data(), NOutChannels(), frames);
  return true;
}

bool IPlugBase::CopyThroughFloat(int frames) {
  if (!CopyThrough(frames)) return false;
  WriteBackFloat(frames, false);
  return true;
}

void IPlugBase::ClearScratchBuffers() {
  // Only the contents are zeroed. Slots and connection flags stay as they are.
  for (IInputLane& lane : mInputLanes) std::fill(lane.mSpare.begin(), lane.mSpare.end(), 0.0);
  for (IOutputLane& lane : mOutputLanes) std::fill(lane.mSpare.begin(), lane.mSpare.end(), 0.0);
}

bool IPlugBase::SetMaxBlockFrames(int frames) {
  if (frames < 0) return false;
  // An unchanged size returns at once, without zeroing the existing buffers.
  if (frames == mMaxFrames) return true;
  // All buffers are allocated before any is replaced, so a failure leaves every lane as it was.
  std::vector<std::vector<double>> fresh;
  try {
    // Example: 2 inputs, 2 outputs and 512 frames give four zeroed vectors of 512 samples. Inputs
    // take entries 0 and 1, outputs take entries 2 and 3.
    fresh.assign(mInputLanes.size() + mOutputLanes.size(), std::vector<double>(static_cast<std::size_t>(frames)));
  } catch (const std::bad_alloc&) {
    return false;
  }
  std::size_t next = 0;
  auto replace = [&fresh, &next](IAudioLane& lane) {
    // The old address is taken before the swap. The old buffer lives on in fresh until return, so
    // a slot still aimed at it can be detected. A linked lane aimed at a host buffer keeps that
    // slot.
    const double* old = lane.mSpare.empty() ? nullptr : lane.mSpare.data();
    lane.mSpare.swap(fresh[next++]);
    // A slot that pointed into the old buffer (or an unconnected lane) must not dangle.
    if (!lane.mLinked || *lane.mHostSlot == old) AimAtSpare(lane);
  };
  for (IInputLane& lane : mInputLanes) replace(lane);
  for (IOutputLane& lane : mOutputLanes) replace(lane);
  mMaxFrames = frames;
  return true;
}

void IPlugBase::SetLatencySamples(int samples) {
  if (samples < 0) return;
  mLatencySamples = samples;
  // The count is stored even without a delay line; CopyThrough then falls back to a plain copy.
  if (mLatencyLine) mLatencyLine->SetDelay(samples);
}

void IPlugBase::RestrictToStereo() {
  // With fewer than three lanes the count is zero or negative, so CutToLanes yields an empty span
  // and nothing changes.
  MarkInputsConnected(2, NInChannels() - 2, false);
  MarkOutputsConnected(2, NOutChannels() - 2, true);
}

void IPlugBase::NameInputChannel(int idx, const char* label) { NameLane(mInputLanes, idx, label); }

void IPlugBase::NameOutputChannel(int idx, const char* label) { NameLane(mOutputLanes, idx, label); }
