// What an IPlugVST3 object starts itself, on an object built in the test: edit gestures, the host's context
// menu, editor resize requests and latency changes, and the transport read-outs; and the general adapter's
// parameter groups and MIDI, on a plug-in of the test's own.
#include "framework/vst3/IPlugVST3.h"
#include "platform/vst3/IPlugView.h"
#include "platform/vst3/TextConversion.h"
#include "tests/framework/vst3/ContextMenuHandler.h"
#include "tests/support/vst3plug/ChannelStripTestPlug.h"
#include "tests/support/vst3plug/TestViewType.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/EventList.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/MemoryStream.h"
#include "tools/vst3host/ParameterChanges.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using vst3host::EditRecord;
using vst3test::MenuHandler;

// A frame that, like Ardour's, sizes the view from inside the resize request.
class ResizingFrame : public FObject, public IPlugFrame {
 public:
  // Records each requested rect, then sizes the view before returning, so the view's onSize runs
  // inside its own resize request.
  tresult PLUGIN_API resizeView(IPlugView* view, ViewRect* size) override {
    mSizes.push_back(*size);
    return view->onSize(size);
  }
  // All three forward to FObject, so the frame keeps a single reference count.
  tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override { return FObject::queryInterface(_iid, obj); }
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }

  // Holds one entry per resize request, in order.
  std::vector<ViewRect> mSizes;
};

// Each test gets a fresh plug-in, initialized with the host's context and given the menu-capable
// handler as its component handler; TearDown terminates it.
class PlugVst3PlugSideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(plug->initialize(host->unknownIdentity()), kResultOk);
    ASSERT_EQ(plug->setComponentHandler(handler.get()), kResultOk);
  }
  void TearDown() override { plug->terminate(); }

  // adopt takes over the reference each new object starts with, so the IPtr members release them
  // at the end.
  IPtr<vst3host::HostApplication> host = IPtr<vst3host::HostApplication>::adopt(new vst3host::HostApplication("Host"));
  IPtr<MenuHandler> handler = IPtr<MenuHandler>::adopt(new MenuHandler());
  IPtr<ChannelStripTestPlug> plug = IPtr<ChannelStripTestPlug>::adopt(new ChannelStripTestPlug());
};

TEST_F(PlugVst3PlugSideTest, EditGesturesReachTheComponentHandler) {
  // Each of the three calls is forwarded as one record: begin, the 0.25 perform, then end.
  plug->BeginInformHostOfParamChange(2);
  plug->SetParameterFromGUI(2, 0.25);
  plug->EndInformHostOfParamChange(2);
  const std::vector<EditRecord> expected = {
      {EditRecord::Kind::kBegin, 2, 0, 0}, {EditRecord::Kind::kPerform, 2, 0.25, 0}, {EditRecord::Kind::kEnd, 2, 0, 0}};
  EXPECT_EQ(handler->records(), expected);
  // With no handler set, later edits go nowhere, so the log stays at three.
  plug->setComponentHandler(nullptr);
  plug->BeginInformHostOfParamChange(2);
  EXPECT_EQ(handler->records().size(), 3u);
}

TEST_F(PlugVst3PlugSideTest, ContextMenuNeedsAViewAndTheHostsMenuInterface) {
  // No view exists yet, so the menu request is dropped.
  plug->ShowHostParamMenu(1, 10, 20);
  EXPECT_TRUE(handler->mRequests.empty());
  IPtr<IPlugView> view = IPtr<IPlugView>::adopt(plug->createView("editor"));
  // With a view, the request names that view and parameter 1, and the menu pops up at the given
  // point.
  plug->ShowHostParamMenu(1, 10, 20);
  ASSERT_EQ(handler->mRequests.size(), 1u);
  EXPECT_EQ(handler->mRequests[0].first, view.get());
  EXPECT_EQ(handler->mRequests[0].second, 1u);
  EXPECT_EQ(handler->mMenu->mPopups, (std::vector<std::pair<UCoord, UCoord>>{{10, 20}}));
  // A host without context menus (Ardour's handler has none).
  IPtr<vst3host::ComponentHandler> plain = IPtr<vst3host::ComponentHandler>::adopt(new vst3host::ComponentHandler());
  // This handler lacks the context-menu interface, so the request is dropped and the count stays
  // at one.
  plug->setComponentHandler(plain.get());
  plug->ShowHostParamMenu(1, 10, 20);
  EXPECT_EQ(handler->mRequests.size(), 1u);
}

TEST_F(PlugVst3PlugSideTest, EditorResizeIsHeardOnceWhenThePlugInAskedForIt) {
  IPtr<IPlugView> view = IPtr<IPlugView>::adopt(plug->createView("editor"));
  TestParentWindow window;
  ASSERT_EQ(view->attached(&window, kTestViewType), kResultOk);
  // Before the frame is set, the request is not passed on: the frame later records only one size.
  plug->RequestEditorSize(500, 300);  // no frame yet
  IPtr<ResizingFrame> frame = IPtr<ResizingFrame>::adopt(new ResizingFrame());
  view->setFrame(frame.get());
  // The frame resizes the view from inside the call, and the window hears of it once.
  plug->RequestEditorSize(500, 300);
  ASSERT_EQ(frame->mSizes.size(), 1u);
  EXPECT_EQ(frame->mSizes[0].right, 500);
  EXPECT_EQ(frame->mSizes[0].bottom, 300);
  EXPECT_EQ(window.mEditorResized, 1);
  ViewRect hostSize{0, 0, 640, 480};
  // A size the host sets on its own does not reach the window as another resize.
  view->onSize(&hostSize);
  EXPECT_EQ(window.mEditorResized, 1);
  // The frame is cleared before the view is removed.
  view->setFrame(nullptr);
  view->removed();
}

TEST_F(PlugVst3PlugSideTest, LatencyChangeAsksTheHostToRestart) {
  // A latency change is reported as one restart carrying kLatencyChanged and no parameter; the
  // tail stays 0.
  plug->SetLatencySamples(100);
  EXPECT_EQ(plug->getLatencySamples(), 100u);
  EXPECT_EQ(handler->records(),
            (std::vector<EditRecord>{{EditRecord::Kind::kRestart, kNoParamId, 0, kLatencyChanged}}));
  EXPECT_EQ(plug->getTailSamples(), 0u);
}

TEST_F(PlugVst3PlugSideTest, TransportComesFromTheLastBlocksContext) {
  // No block has been processed yet, so the tempo reads 0.
  EXPECT_EQ(plug->HostTempo(), 0.0);
  ProcessSetup setup{kOffline, kSample64, 32, 48000};
  ASSERT_EQ(plug->setupProcessing(setup), kResultOk);
  // An offline setup counts as non-realtime rendering.
  EXPECT_TRUE(plug->RenderingNonRealtime());
  ProcessContext context{};
  context.state = ProcessContext::kPlaying | ProcessContext::kCycleActive;
  context.tempo = 133;
  context.timeSigNumerator = 7;
  context.timeSigDenominator = 8;
  context.projectTimeSamples = 44100;
  context.projectTimeMusic = 12.5;
  context.barPositionMusic = 10.5;
  context.cycleStartMusic = 4;
  context.cycleEndMusic = 20;
  ProcessData data{};
  data.symbolicSampleSize = kSample64;
  data.processContext = &context;
  ASSERT_EQ(plug->process(data), kResultOk);
  // The second block has no context; the read-outs below still carry the first block's values.
  data.processContext = nullptr;
  ASSERT_EQ(plug->process(data), kResultOk);

  EXPECT_EQ(plug->HostTempo(), 133.0);
  EXPECT_EQ(plug->HostSamplePosition(), 44100);
  int numerator = 0;
  int denominator = 0;
  plug->HostTimeSignature(&numerator, &denominator);
  EXPECT_EQ(numerator, 7);
  EXPECT_EQ(denominator, 8);
  ITransportInfo info;
  plug->FillTransportInfo(&info);
  EXPECT_EQ(info.mBpm, 133.0);
  EXPECT_EQ(info.mSamplePosition, 44100.0);
  EXPECT_EQ(info.mQuarterPosition, 12.5);
  EXPECT_EQ(info.mBarStartQuarter, 10.5);
  EXPECT_EQ(info.mLoopStartQuarter, 4.0);
  EXPECT_EQ(info.mLoopEndQuarter, 20.0);
  EXPECT_EQ(info.mBeatsPerBar, 7);
  EXPECT_EQ(info.mBeatUnit, 8);
  // kPlaying sets the playing flag and kCycleActive sets the looping flag.
  EXPECT_TRUE(info.mPlaying);
  EXPECT_TRUE(info.mLooping);
}

TEST_F(PlugVst3PlugSideTest, ClassIdentityAndInterfaces) {
  // isA matches only the exact class name and refuses null.
  EXPECT_STREQ(plug->isA(), "IPlugVST3");
  EXPECT_TRUE(plug->isA("IPlugVST3"));
  EXPECT_FALSE(plug->isA("FObject"));
  EXPECT_FALSE(plug->isA(nullptr));
  for (const char* base : {"SingleComponentEffect", "EditController", "ComponentBase", "FObject"}) {
    // With the flag set, isTypeOf also matches base classes; without it, only the class's own name
    // matches.
    EXPECT_TRUE(plug->isTypeOf(base, true)) << base;
    EXPECT_FALSE(plug->isTypeOf(base, false)) << base;
  }
  FUnknown* unknown = plug->unknownIdentity();
  EXPECT_TRUE(queryInterfaceOf<IUnitInfo>(unknown));
  EXPECT_TRUE(queryInterfaceOf<IMidiMapping>(unknown));
  EXPECT_TRUE(queryInterfaceOf<IComponent>(unknown));
  EXPECT_TRUE(queryInterfaceOf<IAudioProcessor>(unknown));
  EXPECT_TRUE(queryInterfaceOf<IEditController>(unknown));
  ParamID id = 99;
  // The channel strip maps no MIDI controllers: the call fails and leaves id untouched.
  EXPECT_NE(plug->getMidiControllerAssignment(0, 0, 7, id), kResultOk);
  EXPECT_EQ(id, 99u);
}

// Parameter groups and MIDI, which the channel strip does not use.
class GroupedMidiPlug final : public IPlugVST3 {
 public:
  // Four parameters: Low and High in group EQ, Mode in group Comp, and Hidden in no group and not
  // automatable.
  GroupedMidiPlug() : IPlugVST3(4, "2-2", 1, "Grouped", "", "Tests", 0x10000, 1, 2, 0, true, false, false, 0) {
    GetParam(0)->DefineDouble("Low", 0, -10, 10, 0.5, "dB", "EQ");
    GetParam(1)->DefineDouble("High", 0, -10, 10, 0.5, "dB", "EQ");
    GetParam(2)->DefineEnum("Mode", 0, 6, "", "Comp");
    GetParam(2)->AddValueText(0, "Clean");
    GetParam(2)->AddValueText(2, "Warm");
    GetParam(2)->AddValueText(5, "Hot");
    GetParam(3)->DefineBool("Hidden", false);
    GetParam(3)->mHostAutomatable = false;
    CapturePresets("Init", 1);
  }
  // Keeps a copy of every MIDI message the adapter delivers, in order.
  void ReceiveMidiMessage(IMidiEvent* event) override { mReceived.push_back(*event); }

  std::vector<IMidiEvent> mReceived;
};

TEST(PlugVst3GroupsAndMidiTest, GroupsBecomeUnitsAndMidiControllersBecomeParameters) {
  IPtr<GroupedMidiPlug> plug = IPtr<GroupedMidiPlug>::adopt(new GroupedMidiPlug());
  ASSERT_EQ(plug->initialize(nullptr), kResultOk);
  // The count is the two leading parameters, the four own ones, then one per MIDI controller
  // number from 0 to 127.
  ASSERT_EQ(plug->getParameterCount(), 2 + 4 + 128);
  // Own parameters follow the two leading ones from index 2. EQ becomes unit 1, Comp becomes unit
  // 2, and ungrouped parameters stay in root unit 0. Hidden loses kCanAutomate. Index 6 is
  // controller 0 with id 4, and index 133 is controller 127 with id 131.
  const struct {
    int32 index;
    ParamID id;
    UnitID unit;
    int32 flags;
    int32 steps;
  } expected[] = {{2, 0, 1, ParameterInfo::kCanAutomate, 0},
                  {3, 1, 1, ParameterInfo::kCanAutomate, 0},
                  {4, 2, 2, ParameterInfo::kCanAutomate | ParameterInfo::kIsList, 2},
                  {5, 3, 0, ParameterInfo::kIsList, 1},
                  {6, 4, 0, ParameterInfo::kCanAutomate, 0},
                  {133, 131, 0, ParameterInfo::kCanAutomate, 0}};
  for (const auto& e : expected) {
    ParameterInfo info{};
    ASSERT_EQ(plug->getParameterInfo(e.index, info), kResultOk);
    EXPECT_EQ(info.id, e.id);
    EXPECT_EQ(info.unitId, e.unit) << e.index;
    EXPECT_EQ(info.flags, e.flags) << e.index;
    EXPECT_EQ(info.stepCount, e.steps) << e.index;
  }
  EXPECT_EQ(plug->getUnitCount(), 3);
  UnitInfo unit{};
  // Unit 2 is Comp, directly under the root unit.
  ASSERT_EQ(plug->getUnitInfo(2, unit), kResultOk);
  char name[128];
  copyString16ToAscii(unit.name, name, sizeof name);
  EXPECT_STREQ(name, "Comp");
  EXPECT_EQ(unit.parentUnitId, kRootUnitId);
  ASSERT_EQ(plug->getUnitInfo(3, unit), kResultOk);
  EXPECT_EQ(unit.id, 3);
  EXPECT_EQ(unit.name[0], 0);
  // The MIDI-receiving plug-in gets one event input bus.
  EXPECT_EQ(plug->getBusCount(kEvent, kInput), 1);

  ParamID id = 0;
  ASSERT_EQ(plug->getMidiControllerAssignment(0, 0, 7, id), kResultOk);
  // Controller ids start after the four own parameters, so controller 7 is id 11.
  EXPECT_EQ(id, 4u + 7u);

  ProcessSetup setup{kRealtime, kSample32, 64, 44100};
  ASSERT_EQ(plug->setupProcessing(setup), kResultOk);
  IPtr<vst3host::ParameterChanges> changes = IPtr<vst3host::ParameterChanges>::adopt(new vst3host::ParameterChanges());
  // A change on controller 7's parameter arrives as a control change, ahead of both notes.
  changes->addChange(4 + 7, 0.5);
  IPtr<vst3host::EventList> events = IPtr<vst3host::EventList>::adopt(new vst3host::EventList());
  Event on{};
  on.type = Event::kNoteOnEvent;
  on.sampleOffset = 5;
  on.noteOn.channel = 2;
  on.noteOn.pitch = 60;
  // 0.999 * 127 is about 126.87, and the test expects 126, so the velocity is truncated.
  on.noteOn.velocity = 0.999f;
  events->addEvent(on);
  Event off{};
  off.type = Event::kNoteOffEvent;
  off.sampleOffset = 9;
  off.noteOff.pitch = 61;
  events->addEvent(off);
  ProcessData data{};
  data.symbolicSampleSize = kSample32;
  data.inputParameterChanges = changes.get();
  data.inputEvents = events.get();
  ASSERT_EQ(plug->process(data), kResultOk);
  ASSERT_EQ(plug->mReceived.size(), 3u);
  EXPECT_EQ(plug->mReceived[0].Kind(), kMidiControlChange);
  EXPECT_EQ(plug->mReceived[0].ControllerNumber(), 7);
  EXPECT_EQ(plug->mReceived[1].Kind(), kMidiNoteOn);
  EXPECT_EQ(plug->mReceived[1].KeyVelocity(), 126);
  // The event's sample offset becomes the message's frame offset.
  EXPECT_EQ(plug->mReceived[1].mFrameOffset, 5);
  EXPECT_EQ(plug->mReceived[1].ChannelNumber(), 2);
  EXPECT_EQ(plug->mReceived[2].Kind(), kMidiNoteOff);
  EXPECT_EQ(plug->mReceived[2].Key(), 61);
  plug->terminate();
}

// Ardour restores state while no editor exists; a plug-in may have no editor at all.
TEST(PlugVst3GroupsAndMidiTest, WithoutAnEditorStateWorksAndViewsRefuse) {
  IPtr<GroupedMidiPlug> plug = IPtr<GroupedMidiPlug>::adopt(new GroupedMidiPlug());
  ASSERT_EQ(plug->initialize(nullptr), kResultOk);
  IPtr<vst3host::MemoryStream> stream = IPtr<vst3host::MemoryStream>::adopt(new vst3host::MemoryStream());
  // State is written although no editor was ever created.
  ASSERT_EQ(plug->getState(stream.get()), kResultOk);
  // The stream holds four doubles plus four more bytes.
  EXPECT_EQ(stream->bytes().size(), 4 * sizeof(double) + 4);
  // Rewound so that setState reads from the start.
  stream->rewind();
  EXPECT_EQ(plug->setState(stream.get()), kResultOk);

  // createView still returns an object, but it refuses the test platform type, attaching and
  // sizing. removed succeeds, and the window is never asked to open.
  IPtr<IPlugView> view = IPtr<IPlugView>::adopt(plug->createView("editor"));
  ASSERT_TRUE(view);
  EXPECT_EQ(view->isPlatformTypeSupported(kTestViewType), kResultFalse);
  TestParentWindow window;
  EXPECT_NE(view->attached(&window, kTestViewType), kResultOk);
  ViewRect size{};
  EXPECT_NE(view->getSize(&size), kResultOk);
  EXPECT_EQ(view->removed(), kResultOk);
  EXPECT_EQ(window.mOpenAttempts, 0);
  plug->terminate();
}

// Main inputs on lanes 0 and 1, a side-chain on lanes 2 and 3; each output is its main input plus its
// side-chain input.
class SidechainPlug final : public IPlugVST3 {
 public:
  // Has zero own parameters; ProcessBlockDouble adds lanes 2 and 3 to lanes 0 and 1.
  SidechainPlug() : IPlugVST3(0, "1-1 2-2 4-2", 1, "Keyed", "", "Tests", 0x10000, 3, 4, 0, false, false, false, 2) {
    CapturePresets("Init", 1);
  }
  void ProcessBlockDouble(double** inputs, double** outputs, int frames) override {
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < frames; ++i) outputs[c][i] = inputs[c][i] + inputs[c + 2][i];
  }
};

// Formats an audio input as name/channels/bus type, or "none" if the index is refused; bus type 0
// is main and 1 is aux.
std::string BusName(IComponent& component, int32 index) {
  BusInfo info{};
  if (component.getBusInfo(kAudio, kInput, index, info) != kResultOk) return "none";
  char name[128];
  copyString16ToAscii(info.name, name, sizeof name);
  return std::string(name) + "/" + std::to_string(info.channelCount) + "/" + std::to_string(info.busType);
}

TEST(PlugVst3SidechainTest, MainBusStaysFirstAndTheSidechainIsHeardWhileActive) {
  IPtr<SidechainPlug> plug = IPtr<SidechainPlug>::adopt(new SidechainPlug());
  ASSERT_EQ(plug->initialize(nullptr), kResultOk);
  IPtr<IComponent> component = queryInterfaceOf<IComponent>(plug->unknownIdentity());
  // By default both inputs are stereo, with the main bus first.
  EXPECT_EQ(BusName(*component, 0), "Main Input/2/0");
  EXPECT_EQ(BusName(*component, 1), "Aux Input/2/1");

  // Going by the expected names, this gives the main bus one channel and leaves the aux at two.
  SpeakerArrangement inputs[2] = {0x80000, 0x3};
  SpeakerArrangement output = 0x80000;
  ASSERT_EQ(plug->setBusArrangements(inputs, 2, &output, 1), kResultOk);
  EXPECT_EQ(BusName(*component, 0), "Input/1/0");
  EXPECT_EQ(BusName(*component, 1), "Aux Input/2/1");
  inputs[0] = 0x3;
  inputs[1] = 0x80000;
  output = 0x3;
  // Swapped: the main bus gets two channels, and the second bus, now one channel, is named
  // Sidechain Input.
  ASSERT_EQ(plug->setBusArrangements(inputs, 2, &output, 1), kResultOk);
  EXPECT_EQ(BusName(*component, 0), "Input/2/0");
  EXPECT_EQ(BusName(*component, 1), "Sidechain Input/1/1");
  // A single input arrangement for the two input buses is refused.
  ASSERT_EQ(plug->setBusArrangements(inputs, 1, &output, 1), kResultFalse);

  ProcessSetup setup{kRealtime, kSample64, 8, 44100};
  ASSERT_EQ(plug->setupProcessing(setup), kResultOk);
  // Main is all 1.0 and the key all 10.0. Both main channels share one buffer, and the key bus has
  // only one channel.
  std::vector<double> main(8, 1.0), key(8, 10.0), left(8), right(8);
  double* mainPtrs[2] = {main.data(), main.data()};
  double* keyPtrs[1] = {key.data()};
  double* outPtrs[2] = {left.data(), right.data()};
  AudioBusBuffers ins[2] = {};
  ins[0].numChannels = 2;
  ins[0].channelBuffers64 = mainPtrs;
  ins[1].numChannels = 1;
  ins[1].channelBuffers64 = keyPtrs;
  AudioBusBuffers out{};
  out.numChannels = 2;
  out.channelBuffers64 = outPtrs;
  ProcessData data{};
  data.symbolicSampleSize = kSample64;
  data.numSamples = 8;
  data.numInputs = 2;
  data.numOutputs = 1;
  data.inputs = ins;
  data.outputs = &out;
  // The side-chain bus is not active by default.
  ASSERT_EQ(plug->process(data), kResultOk);
  // With the side-chain inactive, the output is the main input alone.
  EXPECT_EQ(left[3], 1.0);
  ASSERT_EQ(component->activateBus(kAudio, kInput, 1, true), kResultOk);
  ASSERT_EQ(plug->process(data), kResultOk);
  // Active: left is 1 + 10. Right stays 1, so the one-channel key bus adds nothing to it.
  EXPECT_EQ(left[3], 11.0);
  EXPECT_EQ(right[3], 1.0);
  ASSERT_EQ(component->activateBus(kAudio, kInput, 1, false), kResultOk);
  ASSERT_EQ(plug->process(data), kResultOk);
  // Deactivating the bus drops the side-chain from the sum again.
  EXPECT_EQ(left[3], 1.0);
  plug->terminate();
}

}  // namespace
