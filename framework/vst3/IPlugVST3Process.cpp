// IPlugVST3: processing set-up, the per-block process call and the parameter changes and MIDI that travel
// with a block.
#include "framework/vst3/IPlugVST3.h"

#include "framework/IDenormalFlushScope.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

constexpr double kLowestSampleRate = 1.0;
constexpr double kHighestSampleRate = 1e7;
constexpr int32 kLargestBlock = 1 << 20;

bool KnownSampleSize(int32 symbolicSampleSize) {
  return symbolicSampleSize == kSample32 || symbolicSampleSize == kSample64;
}

// Rejects rates that are NaN, infinite or outside 1 Hz to 1e7 Hz, blocks outside 1 to 1048576
// frames, and unknown sample sizes.
bool SetupIsUsable(const ProcessSetup& setup) {
  return std::isfinite(setup.sampleRate) && setup.sampleRate >= kLowestSampleRate &&
         setup.sampleRate <= kHighestSampleRate && setup.maxSamplesPerBlock >= 1 &&
         setup.maxSamplesPerBlock <= kLargestBlock && KnownSampleSize(setup.symbolicSampleSize);
}

}  // namespace

tresult PLUGIN_API IPlugVST3::setActive(TBool state) {
  ActivationChanged(state != 0);
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::canProcessSampleSize(int32 symbolicSampleSize) {
  return KnownSampleSize(symbolicSampleSize) ? kResultTrue : kResultFalse;
}

uint32 PLUGIN_API IPlugVST3::getLatencySamples() { return static_cast<uint32>(LatencySamples()); }

uint32 PLUGIN_API IPlugVST3::getTailSamples() { return static_cast<uint32>(mTailSamples); }

bool IPlugVST3::RenderingNonRealtime() { return getProcessSetup().processMode == kOffline; }

tresult PLUGIN_API IPlugVST3::setupProcessing(ProcessSetup& setup) {
  // The setup is checked before the lock is taken. A refused setup leaves the previous one in
  // force.
  if (!SetupIsUsable(setup)) return kResultFalse;
  std::lock_guard<IInstanceLock> lock(mLock);
  // Lane buffers are sized first. On failure, the rate, processSetup and mProcessingSetUp keep
  // their old values.
  if (!SetMaxBlockFrames(setup.maxSamplesPerBlock)) return kOutOfMemory;
  StoreSampleRate(setup.sampleRate);
  Reinitialize();
  processSetup = setup;
  mProcessingSetUp = true;
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::process(ProcessData& data) {
  const IDenormalFlushScope flushDenormals;
  std::lock_guard<IInstanceLock> lock(mLock);
  // A block without a context keeps the previous block's transport values.
  if (data.processContext) mLastContext = *data.processContext;
  // Parameter changes and MIDI are taken before the size and setup checks, so they still apply in
  // an empty or unprocessed block.
  ApplyParameterChanges(data.inputParameterChanges);
  ReceiveMidiEvents(data.inputEvents);

  if (!KnownSampleSize(data.symbolicSampleSize) || data.numSamples <= 0) return kResultOk;
  if (!mProcessingSetUp) {
    SilenceOutputs(data);
    return kResultOk;
  }
  // Hosts may send more than the maximum they announced; the lanes hold only that many frames.
  for (int done = 0; done < data.numSamples;) {
    const int frames = std::min(MaxBlockFrames(), data.numSamples - done);
    ProcessSlice(data, done, frames);
    done += frames;
  }
  return kResultOk;
}

void IPlugVST3::ApplyParameterChanges(IParameterChanges* changes) {
  const int32 queues = changes ? changes->getParameterCount() : 0;
  for (int32 q = 0; q < queues; ++q) {
    IParamValueQueue* queue = changes->getParameterData(q);
    if (!queue) continue;
    // Only the last point counts, and it takes effect for the whole block.
    int32 offset = 0;
    ParamValue value = 0;
    const int32 points = queue->getPointCount();
    // The point's offset is dropped. With points at frames 0 and 100, the value at frame 100
    // applies from frame 0.
    if (points < 1 || queue->getPoint(points - 1, offset, value) != kResultOk) continue;
    ApplyParameterValue(queue->getParameterId(), value);
  }
}

void IPlugVST3::ApplyParameterValue(ParamID id, double normalized) {
  // Values LimitNormalized rejects are ignored. The value it returns, not the raw one, is applied.
  const std::optional<double> limited = IParam::LimitNormalized(normalized);
  if (!limited) return;
  const double value = *limited;
  if (id == kBypassParamId) {
    mBypassOn = value > 0.5;
  } else if (id == kPresetParamId) {
    // The preset index is the normalized value scaled and truncated: with 4 presets, 0.6 gives 2.4
    // and so preset 2.
    ApplyPreset(static_cast<int>(NPresets() * value));
  } else if (id < static_cast<ParamID>(NParams())) {
    SetParameterFromHost(static_cast<int>(id), value);
  } else if (mTakesMidi && id < static_cast<ParamID>(NParams()) + 128) {
    IMidiEvent event;
    event.SetController(static_cast<int>(id) - NParams(), value, 0);
    ReceiveMidiMessage(&event);
  }
}

void IPlugVST3::ReceiveMidiEvents(IEventList* events) {
  // Without MIDI input, events are not even counted.
  const int32 count = mTakesMidi && events ? events->getEventCount() : 0;
  for (int32 i = 0; i < count; ++i) {
    Event event{};
    if (events->getEvent(i, event) != kResultOk) continue;
    IMidiEvent message;
    if (event.type == Event::kNoteOnEvent) {
      const float v = event.noteOn.velocity;
      // Velocity 0 to 1 is clamped and scaled, then truncated: 0.5 gives 63. Zero or negative
      // velocity gives 0.
      const int velocity = v > 0 ? static_cast<int>(std::min(v, 1.0f) * 127) : 0;
      message.SetNoteOn(event.noteOn.pitch, velocity, event.sampleOffset, event.noteOn.channel);
    } else if (event.type == Event::kNoteOffEvent) {
      message.SetNoteOff(event.noteOff.pitch, event.sampleOffset, event.noteOff.channel);
    } else {
      // Event types other than note on and note off are dropped.
      continue;
    }
    ReceiveMidiMessage(&message);
  }
}

void IPlugVST3::ProcessSlice(const ProcessData& data, int first, int frames) {
  // Lanes are rebound for every slice at its frame offset. While bypassed, inputs are copied
  // through instead of processed.
  ConnectInputs(data, first, frames);
  ConnectOutputs(data, first);
  const bool doubles = data.symbolicSampleSize == kSample64;
  if (mBypassOn)
    doubles ? CopyThrough(frames) : CopyThroughFloat(frames);
  else
    doubles ? RunProcessDouble(frames) : RunProcessFloat(frames);
}
