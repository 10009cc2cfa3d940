#pragma once

#include <atomic>
#include <mutex>
#include <thread>

// The instance mutex of a plug-in: recursive, so that ParamChanged and Reinitialize may take it
// again on a thread that holds it. It also knows which thread holds it, so that operations that
// must run under it (processing, the plug-in's value pushes) can check that in debug builds.
// Meets the standard Lockable requirements: use it with std::lock_guard.
class IInstanceLock {
 public:
  IInstanceLock() = default;
  IInstanceLock(const IInstanceLock&) = delete;
  IInstanceLock& operator=(const IInstanceLock&) = delete;

  void lock();
  bool try_lock();
  void unlock();

  // Whether the calling thread holds the lock. Any thread may ask: a thread never sees its own id
  // stored unless it stored it itself.
  bool HeldByThisThread() const { return mOwner.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

 private:
  void NoteTaken();

  std::recursive_mutex mMutex;
  std::atomic<std::thread::id> mOwner{};
  int mDepth = 0;  // only the owning thread touches it
};
