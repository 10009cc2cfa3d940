/*
 * Loads and unloads shared libraries with dlopen and dlclose; open first releases any library the
 * object already holds.
 */
#include "tools/vst3host/DynamicLibrary.h"

#include <dlfcn.h>

namespace vst3host {

bool DynamicLibrary::open(const std::string& path, std::string& error) {
  close();
  // RTLD_NOW makes unresolved symbols fail the load itself, not a later call.
  mHandle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!mHandle) {
    const char* reason = dlerror();
    error = reason ? reason : "cannot load " + path;
    return false;
  }
  return true;
}

void DynamicLibrary::close() {
  if (mHandle) dlclose(mHandle);
  mHandle = nullptr;
}

void* DynamicLibrary::symbol(const char* name) const { return mHandle ? dlsym(mHandle, name) : nullptr; }

}  // namespace vst3host
