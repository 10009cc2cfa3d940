#include "framework/IPlatform.h"

void* sModuleHandle = nullptr;

void* PluginModuleHandle() { return sModuleHandle; }

// Until the processor is asked, the filter kit takes its general path.
void FillProcessorFeatureFlags() {}
