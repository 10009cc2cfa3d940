// The one place where the module learns which plug-in object to build. The product (or a test) that the
// module is linked with defines it; the factory stays independent of the plug-in class.
#pragma once

#include "platform/vst3/IAudioProcessor.h"

// Builds one new plug-in object and returns its audio-processor interface, carrying the one reference that
// belongs to the caller. May throw; the factory turns that into a failure code for the host.
Steinberg::Vst::IAudioProcessor* NewPluginObject();
