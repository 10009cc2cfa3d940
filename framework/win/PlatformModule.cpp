#include "framework/IPlatform.h"

#include <windows.h>

void* sModuleHandle = nullptr;

void* PluginModuleHandle() {
  if (sModuleHandle) return sModuleHandle;
  // The library that holds this code; a host may load the module without calling InitDll.
  HMODULE module = nullptr;
  if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCWSTR>(&sModuleHandle), &module))
    return nullptr;
  return module;
}
