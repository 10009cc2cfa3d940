/*
 * Checks IPlugBase's locking rules with real threads. Editor and host edits wait for the instance
 * lock the audio thread holds during a block, and stored values may be read while another thread
 * writes them. IInstanceLock is re-entrant and knows its owner, and debug builds stop processing
 * or editor pushes made without the lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "tests/framework/FakePlug.h"

namespace {

// Runs the same check for both entry points through a member-function pointer.
TEST(IPlugThreads, EditorAndHostValuesWaitForTheBlockInProgress) {
  const struct {
    const char* entry;
    void (IPlugBase::*set)(int, double);
  } entries[] = {{"SetParameterFromGUI", &IPlugBase::SetParameterFromGUI},
                 {"SetParameterFromHost", &IPlugBase::SetParameterFromHost}};
  for (const auto& entry : entries) {
    SCOPED_TRACE(entry.entry);
    FakePlug plug(1);
    plug.GetParam(0)->DefineDouble("Gain", 0, -15, 15, 0.1);
    std::atomic<bool> editDone{false};
    std::thread other;
    {
      // The audio thread holds the instance mutex for the whole block.
      std::lock_guard<IInstanceLock> block(plug.Lock());
      other = std::thread([&] {
        (plug.*entry.set)(0, 1.0);
        editDone = true;
      });
      // 50 ms gives the other thread time to finish its edit if the lock failed to hold it back.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      // Nothing the edit changes may move before the block ends: not the value, not the host's notification.
      EXPECT_FALSE(editDone);
      EXPECT_EQ(plug.GetParam(0)->mPlainValue, 0.0);
      EXPECT_TRUE(plug.mInformed.empty());
      EXPECT_TRUE(plug.mChanges.empty());
    }
    other.join();
    EXPECT_TRUE(editDone);
    // Once the block ends, the waiting edit completes: 1.0 normalized gives 15.
    EXPECT_EQ(plug.GetParam(0)->mPlainValue, 15.0);
  }
}

TEST(IPlugThreads, ValuesMayBeReadWhileAnotherThreadWritesThem) {
  // Host parameter setters and editor read-outs take no lock; the stored value must stay whole.
  FakePlug plug(1);
  IParam* gain = plug.GetParam(0);
  gain->DefineDouble("Gain", 0, -15, 15, 0.1);
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    // 20000 alternating writes of -15 and 15 race the reads below; any value other than these or
    // the starting 0 would be a torn double.
    for (int i = 0; i < 20000; ++i) gain->SetFromNormalized((i % 2) ? 1.0 : 0.0);
    stop = true;
  });
  int torn = 0;
  char text[32];
  while (!stop) {
    const double v = gain->mPlainValue;
    if (v != 15.0 && v != -15.0 && v != 0.0) ++torn;
    gain->FormatValue(gain->mPlainValue, false, text, sizeof text, true);
    (void)gain->ToNormalized();
  }
  writer.join();
  EXPECT_EQ(torn, 0);
}

TEST(IPlugThreads, TheInstanceLockKnowsWhichThreadHoldsIt) {
  IInstanceLock lock;
  EXPECT_FALSE(lock.HeldByThisThread());
  {
    std::lock_guard<IInstanceLock> outer(lock);
    {
      // Re-locking from the owning thread succeeds, and the outer hold keeps the lock until its
      // own guard ends.
      std::lock_guard<IInstanceLock> inner(lock);
      EXPECT_TRUE(lock.HeldByThisThread());
    }
    EXPECT_TRUE(lock.HeldByThisThread());  // the outer hold is still there
    bool seenElsewhere = true;
    bool takenElsewhere = true;
    std::thread([&] {
      seenElsewhere = lock.HeldByThisThread();
      // Another thread neither counts as holder nor can take the lock while this one holds it.
      takenElsewhere = lock.try_lock();
    }).join();
    EXPECT_FALSE(seenElsewhere);
    EXPECT_FALSE(takenElsewhere);
  }
  EXPECT_FALSE(lock.HeldByThisThread());
}

TEST(IPlugThreads, ProcessingAndPluginPushesOutsideTheLockStopDebugBuilds) {
  struct Pushing : FakePlug {
    using FakePlug::FakePlug;
    void Push() { PushValueToEditorControl(0, 0.5); }
  } plug(1);
  // EXPECT_DEBUG_DEATH demands the stop only in debug builds; in release builds these calls simply
  // run.
  EXPECT_DEBUG_DEATH(plug.RunProcessDouble(0), "needs the instance mutex");
  EXPECT_DEBUG_DEATH(plug.CopyThrough(0), "needs the instance mutex");
  EXPECT_DEBUG_DEATH(plug.Push(), "needs the instance mutex");
  std::lock_guard<IInstanceLock> processing(plug.Lock());
  // Under the lock, the same processing and push calls go through.
  EXPECT_TRUE(plug.RunProcessDouble(0));
  plug.Push();
}

}  // namespace
