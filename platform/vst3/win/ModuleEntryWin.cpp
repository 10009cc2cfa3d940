// The entry points of a Windows module. InitDll and ExitDll are optional for hosts, so the module handle is
// recorded when the process attaches the library, before any host call.
#include "platform/vst3/ModuleEntry.h"

#include <windows.h>

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) Steinberg::recordModuleHandle(instance);
  return TRUE;
}

VST3_EXPORT bool InitDll() { return Steinberg::enterModule(Steinberg::moduleHandle()); }

VST3_EXPORT bool ExitDll() { return Steinberg::exitModule(); }

}  // extern "C"
