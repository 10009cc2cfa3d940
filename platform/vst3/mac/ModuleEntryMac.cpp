// The entry points a macOS host calls after loading the bundle's executable and before unloading it.
#include "platform/vst3/ModuleEntry.h"

extern "C" {

// The parameter is the bundle's CFBundleRef.
VST3_EXPORT bool bundleEntry(void* bundle) { return Steinberg::enterModule(bundle); }

VST3_EXPORT bool bundleExit() { return Steinberg::exitModule(); }

}  // extern "C"
