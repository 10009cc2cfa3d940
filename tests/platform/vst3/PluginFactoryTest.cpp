// The class factory: descriptions handed out, instance creation and its failures, and the module-wide
// factory that replaces itself once released.
#include "platform/vst3/CPluginFactory.h"
#include "platform/vst3/FObject.h"
#include "platform/vst3/IComponent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using namespace Steinberg;

// The two ids differ only in their last word, so a lookup has to compare all 16 bytes to tell them
// apart.
constexpr Uid kClassId = makeUid(0x11111111, 0x22222222, 0x33333333, 0x44444444);
constexpr Uid kOtherId = makeUid(0x11111111, 0x22222222, 0x33333333, 0x44444445);

PFactoryInfo factoryInfo() {
  PFactoryInfo info{};
  std::strcpy(info.vendor, "Maker");
  info.flags = PFactoryInfo::kUnicode;
  return info;
}

PClassInfo2 classInfo() {
  PClassInfo2 info{};
  std::memcpy(info.cid, kClassId.bytes, sizeof info.cid);
  info.cardinality = PClassInfo::kManyInstances;
  std::strcpy(info.category, "Audio Module Class");
  // A name that fills its field without a terminator.
  std::memset(info.name, 'n', sizeof info.name);
  info.classFlags = 2;
  std::strcpy(info.subCategories, "Fx");
  // The literal is split because a hex escape takes every hex digit that follows it; written as
  // "\xE91.0", the digit 1 would become part of the escape.
  std::strcpy(info.version,
              "\xE9"
              "1.0");
  std::strcpy(info.sdkVersion, "VST 3.5.2");
  return info;
}

// Counts CountedObject instances that are still alive. TearDown requires it to be back at 0, which
// catches an instance the factory created but never released.
int sLiveObjects = 0;

class CountedObject : public FObject {
 public:
  CountedObject() { ++sLiveObjects; }
  ~CountedObject() override { --sLiveObjects; }
};

FUnknown* createCounted(void*) { return new CountedObject(); }
FUnknown* createNothing(void*) { return nullptr; }
// A non-null context throws bad_alloc and a null context throws runtime_error, so one function can
// test both ways the factory maps exceptions.
FUnknown* createThrowing(void* context) {
  if (context) throw std::bad_alloc();
  throw std::runtime_error("refused");
}

class PluginFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override { factory = new CPluginFactory(factoryInfo()); }
  // A release result of 0 shows the factory holds no references beyond the one SetUp created.
  void TearDown() override {
    EXPECT_EQ(factory->release(), 0u);
    EXPECT_EQ(sLiveObjects, 0);
  }

  tresult create(const Uid& cid, const Uid& iid, void** obj) {
    return factory->createInstance(asFIDString(cid), asFIDString(iid), obj);
  }

  CPluginFactory* factory = nullptr;
};

TEST_F(PluginFactoryTest, HandsOutTheDescriptionsItWasGiven) {
  ASSERT_TRUE(factory->registerClass(classInfo(), &createCounted));
  // Registering without a creation function is refused.
  EXPECT_FALSE(factory->registerClass(classInfo(), nullptr));
  EXPECT_EQ(factory->countClasses(), 1);
  PFactoryInfo info{};
  ASSERT_EQ(factory->getFactoryInfo(&info), kResultOk);
  const PFactoryInfo expected = factoryInfo();
  EXPECT_EQ(std::memcmp(&info, &expected, sizeof info), 0);
  PClassInfo2 info2{};
  ASSERT_EQ(factory->getClassInfo2(0, &info2), kResultOk);
  const PClassInfo2 expected2 = classInfo();
  EXPECT_EQ(std::memcmp(&info2, &expected2, sizeof info2), 0);
  PClassInfo basic{};
  ASSERT_EQ(factory->getClassInfo(0, &basic), kResultOk);
  EXPECT_EQ(std::memcmp(basic.cid, kClassId.bytes, 16), 0);
  EXPECT_STREQ(basic.category, "Audio Module Class");
  EXPECT_EQ(factory->getClassInfo(1, &basic), kInvalidArgument);
  EXPECT_EQ(factory->getClassInfo2(-1, &info2), kInvalidArgument);
  EXPECT_EQ(factory->getFactoryInfo(nullptr), kInvalidArgument);
  EXPECT_TRUE(factory->isClassRegistered(kClassId));
  EXPECT_FALSE(factory->isClassRegistered(kOtherId));
}

// The name field is filled with no terminator, and the wide copy must still stop at 63 characters.
// The leading byte 0xE9 of the version widens to U+00E9.
TEST_F(PluginFactoryTest, UnicodeDescriptionWidensTextsAndStopsAtTheField) {
  ASSERT_TRUE(factory->registerClass(classInfo(), &createCounted));
  PClassInfoW info{};
  ASSERT_EQ(factory->getClassInfoUnicode(0, &info), kResultOk);
  EXPECT_EQ(std::u16string(info.name), std::u16string(63, u'n'));
  EXPECT_EQ(std::u16string(info.version), u"\u00E91.0");
  EXPECT_EQ(std::u16string(info.sdkVersion), u"VST 3.5.2");
  EXPECT_STREQ(info.subCategories, "Fx");
  EXPECT_EQ(info.classFlags, 2u);
}

TEST_F(PluginFactoryTest, CreatesInstancesAndHandsOverTheRequestedInterface) {
  ASSERT_TRUE(factory->registerClass(classInfo(), &createCounted));
  void* obj = nullptr;
  ASSERT_EQ(create(kClassId, FUnknown::iid, &obj), kResultOk);
  ASSERT_NE(obj, nullptr);
  EXPECT_EQ(sLiveObjects, 1);
  EXPECT_EQ(static_cast<FUnknown*>(obj)->release(), 0u);
}

// obj is preset to a non-null pointer each time, so the checks show that every failure writes
// nullptr. An unknown class gives kNoInterface, a class without IComponent gives kNoInterface
// after its instance is freed, and a null result from the creation function gives kOutOfMemory.
TEST_F(PluginFactoryTest, FailuresNullTheAnswerAndLeaveNothingAlive) {
  ASSERT_TRUE(factory->registerClass(classInfo(), &createCounted));
  PClassInfo2 nothing = classInfo();
  std::memcpy(nothing.cid, kOtherId.bytes, 16);
  ASSERT_TRUE(factory->registerClass(nothing, &createNothing));
  void* obj = factory;
  EXPECT_EQ(create(makeUid(1, 2, 3, 4), FUnknown::iid, &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  obj = factory;
  EXPECT_EQ(create(kClassId, Vst::IComponent::iid, &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  obj = factory;
  EXPECT_EQ(create(kOtherId, FUnknown::iid, &obj), kOutOfMemory);
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(factory->createInstance(nullptr, asFIDString(FUnknown::iid), &obj), kInvalidArgument);
  EXPECT_EQ(factory->createInstance(asFIDString(kClassId), asFIDString(FUnknown::iid), nullptr), kInvalidArgument);
}

TEST_F(PluginFactoryTest, ExceptionsFromTheCreationFunctionStayInside) {
  // Static, so its address stays valid for as long as the registration keeps it.
  static int contextFlag = 1;
  PClassInfo2 throwing = classInfo();
  // Registered under kClassId with no context, so this creation throws runtime_error, which is
  // expected to become kInternalError. The copy registered next under kOtherId passes a context,
  // so it throws bad_alloc, which is expected to become kOutOfMemory.
  ASSERT_TRUE(factory->registerClass(throwing, &createThrowing, nullptr));
  std::memcpy(throwing.cid, kOtherId.bytes, 16);
  ASSERT_TRUE(factory->registerClass(throwing, &createThrowing, &contextFlag));
  void* obj = factory;
  EXPECT_EQ(create(kClassId, FUnknown::iid, &obj), kInternalError);
  EXPECT_EQ(obj, nullptr);
  obj = factory;
  EXPECT_EQ(create(kOtherId, FUnknown::iid, &obj), kOutOfMemory);
  EXPECT_EQ(obj, nullptr);
}

TEST_F(PluginFactoryTest, AnswersEveryFactoryInterfaceAndKeepsTheHostContext) {
  for (const Uid* id : {&FUnknown::iid, &IPluginFactory::iid, &IPluginFactory2::iid, &IPluginFactory3::iid}) {
    void* obj = nullptr;
    ASSERT_EQ(factory->queryInterface(id->bytes, &obj), kResultOk);
    EXPECT_EQ(obj, static_cast<IPluginFactory3*>(factory));
    // Each successful queryInterface added a reference, and it is given back here so TearDown can
    // still see a count of 0.
    factory->release();
  }
  void* obj = factory;
  EXPECT_EQ(factory->queryInterface(Vst::IComponent::iid.bytes, &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  auto* context = new CountedObject();
  // Setting a host context keeps a reference to it, which raises the count to 2. Clearing the
  // context gives that reference back, so the final release destroys the object.
  EXPECT_EQ(factory->setHostContext(context), kResultOk);
  EXPECT_EQ(context->getRefCount(), 2u);
  EXPECT_EQ(factory->setHostContext(nullptr), kResultOk);
  EXPECT_EQ(context->release(), 0u);
}

int sBuilds = 0;

CPluginFactory* buildFactory() {
  ++sBuilds;
  return new CPluginFactory(factoryInfo());
}

// sBuilds is reset because it is a global shared across tests. The second share reuses the live
// factory and adds a reference, so its release returns 1. Only after the last release does the
// next call build a new factory.
TEST(ModuleFactoryTest, SharesTheLiveFactoryAndBuildsANewOneAfterTheLastRelease) {
  sBuilds = 0;
  IPluginFactory* first = CPluginFactory::shareModuleFactory(&buildFactory);
  IPluginFactory* again = CPluginFactory::shareModuleFactory(&buildFactory);
  EXPECT_EQ(first, again);
  EXPECT_EQ(sBuilds, 1);
  EXPECT_EQ(again->release(), 1u);
  EXPECT_EQ(first->release(), 0u);
  IPluginFactory* fresh = CPluginFactory::shareModuleFactory(&buildFactory);
  EXPECT_EQ(sBuilds, 2);
  EXPECT_EQ(fresh->release(), 0u);
}

}  // namespace
