// The audio side of a component: bus arrangements, processing set-up and the per-block process call.
#pragma once

#include "platform/vst3/IEventList.h"
#include "platform/vst3/IParameterChanges.h"
#include "platform/vst3/ProcessContext.h"

#include <cstddef>

namespace Steinberg {
namespace Vst {

enum ProcessModes : int32 { kRealtime = 0, kPrefetch = 1, kOffline = 2 };
enum SymbolicSampleSizes : int32 { kSample32 = 0, kSample64 = 1 };

constexpr uint32 kNoTail = 0;
// kInfiniteTail is the largest uint32 value, which keeps it apart from kNoTail and from ordinary
// tail lengths in samples.
constexpr uint32 kInfiniteTail = 0xFFFFFFFF;

// Sub-category texts for PClassInfo2::subCategories.
namespace PlugType {
constexpr const char8* kFx = "Fx";
}  // namespace PlugType

constexpr const char8* kVstAudioEffectClass = "Audio Module Class";

struct ProcessSetup {
  int32 processMode;
  int32 symbolicSampleSize;
  int32 maxSamplesPerBlock;
  SampleRate sampleRate;
};
// Three 4-byte fields fill 12 bytes, so 4 bytes of padding put sampleRate at 16 and make the
// struct 24 bytes. The asserts stop the build on any compiler that lays it out differently.
static_assert(sizeof(ProcessSetup) == 24 && offsetof(ProcessSetup, sampleRate) == 16, "ProcessSetup layout");

struct AudioBusBuffers {
  int32 numChannels;
  uint64 silenceFlags;
  union {
    Sample32** channelBuffers32;
    Sample64** channelBuffers64;
  };
};
// numChannels takes 4 bytes and is followed by padding, so the 64-bit silenceFlags starts at 8 and
// the union of channel-pointer arrays at 16.
static_assert(sizeof(AudioBusBuffers) == 24 && offsetof(AudioBusBuffers, silenceFlags) == 8 &&
                  offsetof(AudioBusBuffers, channelBuffers32) == 16,
              "AudioBusBuffers layout");

struct ProcessData {
  int32 processMode;
  int32 symbolicSampleSize;
  int32 numSamples;
  int32 numInputs;
  int32 numOutputs;
  AudioBusBuffers* inputs;
  AudioBusBuffers* outputs;
  IParameterChanges* inputParameterChanges;
  IParameterChanges* outputParameterChanges;
  IEventList* inputEvents;
  IEventList* outputEvents;
  ProcessContext* processContext;
};
// The five int32 fields take 20 bytes. With 8-byte pointers, inputs is padded to 24 and the seven
// pointers end at 24 + 56 = 80, with processContext at 72. With 4-byte pointers, inputs follows at
// 20, processContext sits at 44 and the struct ends at 48.
static_assert(sizeof(ProcessData) == (sizeof(void*) == 8 ? 80 : 48), "ProcessData layout");
static_assert(offsetof(ProcessData, inputs) == (sizeof(void*) == 8 ? 24 : 20) &&
                  offsetof(ProcessData, processContext) == (sizeof(void*) == 8 ? 72 : 44),
              "ProcessData layout");

class IAudioProcessor : public FUnknown {
 public:
  virtual tresult PLUGIN_API setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                                int32 numOuts) = 0;
  virtual tresult PLUGIN_API getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) = 0;
  virtual tresult PLUGIN_API canProcessSampleSize(int32 symbolicSampleSize) = 0;
  virtual uint32 PLUGIN_API getLatencySamples() = 0;
  virtual tresult PLUGIN_API setupProcessing(ProcessSetup& setup) = 0;
  virtual tresult PLUGIN_API setProcessing(TBool state) = 0;
  virtual tresult PLUGIN_API process(ProcessData& data) = 0;
  virtual uint32 PLUGIN_API getTailSamples() = 0;

  static constexpr Uid iid = makeUid(0x42043F99, 0xB7DA453C, 0xA569E79D, 0x9AAEC33D);
};

class IAudioPresentationLatency : public FUnknown {
 public:
  virtual tresult PLUGIN_API setAudioPresentationLatencySamples(BusDirection dir, int32 busIndex,
                                                                uint32 latencyInSamples) = 0;

  static constexpr Uid iid = makeUid(0x309ECE78, 0xEB7D4FAE, 0x8B2225D9, 0x09FD08B6);
};

class IProcessContextRequirements : public FUnknown {
 public:
  virtual uint32 PLUGIN_API getProcessContextRequirements() = 0;

  static constexpr Uid iid = makeUid(0x2A654303, 0xEF764E3D, 0x95B5FE83, 0x730EF6D0);
};

}  // namespace Vst
}  // namespace Steinberg
