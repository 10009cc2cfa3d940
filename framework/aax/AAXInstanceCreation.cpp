/*
 * Holds the creation procedures the host calls and the recursive lock that every plug-in object is
 * built under. A thread that already holds the lock can build another object without blocking.
 */
#include "framework/aax/AAXInstanceCreation.h"

#include <new>

#include "framework/aax/AAXEffectIdentity.h"
#include "framework/aax/AAX_CEffectGUI_Editor.h"
#include "framework/aax/IPlugAAX.h"

std::recursive_mutex& CreationLock() {
  // A function-local static is built exactly once even when two hosts' threads arrive together.
  static std::recursive_mutex lock;
  return lock;
}

IPlugAAX* CreatePluginInstance() {
  std::lock_guard<std::recursive_mutex> guard(CreationLock());
  return NewAAXPluginObject();
}

AAX_IEffectParameters* NewEffectParameters() {
  try {
    IPlugAAX* plug = CreatePluginInstance();
    // The cast yields the address of the plug-in's AAX_CIPlugParameters base, which is the object
    // the host works with.
    return plug ? static_cast<AAX_CIPlugParameters*>(plug) : nullptr;
  } catch (...) {
    return nullptr;
  }
}

AAX_IEffectGUI* NewEffectGUI() { return new (std::nothrow) AAX_CEffectGUI_Editor(); }
