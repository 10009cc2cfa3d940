// Creation of plug-in instances for the class factory, one at a time across the whole process.
#pragma once

#include "platform/vst3/IAudioProcessor.h"

#include <mutex>

// The process-wide recursive lock under which instances are built; it exists from its first use until the
// module unloads.
std::recursive_mutex& CreationLock();

// Builds a new plug-in object under CreationLock. An exception from the plug-in's constructor passes on to
// the caller with the lock released.
Steinberg::Vst::IAudioProcessor* CreatePluginInstance();

// The creation function registered with the class; the context is not used. Returns the new instance's
// audio-processor interface.
Steinberg::FUnknown* InstantiatePlugin(void* context);
