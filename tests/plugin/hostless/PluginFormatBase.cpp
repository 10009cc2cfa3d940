/*
 * Builds the hostless plug-in's base from the description constants and marks every input and
 * output channel as connected, as a host would before processing.
 */
#include "PluginFormatBase.h"

#include "plugin/PluginDescription.h"
#include "plugin/VorlixBrindlemoss.h"

using namespace plugin_description;

PluginFormatBase::PluginFormatBase()
    : IPlugBase(kParamCount, kChannelIo, kPresetCount, kPluginName, kProductName, kMakerName, kVersionWord, kPluginCode,
                kMakerCode, kLatency, kTakesMidi, kUsesChunks, kIsInstrument, kApiStandalone) {
  MarkInputsConnected(0, NInChannels(), true);
  MarkOutputsConnected(0, NOutChannels(), true);
}

VorlixBrindlemoss::VorlixBrindlemoss() { BuildPlugin(); }
