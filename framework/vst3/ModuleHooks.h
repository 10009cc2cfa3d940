// What the module's entry points do for this product, and the module handle they record.
#pragma once

// Set by InitModule from what the platform recorded at load; the Windows editor takes its window class,
// images and folder from it.
extern void* sModuleHandle;

// sModuleHandle, or, when a host skipped the optional entry call, the handle recorded when the library was
// attached to the process.
void* PluginModuleHandle();

bool InitModule();
bool DeinitModule();
