#include "framework/vst3/ModuleHooks.h"

#include "framework/IPlatform.h"
#include "platform/vst3/ModuleEntry.h"

namespace {

// Among the module's static initialisers, so before any host call: a Windows host may skip the entry call that
// runs InitModule, and the filter kit reads the record from the first block on.
struct ProcessorFeaturesAtLoad {
  ProcessorFeaturesAtLoad() { FillProcessorFeatureFlags(); }
} sProcessorFeaturesAtLoad;

}  // namespace

bool InitModule() {
  sModuleHandle = Steinberg::moduleHandle();
  return true;
}

bool DeinitModule() { return true; }
