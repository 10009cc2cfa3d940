// Calls interface methods the way a C host does: through the object's table of function pointers by slot
// number, with the object as the first argument. Each probe method answers its own slot number, so a
// method declared out of order shows up as a wrong answer.
#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IComponent.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/IPlugView.h"
#include "platform/vst3/IPluginFactory.h"
#include "platform/vst3/IUnitInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

// Calls slot `slot` of `object`'s function table as a C host would: the object pointer goes first,
// then the arguments by value with types deduced from the call, so each caller casts or
// brace-initializes its arguments to the parameter types the probe declares.
template <class R, class... Args>
R callSlot(void* object, int slot, Args... args) {
  using Function = R(PLUGIN_API*)(void*, Args...);
  // The first pointer-sized word of the object is the address of its table; this holds only when
  // the object pointer already points at the interface subobject, which each test arranges with a
  // static_cast before converting to void*.
  void** table = *static_cast<void***>(object);
  // PLUGIN_API in the function type gives the call the calling convention the interface methods
  // are declared with.
  return reinterpret_cast<Function>(table[slot])(object, args...);
}

// The three FUnknown slots, answering 0, 1 and 2.
template <class Interface>
class SlotProbe : public Interface {
 public:
  tresult PLUGIN_API queryInterface(const TUID, void**) override { return 0; }
  uint32 PLUGIN_API addRef() override { return 1; }
  uint32 PLUGIN_API release() override { return 2; }
};

// Slots 3 and 4 answer for initialize and terminate, and the component's own methods follow from
// slot 5; two declarations in the wrong order make the test see, say, 8 where it expects 7.
class ComponentProbe : public SlotProbe<IComponent> {
 public:
  tresult PLUGIN_API initialize(FUnknown*) override { return 3; }
  tresult PLUGIN_API terminate() override { return 4; }
  tresult PLUGIN_API getControllerClassId(TUID) override { return 5; }
  tresult PLUGIN_API setIoMode(IoMode) override { return 6; }
  int32 PLUGIN_API getBusCount(MediaType, BusDirection) override { return 7; }
  tresult PLUGIN_API getBusInfo(MediaType, BusDirection, int32, BusInfo&) override { return 8; }
  tresult PLUGIN_API getRoutingInfo(RoutingInfo&, RoutingInfo&) override { return 9; }
  tresult PLUGIN_API activateBus(MediaType, BusDirection, int32, TBool) override { return 10; }
  tresult PLUGIN_API setActive(TBool) override { return 11; }
  tresult PLUGIN_API setState(IBStream*) override { return 12; }
  tresult PLUGIN_API getState(IBStream*) override { return 13; }
};

// The probe numbers its own methods from 3, directly after the three FUnknown slots, with no
// initialize or terminate in between.
class AudioProcessorProbe : public SlotProbe<IAudioProcessor> {
 public:
  tresult PLUGIN_API setBusArrangements(SpeakerArrangement*, int32, SpeakerArrangement*, int32) override { return 3; }
  tresult PLUGIN_API getBusArrangement(BusDirection, int32, SpeakerArrangement&) override { return 4; }
  tresult PLUGIN_API canProcessSampleSize(int32) override { return 5; }
  uint32 PLUGIN_API getLatencySamples() override { return 6; }
  tresult PLUGIN_API setupProcessing(ProcessSetup&) override { return 7; }
  tresult PLUGIN_API setProcessing(TBool) override { return 8; }
  tresult PLUGIN_API process(ProcessData&) override { return 9; }
  uint32 PLUGIN_API getTailSamples() override { return 10; }
};

// Shares slots 3 and 4 with the component probe; slots 5 to 17 carry the controller's own methods,
// ending with createView.
class EditControllerProbe : public SlotProbe<IEditController> {
 public:
  tresult PLUGIN_API initialize(FUnknown*) override { return 3; }
  tresult PLUGIN_API terminate() override { return 4; }
  tresult PLUGIN_API setComponentState(IBStream*) override { return 5; }
  tresult PLUGIN_API setState(IBStream*) override { return 6; }
  tresult PLUGIN_API getState(IBStream*) override { return 7; }
  int32 PLUGIN_API getParameterCount() override { return 8; }
  tresult PLUGIN_API getParameterInfo(int32, ParameterInfo&) override { return 9; }
  tresult PLUGIN_API getParamStringByValue(ParamID, ParamValue, String128) override { return 10; }
  tresult PLUGIN_API getParamValueByString(ParamID, TChar*, ParamValue&) override { return 11; }
  ParamValue PLUGIN_API normalizedParamToPlain(ParamID, ParamValue) override { return 12; }
  ParamValue PLUGIN_API plainParamToNormalized(ParamID, ParamValue) override { return 13; }
  ParamValue PLUGIN_API getParamNormalized(ParamID) override { return 14; }
  tresult PLUGIN_API setParamNormalized(ParamID, ParamValue) override { return 15; }
  tresult PLUGIN_API setComponentHandler(IComponentHandler*) override { return 16; }
  // A pointer return cannot hold a plain number, so 17 is cast into a pointer value that the test
  // compares without dereferencing.
  IPlugView* PLUGIN_API createView(FIDString) override { return reinterpret_cast<IPlugView*>(17); }
};

// Numbered from 3 like the audio processor probe; the view's methods run to slot 14.
class PlugViewProbe : public SlotProbe<IPlugView> {
 public:
  tresult PLUGIN_API isPlatformTypeSupported(FIDString) override { return 3; }
  tresult PLUGIN_API attached(void*, FIDString) override { return 4; }
  tresult PLUGIN_API removed() override { return 5; }
  tresult PLUGIN_API onWheel(float) override { return 6; }
  tresult PLUGIN_API onKeyDown(char16, int16, int16) override { return 7; }
  tresult PLUGIN_API onKeyUp(char16, int16, int16) override { return 8; }
  tresult PLUGIN_API getSize(ViewRect*) override { return 9; }
  tresult PLUGIN_API onSize(ViewRect*) override { return 10; }
  tresult PLUGIN_API onFocus(TBool) override { return 11; }
  tresult PLUGIN_API setFrame(IPlugFrame*) override { return 12; }
  tresult PLUGIN_API canResize() override { return 13; }
  tresult PLUGIN_API checkSizeConstraint(ViewRect*) override { return 14; }
};

class UnitInfoProbe : public SlotProbe<IUnitInfo> {
 public:
  int32 PLUGIN_API getUnitCount() override { return 3; }
  tresult PLUGIN_API getUnitInfo(int32, UnitInfo&) override { return 4; }
  int32 PLUGIN_API getProgramListCount() override { return 5; }
  tresult PLUGIN_API getProgramListInfo(int32, ProgramListInfo&) override { return 6; }
  tresult PLUGIN_API getProgramName(ProgramListID, int32, String128) override { return 7; }
  tresult PLUGIN_API getProgramInfo(ProgramListID, int32, CString, String128) override { return 8; }
  tresult PLUGIN_API hasProgramPitchNames(ProgramListID, int32) override { return 9; }
  tresult PLUGIN_API getProgramPitchName(ProgramListID, int32, int16, String128) override { return 10; }
  UnitID PLUGIN_API getSelectedUnit() override { return 11; }
  tresult PLUGIN_API selectUnit(UnitID) override { return 12; }
  tresult PLUGIN_API getUnitByBus(MediaType, BusDirection, int32, int32, UnitID&) override { return 13; }
  tresult PLUGIN_API setUnitProgramData(int32, int32, IBStream*) override { return 14; }
};

// IPluginFactory3 extends the earlier factory interfaces, and a derived interface's methods follow
// its base's in the table: slots 3 to 6 belong to the first factory, then getClassInfo2 at 7,
// getClassInfoUnicode at 8 and setHostContext at 9.
class PluginFactoryProbe : public SlotProbe<IPluginFactory3> {
 public:
  tresult PLUGIN_API getFactoryInfo(PFactoryInfo*) override { return 3; }
  int32 PLUGIN_API countClasses() override { return 4; }
  tresult PLUGIN_API getClassInfo(int32, PClassInfo*) override { return 5; }
  tresult PLUGIN_API createInstance(FIDString, FIDString, void**) override { return 6; }
  tresult PLUGIN_API getClassInfo2(int32, PClassInfo2*) override { return 7; }
  tresult PLUGIN_API getClassInfoUnicode(int32, PClassInfoW*) override { return 8; }
  tresult PLUGIN_API setHostContext(FUnknown*) override { return 9; }
};

TEST(VtableLayoutTest, ComponentSlotsFollowThePublishedOrder) {
  ComponentProbe probe;
  // The static_cast picks the IComponent subobject's address, whose first word is the table a host
  // would use.
  void* object = static_cast<IComponent*>(&probe);
  BusInfo bus{};
  RoutingInfo routing{};
  // A 16-byte array decays to a pointer when passed, as the declared class id parameter does.
  int8 classId[16] = {};
  EXPECT_EQ(callSlot<uint32>(object, 1), 1u);
  EXPECT_EQ(callSlot<uint32>(object, 2), 2u);
  // A bare nullptr would make Args deduce std::nullptr_t, so the null is cast to the parameter's
  // pointer type.
  EXPECT_EQ(callSlot<tresult>(object, 3, static_cast<FUnknown*>(nullptr)), 3);
  EXPECT_EQ(callSlot<tresult>(object, 4), 4);
  EXPECT_EQ(callSlot<tresult>(object, 5, classId), 5);
  // The enumerated-type parameters of these methods (IoMode here, MediaType and BusDirection
  // below) are passed as int32 values.
  EXPECT_EQ(callSlot<tresult>(object, 6, int32{0}), 6);
  EXPECT_EQ(callSlot<int32>(object, 7, int32{0}, int32{0}), 7);
  // The BusInfo& parameter is passed as its address, which is how a reference crosses a C call.
  EXPECT_EQ(callSlot<tresult>(object, 8, int32{0}, int32{0}, int32{0}, &bus), 8);
  EXPECT_EQ(callSlot<tresult>(object, 9, &routing, &routing), 9);
  EXPECT_EQ(callSlot<tresult>(object, 10, int32{0}, int32{0}, int32{0}, TBool{1}), 10);
  EXPECT_EQ(callSlot<tresult>(object, 11, TBool{1}), 11);
  EXPECT_EQ(callSlot<tresult>(object, 12, static_cast<IBStream*>(nullptr)), 12);
  EXPECT_EQ(callSlot<tresult>(object, 13, static_cast<IBStream*>(nullptr)), 13);
}

TEST(VtableLayoutTest, AudioProcessorSlotsFollowThePublishedOrder) {
  AudioProcessorProbe probe;
  void* object = static_cast<IAudioProcessor*>(&probe);
  SpeakerArrangement arrangement = 0;
  ProcessSetup setup{};
  ProcessData data{};
  // Two arrangement pointers and two counts of 1; the probe reads none of them.
  EXPECT_EQ(callSlot<tresult>(object, 3, &arrangement, int32{1}, &arrangement, int32{1}), 3);
  EXPECT_EQ(callSlot<tresult>(object, 4, int32{0}, int32{0}, &arrangement), 4);
  EXPECT_EQ(callSlot<tresult>(object, 5, int32{0}), 5);
  EXPECT_EQ(callSlot<uint32>(object, 6), 6u);
  EXPECT_EQ(callSlot<tresult>(object, 7, &setup), 7);
  EXPECT_EQ(callSlot<tresult>(object, 8, TBool{1}), 8);
  EXPECT_EQ(callSlot<tresult>(object, 9, &data), 9);
  EXPECT_EQ(callSlot<uint32>(object, 10), 10u);
}

TEST(VtableLayoutTest, EditControllerSlotsFollowThePublishedOrder) {
  EditControllerProbe probe;
  void* object = static_cast<IEditController*>(&probe);
  ParameterInfo info{};
  // String128 is an array of TChar; the calls below cast it to TChar* because an array parameter
  // is a pointer.
  String128 text{};
  ParamValue value = 0;
  IBStream* noStream = nullptr;
  EXPECT_EQ(callSlot<tresult>(object, 3, static_cast<FUnknown*>(nullptr)), 3);
  EXPECT_EQ(callSlot<tresult>(object, 4), 4);
  EXPECT_EQ(callSlot<tresult>(object, 5, noStream), 5);
  EXPECT_EQ(callSlot<tresult>(object, 6, noStream), 6);
  EXPECT_EQ(callSlot<tresult>(object, 7, noStream), 7);
  EXPECT_EQ(callSlot<int32>(object, 8), 8);
  EXPECT_EQ(callSlot<tresult>(object, 9, int32{0}, &info), 9);
  // 0.5 is a double literal, so Args deduces double for the ParamValue parameter.
  EXPECT_EQ(callSlot<tresult>(object, 10, ParamID{0}, 0.5, static_cast<TChar*>(text)), 10);
  EXPECT_EQ(callSlot<tresult>(object, 11, ParamID{0}, static_cast<TChar*>(text), &value), 11);
  // Return type ParamValue makes callSlot read the result as a double; the small integers 12 to 14
  // are exact in it, so EXPECT_EQ can compare them exactly.
  EXPECT_EQ(callSlot<ParamValue>(object, 12, ParamID{0}, 0.5), 12.0);
  EXPECT_EQ(callSlot<ParamValue>(object, 13, ParamID{0}, 0.5), 13.0);
  EXPECT_EQ(callSlot<ParamValue>(object, 14, ParamID{0}), 14.0);
  EXPECT_EQ(callSlot<tresult>(object, 15, ParamID{0}, 0.5), 15);
  EXPECT_EQ(callSlot<tresult>(object, 16, static_cast<IComponentHandler*>(nullptr)), 16);
  // The returned pointer is compared by value with the same cast 17 and never dereferenced.
  EXPECT_EQ(callSlot<IPlugView*>(object, 17, static_cast<FIDString>("editor")), reinterpret_cast<IPlugView*>(17));
}

TEST(VtableLayoutTest, PlugViewSlotsFollowThePublishedOrder) {
  PlugViewProbe probe;
  void* object = static_cast<IPlugView*>(&probe);
  ViewRect rect{};
  // The platform-type text is ignored by the probe; only the slot's answer is checked.
  EXPECT_EQ(callSlot<tresult>(object, 3, static_cast<FIDString>("X11EmbedWindowID")), 3);
  EXPECT_EQ(callSlot<tresult>(object, 4, static_cast<void*>(nullptr), static_cast<FIDString>("HWND")), 4);
  EXPECT_EQ(callSlot<tresult>(object, 5), 5);
  // A float argument stays a float, since the function type names float and the call is not
  // variadic.
  EXPECT_EQ(callSlot<tresult>(object, 6, 1.0f), 6);
  // Slots 7 and 8 take the same parameters, so only the answers tell onKeyDown and onKeyUp apart.
  EXPECT_EQ(callSlot<tresult>(object, 7, char16{0}, int16{0}, int16{0}), 7);
  EXPECT_EQ(callSlot<tresult>(object, 8, char16{0}, int16{0}, int16{0}), 8);
  EXPECT_EQ(callSlot<tresult>(object, 9, &rect), 9);
  EXPECT_EQ(callSlot<tresult>(object, 10, &rect), 10);
  EXPECT_EQ(callSlot<tresult>(object, 11, TBool{1}), 11);
  EXPECT_EQ(callSlot<tresult>(object, 12, static_cast<IPlugFrame*>(nullptr)), 12);
  EXPECT_EQ(callSlot<tresult>(object, 13), 13);
  EXPECT_EQ(callSlot<tresult>(object, 14, &rect), 14);
}

TEST(VtableLayoutTest, UnitInfoSlotsFollowThePublishedOrder) {
  UnitInfoProbe probe;
  void* object = static_cast<IUnitInfo*>(&probe);
  UnitInfo unit{};
  ProgramListInfo list{};
  String128 text{};
  UnitID unitId = 0;
  EXPECT_EQ(callSlot<int32>(object, 3), 3);
  EXPECT_EQ(callSlot<tresult>(object, 4, int32{0}, &unit), 4);
  EXPECT_EQ(callSlot<int32>(object, 5), 5);
  EXPECT_EQ(callSlot<tresult>(object, 6, int32{0}, &list), 6);
  EXPECT_EQ(callSlot<tresult>(object, 7, ProgramListID{0}, int32{0}, static_cast<TChar*>(text)), 7);
  // getProgramInfo takes a CString attribute id between the program index and the output text; the
  // probe ignores it.
  EXPECT_EQ(
      callSlot<tresult>(object, 8, ProgramListID{0}, int32{0}, static_cast<CString>("name"), static_cast<TChar*>(text)),
      8);
  EXPECT_EQ(callSlot<tresult>(object, 9, ProgramListID{0}, int32{0}), 9);
  EXPECT_EQ(callSlot<tresult>(object, 10, ProgramListID{0}, int32{0}, int16{60}, static_cast<TChar*>(text)), 10);
  EXPECT_EQ(callSlot<UnitID>(object, 11), 11);
  EXPECT_EQ(callSlot<tresult>(object, 12, UnitID{0}), 12);
  // getUnitByBus takes four int32-sized values and the UnitID& as an address, five arguments after
  // the object.
  EXPECT_EQ(callSlot<tresult>(object, 13, int32{0}, int32{0}, int32{0}, int32{0}, &unitId), 13);
  EXPECT_EQ(callSlot<tresult>(object, 14, int32{0}, int32{0}, static_cast<IBStream*>(nullptr)), 14);
}

TEST(VtableLayoutTest, PluginFactorySlotsFollowThePublishedOrder) {
  PluginFactoryProbe probe;
  // The cast to IPluginFactory3 gives the table of the most derived factory interface, which also
  // holds the earlier factories' slots.
  void* object = static_cast<IPluginFactory3*>(&probe);
  PFactoryInfo factoryInfo{};
  PClassInfo classInfo{};
  PClassInfo2 classInfo2{};
  PClassInfoW classInfoW{};
  void* obj = nullptr;
  EXPECT_EQ(callSlot<tresult>(object, 3, &factoryInfo), 3);
  EXPECT_EQ(callSlot<int32>(object, 4), 4);
  EXPECT_EQ(callSlot<tresult>(object, 5, int32{0}, &classInfo), 5);
  // createInstance takes two FIDString ids and a void** out pointer; the probe writes nothing
  // through it, so obj stays null.
  EXPECT_EQ(callSlot<tresult>(object, 6, static_cast<FIDString>("cid"), static_cast<FIDString>("iid"), &obj), 6);
  EXPECT_EQ(callSlot<tresult>(object, 7, int32{0}, &classInfo2), 7);
  EXPECT_EQ(callSlot<tresult>(object, 8, int32{0}, &classInfoW), 8);
  EXPECT_EQ(callSlot<tresult>(object, 9, static_cast<FUnknown*>(nullptr)), 9);
}

}  // namespace
