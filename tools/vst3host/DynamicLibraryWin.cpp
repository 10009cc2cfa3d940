/*
 * Loads and unloads libraries with LoadLibraryA and FreeLibrary; open releases any held library
 * first, and a failed load reports the numeric GetLastError code.
 */
#include "tools/vst3host/DynamicLibrary.h"

#include <windows.h>

namespace vst3host {

bool DynamicLibrary::open(const std::string& path, std::string& error) {
  close();
  mHandle = LoadLibraryA(path.c_str());
  if (!mHandle) {
    error = "cannot load " + path + " (error " + std::to_string(GetLastError()) + ")";
    return false;
  }
  return true;
}

void DynamicLibrary::close() {
  if (mHandle) FreeLibrary(static_cast<HMODULE>(mHandle));
  mHandle = nullptr;
}

void* DynamicLibrary::symbol(const char* name) const {
  // GetProcAddress yields a function pointer type, cast to the untyped pointer the header returns.
  return mHandle ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(mHandle), name)) : nullptr;
}

}  // namespace vst3host
