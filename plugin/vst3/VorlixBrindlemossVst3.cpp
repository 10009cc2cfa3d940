/*
 * Builds the plug-in on the VST 3 adapter from the shared plug-in description, and gives the class
 * factory a hook that creates a new instance.
 */
#include "framework/vst3/PluginObjectHook.h"
#include "plugin/PluginDescription.h"
#include "plugin/VorlixBrindlemoss.h"

using namespace plugin_description;

namespace {

// The side-chain channel count the adapter receives; zero asks for none.
constexpr int kSidechainChannels = 0;

}  // namespace

VorlixBrindlemoss::VorlixBrindlemoss()
    : IPlugVST3(kParamCount, kChannelIo, kPresetCount, kPluginName, kProductName, kMakerName, kVersionWord, kPluginCode,
                kMakerCode, kLatency, kTakesMidi, kUsesChunks, kIsInstrument, kSidechainChannels) {
  BuildPlugin();
}

// The module's class factory builds the product through this hook.
Steinberg::Vst::IAudioProcessor* NewPluginObject() {
  return static_cast<Steinberg::Vst::IAudioProcessor*>(new VorlixBrindlemoss());
}
