/*
 * Counts module entries under one mutex so that InitModule runs on the first successful entry and
 * DeinitModule when the count falls back to zero; the handle is atomic so it can be read without
 * the lock.
 */
#include "platform/vst3/ModuleEntry.h"

#include <atomic>
#include <mutex>

namespace Steinberg {

namespace {

std::mutex& entryLock() {
  static std::mutex lock;
  return lock;
}

int sEntryCount = 0;
std::atomic<void*> sModuleHandle{nullptr};

template <class Hook>
bool runHook(Hook hook) {
  try {
    return hook();
  } catch (...) {
    return false;
  }
}

}  // namespace

bool enterModule(void* handle) {
  std::lock_guard<std::mutex> guard(entryLock());
  if (sEntryCount > 0) {
    ++sEntryCount;
    return true;
  }
  if (handle) recordModuleHandle(handle);
  if (!runHook(InitModule)) return false;
  sEntryCount = 1;
  return true;
}

bool exitModule() {
  std::lock_guard<std::mutex> guard(entryLock());
  if (sEntryCount == 0) return false;
  // The count is already zero when DeinitModule runs, so a failed deinit still leaves the module
  // exited and the next entry runs InitModule again.
  if (--sEntryCount > 0) return true;
  return runHook(DeinitModule);
}

void* moduleHandle() { return sModuleHandle.load(); }

void recordModuleHandle(void* handle) { sModuleHandle.store(handle); }

}  // namespace Steinberg
