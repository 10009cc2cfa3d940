#include "framework/vst3/InstanceCreation.h"

#include "framework/vst3/PluginObjectHook.h"

std::recursive_mutex& CreationLock() {
  // A function-local static is built exactly once even when two hosts' threads arrive together.
  static std::recursive_mutex lock;
  return lock;
}

Steinberg::Vst::IAudioProcessor* CreatePluginInstance() {
  std::lock_guard<std::recursive_mutex> guard(CreationLock());
  return NewPluginObject();
}

Steinberg::FUnknown* InstantiatePlugin(void*) { return CreatePluginInstance(); }
