/*
 * Counts nested acquisitions so that the owner id is stored on the first and cleared only on the
 * last release, before the mutex is let go.
 */
#include "framework/IInstanceLock.h"

void IInstanceLock::lock() {
  mMutex.lock();
  NoteTaken();
}

bool IInstanceLock::try_lock() {
  if (!mMutex.try_lock()) return false;
  NoteTaken();
  return true;
}

void IInstanceLock::unlock() {
  if (--mDepth == 0) mOwner.store(std::thread::id(), std::memory_order_relaxed);
  mMutex.unlock();
}

void IInstanceLock::NoteTaken() {
  if (mDepth++ == 0) mOwner.store(std::this_thread::get_id(), std::memory_order_relaxed);
}
