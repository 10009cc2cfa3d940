// The entry points a Linux host looks up right after dlopen and right before dlclose.
#include "platform/vst3/ModuleEntry.h"

extern "C" {

VST3_EXPORT bool ModuleEntry(void* sharedLibraryHandle) { return Steinberg::enterModule(sharedLibraryHandle); }

VST3_EXPORT bool ModuleExit() { return Steinberg::exitModule(); }

}  // extern "C"
