// A library around one module's entry objects (the AAX module's DllMain, or the VST 3 module's DllMain, InitDll
// and ExitDll), exporting the handle they recorded. The module's own look-up finds its handle even when nothing
// was recorded, so only this record shows whether the entry did its part.
#include "framework/IPlatform.h"

extern "C" __declspec(dllexport) void* RecordedModuleHandle() { return sModuleHandle; }
