// The creation procedures the module registers with the host, and the process-wide lock under which plug-in
// objects are built.
#pragma once

#include <mutex>

class AAX_IEffectParameters;
class AAX_IEffectGUI;
class IPlugAAX;

// The process-wide recursive lock under which instances are built; it exists from its first use until the
// module unloads.
std::recursive_mutex& CreationLock();

// Builds a new plug-in object under CreationLock. An exception from the plug-in's constructor passes on to the
// caller with the lock released.
IPlugAAX* CreatePluginInstance();

// [host] The effect-parameters object of a new instance, or null when building the plug-in failed. Nothing
// throws into the host.
AAX_IEffectParameters* NewEffectParameters();
// [host GUI] A new editor object, not yet connected to any instance; null when no memory is left.
AAX_IEffectGUI* NewEffectGUI();
