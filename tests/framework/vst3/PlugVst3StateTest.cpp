// The state stream (the parameter values, then the bypass flag), units, program lists and re-initialisation of
// the test plug-in, through the component's and the controller's state calls.
#include "tests/framework/vst3/TestPlugHost.h"

#include "platform/vst3/IUnitInfo.h"

#include <cstring>
#include <limits>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace vst3test;

// The bytes the host should see: one double per parameter in index order, then an int32 bypass flag.
std::vector<uint8> StateBytes(const std::vector<double>& values, int32 bypass) {
  // Six values give 6 × 8 + 4 = 52 bytes, in native byte order, as `memcpy` copies them.
  std::vector<uint8> bytes(values.size() * sizeof(double) + sizeof bypass);
  std::memcpy(bytes.data(), values.data(), values.size() * sizeof(double));
  std::memcpy(bytes.data() + values.size() * sizeof(double), &bypass, sizeof bypass);
  return bytes;
}

// A stream that can neither seek nor tell; subclasses say how it reads and writes.
class UnseekableStream : public FObject, public IBStream {
 public:
  // Both position calls fail, so the plug-in has to read and write in order and trust only the
  // byte counts.
  tresult PLUGIN_API seek(int64, int32, int64*) override { return kResultFalse; }
  tresult PLUGIN_API tell(int64*) override { return kResultFalse; }
  // Reference counting and interface lookup are passed to `FObject`; `read` and `write` remain for
  // subclasses.
  tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override { return FObject::queryInterface(_iid, obj); }
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }
};

// A stream that takes only the first `room` bytes written to it.
class ShortStream : public UnseekableStream {
 public:
  explicit ShortStream(int32 room) : mRoom(room) {}
  tresult PLUGIN_API read(void*, int32, int32* numBytesRead) override {
    // Reading always fails and reports zero bytes; these streams are only written to.
    if (numBytesRead) *numBytesRead = 0;
    return kResultFalse;
  }
  tresult PLUGIN_API write(void*, int32 numBytes, int32* numBytesWritten) override {
    // Each write takes at most what room is left. Example with room 20: two 8-byte writes take 8
    // each, the third takes 4 of 8, and every write after that takes 0 and fails.
    const int32 taken = numBytes < mRoom ? numBytes : mRoom;
    mRoom -= taken;
    if (numBytesWritten) *numBytesWritten = taken;
    // A short write still returns `kResultOk`; only `numBytesWritten` shows that bytes were lost.
    return taken > 0 ? kResultOk : kResultFalse;
  }

 private:
  int32 mRoom;
};

// A stream that hands out its bytes truly but claims to have read more than it was asked for.
class OverReportingStream : public UnseekableStream {
 public:
  explicit OverReportingStream(std::vector<uint8> bytes) : mBytes(std::move(bytes)) {}
  tresult PLUGIN_API read(void* buffer, int32 numBytes, int32* numBytesRead) override {
    const int32 left = static_cast<int32>(mBytes.size()) - mPos;
    const int32 taken = numBytes < left ? numBytes : left;
    std::memcpy(buffer, mBytes.data() + mPos, static_cast<size_t>(taken));
    mPos += taken;
    // The bytes handed out are correct but the count is 4096 too high, so any reader that trusts
    // the count would move past the buffer.
    if (numBytesRead) *numBytesRead = taken + 4096;
    return kResultOk;
  }
  tresult PLUGIN_API write(void*, int32, int32*) override { return kResultFalse; }

 private:
  std::vector<uint8> mBytes;
  int32 mPos = 0;
};

class PlugVst3StateTest : public InstanceTest {
 protected:
  void SetUp() override {
    InstanceTest::SetUp();
    std::string error;
    // Prepared for 64-bit processing, as `Send` passes double buffers.
    ASSERT_TRUE(instance->prepare(48000, 64, kSample64, 2, error)) << error;
  }

  // Sends the values the way a host does, with the next block.
  void Send(std::initializer_list<std::pair<ParamID, double>> changes) {
    // Changes are queued first and reach the plug-in only with the block processed next.
    for (const auto& change : changes) instance->queueParameterChange(change.first, change.second);
    std::vector<double> in(16), out(16);
    double* ins[2] = {in.data(), in.data()};
    double* outs[2] = {out.data(), out.data()};
    ASSERT_TRUE(instance->process(ins, outs, 16));
  }

  std::vector<uint8> Saved() {
    std::vector<uint8> bytes;
    // `EXPECT_EQ` rather than `ASSERT_EQ`, so the bytes are still returned for comparison when
    // saving fails.
    EXPECT_EQ(SaveState(controller, &bytes), kResultOk);
    return bytes;
  }
};

TEST_F(PlugVst3StateTest, StateIsTheSixValuesThenTheBypassFlag) {
  // Defaults: 0 dB for both gains, 50, 13, and both auto flags 0, with bypass off.
  EXPECT_EQ(Saved(), StateBytes({0.0, 0.0, 50.0, 13.0, 0.0, 0.0}, 0));
  Send({{kBypassId, 1.0}, {kInputGain, 0.5}, {kEffectAmount, 0.25}, {kTrackType, 2.0 / 13}, {kAutoOutputGain, 1.0}});
  // Normalized values are saved as plain ones: input gain 0.5 gives -7.5 dB, 0.25 gives 25, 2/13
  // gives 2.
  EXPECT_EQ(Saved(), StateBytes({-7.5, 0.0, 25.0, 2.0, 0.0, 1.0}, 1));
}

TEST_F(PlugVst3StateTest, StateTravelsBetweenTwoInstancesWhicheverSideSavesIt) {
  Send({{kBypassId, 1.0}, {kOutputGain, 0.9}, {kTrackType, 4.0 / 13}, {kAutoInputGain, 1.0}});
  const vst3host::SavedState saved = instance->saveState();
  ASSERT_TRUE(saved.hasComponentState);
  ASSERT_TRUE(saved.hasControllerState);
  // The component and the controller save the same bytes.
  EXPECT_EQ(saved.componentState, saved.controllerState);

  auto other = NewInstance();
  ASSERT_TRUE(other->restoreState(saved));
  std::vector<uint8> restored;
  ASSERT_EQ(SaveState(other->controller(), &restored), kResultOk);
  // The restored instance must save exactly what this one saves now.
  EXPECT_EQ(restored, Saved());
  EXPECT_EQ(other->controller()->getParamNormalized(kBypassId), 1.0);
  EXPECT_NEAR(other->controller()->getParamNormalized(kOutputGain), 0.9, 1e-12);

  // A host that keeps only the component's state.
  auto third = NewInstance();
  IPtr<vst3host::MemoryStream> stream =
      IPtr<vst3host::MemoryStream>::adopt(new vst3host::MemoryStream(saved.componentState));
  // Only the component is given the state, yet the controller saves the same bytes, so one
  // `setState` reaches both sides.
  ASSERT_EQ(third->component()->setState(stream.get()), kResultOk);
  ASSERT_EQ(SaveState(third->controller(), &restored), kResultOk);
  EXPECT_EQ(restored, saved.componentState);
}

TEST_F(PlugVst3StateTest, EveryCutStateIsRefusedAndChangesNothing) {
  Send({{kInputGain, 1.0}, {kBypassId, 1.0}});
  const std::vector<uint8> before = Saved();
  const std::vector<uint8> other = StateBytes({-3.0, 2.0, 10.0, 1.0, 1.0, 0.0}, 0);
  // Every length from 0 to 51 bytes is tried, so a cut inside any field, including the bypass
  // flag, is covered.
  for (size_t length = 0; length < other.size(); ++length) {
    const std::vector<uint8> cut(other.begin(), other.begin() + static_cast<std::ptrdiff_t>(length));
    EXPECT_NE(LoadState(controller, cut), kResultOk) << length;
    IPtr<vst3host::MemoryStream> stream = IPtr<vst3host::MemoryStream>::adopt(new vst3host::MemoryStream(cut));
    EXPECT_NE(instance->component()->setState(stream.get()), kResultOk) << length;
    // After each refusal the saved state must equal the one from before the loop, so a cut load
    // changes no value, not even partly.
    ASSERT_EQ(Saved(), before) << length;
  }
  EXPECT_EQ(LoadState(controller, other), kResultOk);
  EXPECT_EQ(Saved(), other);
}

TEST_F(PlugVst3StateTest, NonFiniteValuesAndNullStreamsAreRefused) {
  const std::vector<uint8> before = Saved();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // A NaN in the first value and -inf in the last value; each must refuse the whole stream.
  for (const std::vector<double>& values :
       {std::vector<double>{nan, 0, 50, 13, 0, 0}, std::vector<double>{0, 0, 50, 13, 0, -inf}}) {
    EXPECT_NE(LoadState(controller, StateBytes(values, 1)), kResultOk);
    EXPECT_EQ(Saved(), before);
  }
  EXPECT_NE(controller->setState(nullptr), kResultOk);
  EXPECT_NE(controller->getState(nullptr), kResultOk);
  EXPECT_NE(instance->component()->setState(nullptr), kResultOk);
  // Values beyond a range are taken to its end.
  EXPECT_EQ(LoadState(controller, StateBytes({99, -99, 50, 13, 0, 0}, 0)), kResultOk);
  // 99 and -99 are held to the gain range ends of +15 and -15 dB.
  EXPECT_EQ(Saved(), StateBytes({15, -15, 50, 13, 0, 0}, 0));
}

TEST_F(PlugVst3StateTest, AStreamClaimingMoreBytesThanAskedIsRefused) {
  const std::vector<uint8> before = Saved();
  const std::vector<uint8> other = StateBytes({-3.0, 2.0, 10.0, 1.0, 1.0, 0.0}, 1);
  // Each side gets its own stream, as the first read consumes the bytes.
  IPtr<OverReportingStream> forController = IPtr<OverReportingStream>::adopt(new OverReportingStream(other));
  EXPECT_NE(controller->setState(forController.get()), kResultOk);
  IPtr<OverReportingStream> forComponent = IPtr<OverReportingStream>::adopt(new OverReportingStream(other));
  EXPECT_NE(instance->component()->setState(forComponent.get()), kResultOk);
  EXPECT_EQ(Saved(), before);
}

TEST_F(PlugVst3StateTest, BypassFieldAndLongerStreams) {
  // A nonzero bypass field of 7 loads and is saved back as 1.
  EXPECT_EQ(LoadState(controller, StateBytes({1, 2, 3, 4, 1, 0}, 7)), kResultOk);
  EXPECT_EQ(Saved(), StateBytes({1, 2, 3, 4, 1, 0}, 1));
  std::vector<uint8> longer = StateBytes({-1, -2, 30, 5, 0, 1}, 0);
  // Eight extra bytes after a full state are ignored and the load succeeds.
  longer.insert(longer.end(), {9, 9, 9, 9, 9, 9, 9, 9});
  EXPECT_EQ(LoadState(controller, longer), kResultOk);
  EXPECT_EQ(Saved(), StateBytes({-1, -2, 30, 5, 0, 1}, 0));
}

TEST_F(PlugVst3StateTest, SavingIntoAStreamThatRefusesBytesFails) {
  // Every room is less than the 52 bytes a state needs; with 20, 48 or 50, some writes succeed
  // before the stream runs out.
  for (int32 room : {0, 20, 48, 50}) {
    IPtr<ShortStream> stream = IPtr<ShortStream>::adopt(new ShortStream(room));
    EXPECT_NE(controller->getState(stream.get()), kResultOk) << room;
    EXPECT_NE(instance->component()->getState(stream.get()), kResultOk) << room;
  }
}

TEST_F(PlugVst3StateTest, UnitsAndProgramLists) {
  // Unit and program list information is reached through the component.
  IPtr<IUnitInfo> units = queryInterfaceOf<IUnitInfo>(instance->component());
  ASSERT_TRUE(units);
  EXPECT_EQ(units->getUnitCount(), 1);
  UnitInfo unit{};
  ASSERT_EQ(units->getUnitInfo(0, unit), kResultOk);
  EXPECT_EQ(unit.id, kRootUnitId);
  EXPECT_EQ(unit.parentUnitId, kNoParentUnitId);
  EXPECT_EQ(unit.programListId, kNoProgramListId);
  EXPECT_EQ(Text8(unit.name), "Root Unit");
  // Indexes 1 and -1 lie outside the single unit.
  EXPECT_NE(units->getUnitInfo(1, unit), kResultOk);
  EXPECT_NE(units->getUnitInfo(-1, unit), kResultOk);
  EXPECT_EQ(units->getSelectedUnit(), kRootUnitId);

  EXPECT_EQ(units->getProgramListCount(), 0);
  ProgramListInfo list{};
  ASSERT_EQ(units->getProgramListInfo(0, list), kResultOk);
  // The program list shares its id with the preset parameter.
  EXPECT_EQ(static_cast<ParamID>(list.id), kPresetId);
  EXPECT_EQ(Text8(list.name), "Factory Presets");
  EXPECT_EQ(list.programCount, 1);
  EXPECT_NE(units->getProgramListInfo(1, list), kResultOk);
  String128 name{};
  // The list id passed to `getProgramName` is the preset parameter id cast to `ProgramListID`.
  ASSERT_EQ(units->getProgramName(static_cast<ProgramListID>(kPresetId), 0, name), kResultOk);
  EXPECT_EQ(Text8(name), "-");
  ASSERT_EQ(units->getProgramName(static_cast<ProgramListID>(kPresetId), 5, name), kResultOk);
  EXPECT_EQ(Text8(name), "");
  EXPECT_NE(units->getProgramName(3, 0, name), kResultOk);
  EXPECT_EQ(units->selectUnit(0), kNotImplemented);
  EXPECT_EQ(units->hasProgramPitchNames(0, 0), kNotImplemented);
}

TEST_F(PlugVst3StateTest, InitializeAfterTerminateRegistersOnce) {
  IComponent* component = instance->component();
  ASSERT_EQ(component->terminate(), kResultOk);
  IPtr<vst3host::HostApplication> host = IPtr<vst3host::HostApplication>::adopt(new vst3host::HostApplication("Host"));
  // Initialising again after `terminate` must give the same 8 parameters and single buses, not a
  // second copy of each.
  ASSERT_EQ(component->initialize(host->unknownIdentity()), kResultOk);
  EXPECT_EQ(controller->getParameterCount(), 8);
  EXPECT_EQ(component->getBusCount(kAudio, kInput), 1);
  EXPECT_EQ(component->getBusCount(kAudio, kOutput), 1);
  EXPECT_EQ(component->getBusCount(kEvent, kInput), 0);
}

}  // namespace
