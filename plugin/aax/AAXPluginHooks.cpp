// What the AAX module learns about the product it carries: its effect identity and how to build it.
#include "framework/aax/AAXEffectIdentity.h"
#include "plugin/PluginDescription.h"
#include "plugin/VorlixBrindlemoss.h"

using namespace plugin_description;

const IAAXEffectIdentity& AAXEffectIdentity() {
  static const IAAXEffectIdentity identity{kChannelIo,
                                           "VorlixBrindlemoss\n",
                                           "Vorlix\n",
                                           "com.Vorlix.aax.VorlixBrindlemoss",
                                           "VorlixBrindlemoss Midi",
                                           kMakerCode,
                                           kPluginCode,
                                           static_cast<unsigned>(kVersionWord),
                                           kTakesMidi};
  return identity;
}

// The module's creation procedure builds the product through this hook.
IPlugAAX* NewAAXPluginObject() { return new VorlixBrindlemoss(); }
