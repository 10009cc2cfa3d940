/*
 * Records the platform's module handle on load. Unloading needs no work, and both hooks return
 * true.
 */
#include "framework/vst3/ModuleHooks.h"

#include "framework/IPlatform.h"
#include "platform/vst3/ModuleEntry.h"

bool InitModule() {
  sModuleHandle = Steinberg::moduleHandle();
  return true;
}

bool DeinitModule() { return true; }
