#include "framework/IPlatform.h"

void* sModuleHandle = nullptr;

void* PluginModuleHandle() { return sModuleHandle; }

// The macOS build keeps no processor-feature record: its filter processing always takes the general path.
void FillProcessorFeatureFlags() {}
