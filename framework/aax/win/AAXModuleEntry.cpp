// The Windows AAX module's library entry: it records the module handle, from which the editor takes its window
// class, images and folder. Runs on the loader's thread before any instance exists, for every reason.
#include <windows.h>

#include "framework/IPlatform.h"

BOOL WINAPI DllMain(HINSTANCE module, DWORD, LPVOID) {
  sModuleHandle = module;
  return TRUE;
}
