// The single-component effect as a host reaches it through its interfaces: identity, initialisation,
// buses, the split between component and controller state, and class identity.
#include "platform/vst3/IPlugView.h"
#include "platform/vst3/SingleComponentEffect.h"
#include "platform/vst3/SpeakerArrangement.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Keeps its own controller state, as the adapter does.
class StatefulEffect : public SingleComponentEffect {
 public:
  // These overrides make the state calls through the controller succeed. The component's own state
  // calls, which are not overridden here, report kNotImplemented.
  tresult PLUGIN_API setState(IBStream*) override { return kResultOk; }
  tresult PLUGIN_API getState(IBStream*) override { return kResultOk; }
  const char* isA() const override { return "StatefulEffect"; }
  // Checks only this class's own name; the bases are reached only through isTypeOf with
  // askBaseClass set to true.
  bool isA(const char* name) const override { return isTypeOf(name, false); }
  bool isTypeOf(const char* name, bool askBaseClass = true) const override {
    return sameClassName(name, "StatefulEffect") || (askBaseClass && SingleComponentEffect::isTypeOf(name, true));
  }
};

class SingleComponentEffectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    effect = new StatefulEffect();
    effect->addAudioInput(u"In", SpeakerArr::kStereo);
    // The output is a mono main bus added with flags 0, which getBusInfo later reports back.
    effect->addAudioOutput(u"Out", SpeakerArr::kMono, kMain, 0);
  }
  void TearDown() override { EXPECT_EQ(effect->release(), 0u); }

  template <class T>
  IPtr<T> query() {
    // Each IPtr returned holds its own reference until it goes out of scope.
    return queryInterfaceOf<T>(effect->unknownIdentity());
  }

  StatefulEffect* effect = nullptr;
};

TEST_F(SingleComponentEffectTest, EveryInterfaceLeadsBackToTheSameObject) {
  IPtr<IComponent> component = query<IComponent>();
  IPtr<IEditController> controller = query<IEditController>();
  IPtr<IAudioProcessor> processor = query<IAudioProcessor>();
  ASSERT_TRUE(component && controller && processor);
  for (FUnknown* through : {static_cast<FUnknown*>(component.get()), static_cast<FUnknown*>(controller.get()),
                            static_cast<FUnknown*>(processor.get())}) {
    IPtr<FUnknown> identity = queryInterfaceOf<FUnknown>(through);
    EXPECT_EQ(identity.get(), effect->unknownIdentity());
  }
  for (const Uid* id : {&IPluginBase::iid, &IEditController2::iid, &IConnectionPoint::iid}) {
    void* obj = nullptr;
    EXPECT_EQ(component->queryInterface(id->bytes, &obj), kResultOk);
    ASSERT_NE(obj, nullptr);
    static_cast<FUnknown*>(obj)->release();
  }
  // The count of 4 is the object's own reference plus the three IPtrs still held; the identity
  // pointers and the queried objects have already given theirs back.
  EXPECT_EQ(effect->getRefCount(), 4u);
}

TEST_F(SingleComponentEffectTest, UnknownInterfaceNullsTheAnswer) {
  // obj starts non-null so the check shows that an unknown id clears it. A null id gives
  // kNoInterface, a null result pointer gives kInvalidArgument, and no reference is left behind.
  void* obj = effect;
  EXPECT_EQ(effect->queryInterface(IPlugView::iid.bytes, &obj), kNoInterface);
  EXPECT_EQ(obj, nullptr);
  EXPECT_EQ(effect->queryInterface(nullptr, &obj), kNoInterface);
  EXPECT_EQ(effect->queryInterface(IComponent::iid.bytes, nullptr), kInvalidArgument);
  EXPECT_EQ(effect->getRefCount(), 1u);
}

// Component and controller share one initialised state. A second initialize through either one
// returns kResultFalse until terminate is called, after which it succeeds again.
TEST_F(SingleComponentEffectTest, SecondInitializeFailsUntilTerminate) {
  IPtr<IComponent> component = query<IComponent>();
  IPtr<IEditController> controller = query<IEditController>();
  EXPECT_EQ(component->initialize(nullptr), kResultOk);
  EXPECT_EQ(controller->initialize(nullptr), kResultFalse);
  EXPECT_EQ(component->terminate(), kResultOk);
  EXPECT_EQ(controller->initialize(nullptr), kResultOk);
  EXPECT_EQ(controller->terminate(), kResultOk);
}

TEST_F(SingleComponentEffectTest, StateTravelsOnlyThroughTheController) {
  IPtr<IComponent> component = query<IComponent>();
  IPtr<IEditController> controller = query<IEditController>();
  EXPECT_EQ(component->getState(nullptr), kNotImplemented);
  EXPECT_EQ(component->setState(nullptr), kNotImplemented);
  EXPECT_EQ(controller->getState(nullptr), kResultOk);
  EXPECT_EQ(controller->setState(nullptr), kResultOk);
  EXPECT_EQ(controller->setComponentState(nullptr), kNotImplemented);
}

TEST_F(SingleComponentEffectTest, BusesAnswerThroughTheComponent) {
  IPtr<IComponent> component = query<IComponent>();
  EXPECT_EQ(component->getBusCount(kAudio, kInput), 1);
  EXPECT_EQ(component->getBusCount(kEvent, kInput), 0);
  // An unknown media type counts as having no buses instead of being an error.
  EXPECT_EQ(component->getBusCount(7, kInput), 0);
  BusInfo info{};
  ASSERT_EQ(component->getBusInfo(kAudio, kOutput, 0, info), kResultTrue);
  EXPECT_EQ(info.channelCount, 1);
  EXPECT_EQ(info.direction, kOutput);
  EXPECT_EQ(std::u16string(info.name), u"Out");
  EXPECT_EQ(info.flags, 0u);
  EXPECT_EQ(component->getBusInfo(kAudio, kOutput, 1, info), kInvalidArgument);
  EXPECT_EQ(component->getBusInfo(kAudio, 5, 0, info), kInvalidArgument);
  // The bus starts inactive and only activateBus turns it on. A negative index is refused.
  EXPECT_FALSE(effect->getBusList(kAudio, kOutput)->at(0)->isActive());
  EXPECT_EQ(component->activateBus(kAudio, kOutput, 0, true), kResultTrue);
  EXPECT_TRUE(effect->getBusList(kAudio, kOutput)->at(0)->isActive());
  EXPECT_EQ(component->activateBus(kAudio, kOutput, -1, true), kInvalidArgument);
  TUID classId = {};
  // The test only requires that this call does not report success.
  EXPECT_NE(component->getControllerClassId(classId), kResultTrue);
}

TEST_F(SingleComponentEffectTest, DefaultProcessorAcceptsOnlyTheCurrentArrangements) {
  IPtr<IAudioProcessor> processor = query<IAudioProcessor>();
  SpeakerArrangement in = SpeakerArr::kStereo, out = SpeakerArr::kMono;
  // Arrangements are accepted only when they equal the current stereo-in and mono-out setup. A
  // different arrangement or a wrong bus count returns kResultFalse, and a null array returns
  // kInvalidArgument.
  EXPECT_EQ(processor->setBusArrangements(&in, 1, &out, 1), kResultTrue);
  out = SpeakerArr::kStereo;
  EXPECT_EQ(processor->setBusArrangements(&in, 1, &out, 1), kResultFalse);
  EXPECT_EQ(processor->setBusArrangements(&in, 2, &out, 1), kResultFalse);
  EXPECT_EQ(processor->setBusArrangements(nullptr, 1, &out, 1), kInvalidArgument);
  SpeakerArrangement current = 0;
  ASSERT_EQ(processor->getBusArrangement(kInput, 0, current), kResultTrue);
  EXPECT_EQ(current, SpeakerArr::kStereo);
  EXPECT_EQ(processor->getBusArrangement(kInput, 3, current), kInvalidArgument);
  EXPECT_EQ(processor->canProcessSampleSize(kSample32), kResultTrue);
  EXPECT_EQ(processor->canProcessSampleSize(kSample64), kResultFalse);
  // A 64-bit setup is refused in line with canProcessSampleSize. The accepted 32-bit setup is
  // stored, as getProcessSetup shows.
  ProcessSetup wide{kRealtime, kSample64, 512, 48000};
  EXPECT_EQ(processor->setupProcessing(wide), kResultFalse);
  ProcessSetup narrow{kOffline, kSample32, 256, 96000};
  EXPECT_EQ(processor->setupProcessing(narrow), kResultOk);
  EXPECT_EQ(effect->getProcessSetup().sampleRate, 96000);
  // A host's scan stops processing that never started.
  EXPECT_EQ(processor->setProcessing(false), kResultOk);
}

TEST_F(SingleComponentEffectTest, BusListsRemoveAndAppend) {
  BusList* inputs = effect->getBusList(kAudio, kInput);
  effect->addAudioInput(u"Side", SpeakerArr::kMono, kAux, 0);
  // After "Side" is appended, removing index 0 drops "In", so index 1 is then out of range and the
  // second remove fails.
  ASSERT_TRUE(inputs->remove(0));
  EXPECT_FALSE(inputs->remove(1));
  ASSERT_EQ(inputs->size(), 1);
  EXPECT_EQ(inputs->at(0)->getName(), u"Side");
  EXPECT_EQ(inputs->audioBusAt(0)->getChannelCount(), 1);
  effect->addEventInput(u"MIDI", 1);
  // audioBusAt gives nullptr for a bus that is not an audio bus.
  EXPECT_EQ(effect->getBusList(kEvent, kInput)->audioBusAt(0), nullptr);
}

TEST_F(SingleComponentEffectTest, ClassIdentityWalksTheBaseChainOnlyWhenAsked) {
  EXPECT_STREQ(effect->isA(), "StatefulEffect");
  for (const char* base : {"SingleComponentEffect", "EditController", "ComponentBase", "FObject"}) {
    EXPECT_TRUE(effect->isTypeOf(base, true)) << base;
    EXPECT_FALSE(effect->isTypeOf(base, false)) << base;
  }
  EXPECT_TRUE(effect->isA("StatefulEffect"));
  EXPECT_FALSE(effect->isA("EditController"));
  // A null name matches no class.
  EXPECT_FALSE(effect->isTypeOf(nullptr, true));
}

// Connecting to null is invalid. A second connect while a peer is already held returns
// kResultFalse, and disconnecting works only once per connection.
TEST_F(SingleComponentEffectTest, ConnectionPointTakesOnePeer) {
  IPtr<IConnectionPoint> point = query<IConnectionPoint>();
  EXPECT_EQ(point->connect(nullptr), kInvalidArgument);
  EXPECT_EQ(point->connect(point.get()), kResultOk);
  EXPECT_EQ(point->connect(point.get()), kResultFalse);
  EXPECT_EQ(point->disconnect(point.get()), kResultOk);
  EXPECT_EQ(point->disconnect(point.get()), kResultFalse);
}

}  // namespace
