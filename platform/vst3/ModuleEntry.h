// The module's entry and exit points and the hooks they call.
//
// Each platform has its own pair of exported entry points (Linux ModuleEntry/ModuleExit, Windows
// InitDll/ExitDll, macOS bundleEntry/bundleExit); the file for the platform is compiled into the module.
// All of them end in enterModule/exitModule, which call the product's InitModule/DeinitModule.
#pragma once

#if defined(_WIN32)
#define VST3_EXPORT __declspec(dllexport)
#else
#define VST3_EXPORT __attribute__((visibility("default")))
#endif

// Defined by the product the module is built from; each answers true on success.
bool InitModule();
bool DeinitModule();

namespace Steinberg {

// Hosts may enter a module several times; InitModule runs on the first entry only and DeinitModule on the
// matching last exit. An exit without an entry answers false. A hook that throws counts as a failure.
bool enterModule(void* moduleHandle);
bool exitModule();

// What the platform recorded when the module was loaded (the library handle on Linux and Windows, the
// bundle reference on macOS); null before that.
void* moduleHandle();
void recordModuleHandle(void* handle);

}  // namespace Steinberg
