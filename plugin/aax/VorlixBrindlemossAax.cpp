/*
 * Builds the plug-in on the AAX adapter from the shared plug-in description, then runs BuildPlugin
 * for the remaining set-up.
 */
#include "plugin/PluginDescription.h"
#include "plugin/VorlixBrindlemoss.h"

using namespace plugin_description;

VorlixBrindlemoss::VorlixBrindlemoss()
    : IPlugAAX(kParamCount, kChannelIo, kPresetCount, kPluginName, kProductName, kMakerName, kVersionWord, kPluginCode,
               kMakerCode, kLatency, kTakesMidi, kUsesChunks, kIsInstrument) {
  BuildPlugin();
}
