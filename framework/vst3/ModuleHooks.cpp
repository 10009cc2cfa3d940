#include "framework/vst3/ModuleHooks.h"

#include "platform/vst3/ModuleEntry.h"

void* sModuleHandle = nullptr;

void* PluginModuleHandle() { return sModuleHandle ? sModuleHandle : Steinberg::moduleHandle(); }

bool InitModule() {
  sModuleHandle = Steinberg::moduleHandle();
  return true;
}

bool DeinitModule() { return true; }
