// Instances built through the module's factory: reference counts back to zero, unknown identifiers,
// constructors that throw, and creation from many threads at once.
#include "framework/vst3/InstanceCreation.h"
#include "framework/vst3/PluginFactoryEntry.h"
#include "platform/vst3/IComponent.h"
#include "platform/vst3/IEditController.h"
#include "tests/framework/vst3/MinimalPluginObject.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Takes the factory and clears the overlap counter before each test. After each test it turns off
// the throw switch and checks that no MinimalPluginObject is left alive.
class InstanceCreationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    factory = IPtr<IPluginFactory>::adopt(GetPluginFactory());
    ASSERT_TRUE(factory);
    MinimalPluginObject::sOverlappingConstructions = 0;
  }
  void TearDown() override {
    MinimalPluginObject::sThrowOnConstruction = false;
    EXPECT_EQ(MinimalPluginObject::sLiveObjects, 0);
  }

  tresult create(const Uid& cid, const Uid& iid, void** obj) {
    return factory->createInstance(asFIDString(cid), asFIDString(iid), obj);
  }

  IPtr<IPluginFactory> factory;
};

TEST_F(InstanceCreationTest, ReferencesReturnToZeroAndTheObjectGoes) {
  void* obj = nullptr;
  ASSERT_EQ(create(kPluginClassId, IComponent::iid, &obj), kResultOk);
  auto* component = static_cast<IComponent*>(obj);
  EXPECT_EQ(MinimalPluginObject::sLiveObjects, 1);
  IPtr<IEditController> controller = queryInterfaceOf<IEditController>(component);
  IPtr<IAudioProcessor> processor = queryInterfaceOf<IAudioProcessor>(component);
  ASSERT_TRUE(controller && processor);
  // One reference from creation plus one for each queried interface makes 3, so addRef returns 4.
  EXPECT_EQ(component->addRef(), 4u);
  EXPECT_EQ(component->release(), 3u);
  controller.reset();
  processor.reset();
  // With both interface pointers reset, this release drops the last reference and destroys the
  // object, which TearDown confirms.
  EXPECT_EQ(component->release(), 0u);
}

TEST_F(InstanceCreationTest, UnknownIdentifiersCreateNothing) {
  // obj starts non-null so the test can see that a failed creation writes null to it.
  void* obj = this;
  EXPECT_EQ(create(makeUid(kClassIdWord1, kClassIdWord2, kMakerCode, 0), IComponent::iid, &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  obj = this;
  // A known class asked for an interface it does not offer also gives kNoInterface.
  EXPECT_EQ(create(kPluginClassId, IPluginFactory::iid, &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
}

TEST_F(InstanceCreationTest, ThrowingConstructorGivesAFailureCodeAndFreesTheLock) {
  MinimalPluginObject::sThrowOnConstruction = true;
  void* obj = this;
  EXPECT_EQ(create(kPluginClassId, IComponent::iid, &obj), kInternalError);
  EXPECT_EQ(obj, nullptr);
  bool lockFree = false;
  // The lock is tried from another thread, because a recursive mutex always admits the thread that
  // holds it. Success shows the failed creation released the lock.
  std::thread other([&lockFree] {
    lockFree = CreationLock().try_lock();
    if (lockFree) CreationLock().unlock();
  });
  other.join();
  EXPECT_TRUE(lockFree);
}

TEST_F(InstanceCreationTest, TheThreadHoldingTheLockMayCreateAgain) {
  // CreationLock is recursive, so creating while this thread holds it must not deadlock.
  std::lock_guard<std::recursive_mutex> held(CreationLock());
  IAudioProcessor* processor = CreatePluginInstance();
  ASSERT_NE(processor, nullptr);
  // The object comes back holding a single reference.
  EXPECT_EQ(processor->release(), 0u);
}

TEST_F(InstanceCreationTest, ConcurrentCreationsConstructOneAfterTheOther) {
  constexpr int kThreads = 6;
  constexpr int kPerThread = 5;
  std::vector<std::thread> threads;
  std::vector<int> failures(kThreads, 0);
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &failures] {
      // Each thread takes the module's factory for itself, as separate hosts would.
      IPtr<IPluginFactory> own = IPtr<IPluginFactory>::adopt(GetPluginFactory());
      for (int i = 0; i < kPerThread; ++i) {
        void* obj = nullptr;
        if (!own || own->createInstance(asFIDString(kPluginClassId), asFIDString(IComponent::iid), &obj) != kResultOk) {
          ++failures[static_cast<size_t>(t)];
          continue;
        }
        static_cast<IComponent*>(obj)->release();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(failures, std::vector<int>(kThreads, 0));
  // No construction may overlap another across the 30 creations, 6 threads of 5 each.
  EXPECT_EQ(MinimalPluginObject::sOverlappingConstructions, 0);
}

}  // namespace
