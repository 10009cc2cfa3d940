// A small single-component effect that stands in for the product's plug-in class in the module tests: a
// stereo (or mono) gain with a bypass switch, 32- and 64-bit processing and a controller state.
#pragma once

#include "platform/vst3/SingleComponentEffect.h"

#include <atomic>

class MinimalPluginObject : public Steinberg::Vst::SingleComponentEffect {
 public:
  static constexpr Steinberg::Vst::ParamID kGainId = 0;
  static constexpr Steinberg::Vst::ParamID kBypassId = 1;

  MinimalPluginObject();
  ~MinimalPluginObject() override;

  Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
  Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns,
                                                   Steinberg::Vst::SpeakerArrangement* outputs,
                                                   Steinberg::int32 numOuts) override;
  Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
  Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;
  // The gain's normalized value (8 bytes) and the bypass flag (int32).
  Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* state) override;
  Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* state) override;

  // How many objects exist, how often two constructors ran at the same time, and whether the next
  // constructions throw.
  static std::atomic<int> sLiveObjects;
  static std::atomic<int> sOverlappingConstructions;
  static std::atomic<bool> sThrowOnConstruction;

 private:
  void applyParameterChanges(Steinberg::Vst::IParameterChanges* changes);
  template <class Sample>
  void processChannels(Steinberg::Vst::AudioBusBuffers& input, Steinberg::Vst::AudioBusBuffers& output,
                       Steinberg::int32 numSamples);
};
