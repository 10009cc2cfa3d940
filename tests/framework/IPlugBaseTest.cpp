/*
 * Exercises IPlugBase through FakePlug, a subclass that records what the base passes on. mInformed
 * holds values reported to the host, mChanges holds (parameter, source) pairs announced to the
 * plug-in, and a FakeEditor records values pushed to its controls. Standalone tests check
 * construction defaults, channel configurations, host identity, bus names and sample rate. The
 * IPlugBaseTraffic fixture then drives edits from the editor and from the host, checking that bad
 * input is stopped before reaching any of those records. The last tests cover beat length and MIDI
 * pass-through.
 */
#include "framework/IPlugBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "tests/framework/FakePlug.h"

namespace {

// Indices outside the parameter list give null rather than failing, and a preset index past the
// list gives an empty title.
TEST(IPlugBaseConstruction, FreshInstance) {
  FakePlug plug;
  EXPECT_EQ(plug.NParams(), 6);
  EXPECT_EQ(plug.GetParam(0)->mKind, kParamNone);
  EXPECT_EQ(plug.GetParam(6), nullptr);
  EXPECT_EQ(plug.GetParam(-1), nullptr);
  EXPECT_EQ(plug.NPresets(), 1);
  EXPECT_FALSE(plug.GetPreset(0)->mInUse);
  EXPECT_STREQ(plug.PresetTitle(0), "empty");
  EXPECT_STREQ(plug.PresetTitle(1), "");
  EXPECT_EQ(plug.NInChannels(), 2);
  EXPECT_EQ(plug.NOutChannels(), 2);
  EXPECT_EQ(plug.HostId(), kHostUninit);
  EXPECT_EQ(plug.SampleRate(), 44100.0);
  EXPECT_EQ(plug.MaxBlockFrames(), 0);
  EXPECT_EQ(plug.GetEditor(), nullptr);
  EXPECT_EQ(plug.PresetIndex(), 0);
}

TEST(IPlugBaseConstruction, ChannelConfigurationsDecideLanesAndLegalIo) {
  // The string lists in-out pairs, and LegalIO treats -1 as any count on that side while otherwise
  // requiring a listed pair.
  FakePlug plug(1, "1-1 2-2");
  EXPECT_TRUE(plug.LegalIO(2, 2));
  EXPECT_FALSE(plug.LegalIO(1, 2));
  EXPECT_TRUE(plug.LegalIO(-1, 2));
  EXPECT_TRUE(plug.LegalIO(1, -1));
  EXPECT_FALSE(plug.LegalIO(3, -1));

  FakePlug empty(1, "");
  // An empty configuration string gives no lanes, yet 0-0 is still legal.
  EXPECT_EQ(empty.NInChannels() + empty.NOutChannels(), 0);
  EXPECT_TRUE(empty.LegalIO(0, 0));

  // Lane counts take the largest of each side: 3 in from "3-2", 2 out.
  FakePlug sideChain(1, "2-2 3-2");
  EXPECT_EQ(sideChain.NInChannels(), 3);
  EXPECT_EQ(sideChain.NOutChannels(), 2);
}

TEST(IPlugBaseIdentity, HostVersionsAndApi) {
  FakePlug plug;
  plug.SetHost("Logic Pro X", 0x0A0203);
  EXPECT_EQ(plug.HostId(), kHostLogic);
  // 0x0A0203 holds 10.2.3 one byte per part. The decimal form is 10 * 10000 + 2 * 100 + 3 =
  // 100203, and the plug-in's 0x10101 reads likewise as 10101.
  EXPECT_EQ(plug.HostVersion(false), 0x0A0203);
  EXPECT_EQ(plug.HostVersion(true), 100203);
  EXPECT_EQ(plug.PluginVersion(true), 10101);
  EXPECT_EQ(plug.PluginVersion(false), 0x10101);
  char text[16];
  plug.FormatPluginVersion(text, sizeof text);
  EXPECT_STREQ(text, "v1.1.1");
  plug.FormatHostVersion(text, sizeof text);
  EXPECT_STREQ(text, "v10.2.3");
  EXPECT_STREQ(plug.ApiName(), "VST3");
  EXPECT_STREQ(plug.ArchName(), "x64");
  // A null name gives kHostUnknown, not the kHostUninit of a fresh instance.
  plug.SetHost(nullptr, 0);
  EXPECT_EQ(plug.HostId(), kHostUnknown);
}

// Naming an existing index renames that bus. The input name at index 2 is dropped, while the
// output name at 5 lands as bus 1, and negative indices are ignored.
TEST(IPlugBaseIdentity, BusNames) {
  FakePlug plug;
  plug.NameInputBus(0, "Main Input");
  plug.NameInputBus(1, "Aux Input");
  plug.NameInputBus(2, "Ignored");
  plug.NameInputBus(0, "Renamed");
  plug.NameOutputBus(0, "Output 1");
  plug.NameOutputBus(5, "Output 2");  // beyond the list: appended
  plug.NameOutputBus(-1, "Ignored");
  EXPECT_STREQ(plug.InputBusName(0), "Renamed");
  EXPECT_STREQ(plug.InputBusName(1), "Aux Input");
  EXPECT_STREQ(plug.InputBusName(2), "");
  EXPECT_STREQ(plug.OutputBusName(1), "Output 2");
  EXPECT_STREQ(plug.OutputBusName(-1), "");
}

TEST(IPlugBaseIdentity, SampleRateMustBeFiniteAndPositive) {
  FakePlug plug;
  // A refused rate leaves the last accepted one, 48000, in place.
  EXPECT_TRUE(plug.StoreSampleRate(48000.0));
  for (double bad : {0.0, -44100.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
    EXPECT_FALSE(plug.StoreSampleRate(bad));
  EXPECT_EQ(plug.SampleRate(), 48000.0);
}

// Three parameters of different kinds: a -15..15 dB double, where 0.75 normalized is 7.5, a
// 14-value enum spanning 0..13, and a bool.
class IPlugBaseTraffic : public ::testing::Test {
 protected:
  void SetUp() override {
    plug.GetParam(0)->DefineDouble("Gain", 0, -15, 15, 0.1, "dB");
    plug.GetParam(1)->DefineEnum("Type", 2, 14);
    plug.GetParam(2)->DefineBool("Auto", false);
  }
  FakePlug plug{3};
};

TEST_F(IPlugBaseTraffic, EditorEditSetsInformsAndAnnounces) {
  // One editor edit stores the plain value, reports the normalized value to the host once, and
  // announces the change to the plug-in as kSourceEdit.
  plug.SetParameterFromGUI(0, 0.75);
  EXPECT_DOUBLE_EQ(plug.GetParam(0)->mPlainValue, 7.5);
  ASSERT_EQ(plug.mInformed.size(), 1u);
  EXPECT_EQ(plug.mInformed[0], std::make_pair(0, 0.75));
  EXPECT_EQ(plug.mChanges, (std::vector<FakePlug::Change>{{0, kSourceEdit}}));
}

// NaN and indices outside the three parameters are dropped before anything is recorded.
// Out-of-range finite and infinite values are limited to 1 and 0 before the host hears them.
TEST_F(IPlugBaseTraffic, BadEditorValuesNeverReachHostOrPlugin) {
  plug.SetParameterFromGUI(0, std::numeric_limits<double>::quiet_NaN());
  plug.SetParameterFromGUI(7, 0.5);
  plug.SetParameterFromGUI(-1, 0.5);
  EXPECT_TRUE(plug.mInformed.empty());
  EXPECT_TRUE(plug.mChanges.empty());
  EXPECT_EQ(plug.GetParam(0)->mPlainValue, 0.0);

  plug.SetParameterFromGUI(0, 1.5);
  plug.SetParameterFromGUI(0, -std::numeric_limits<double>::infinity());
  ASSERT_EQ(plug.mInformed.size(), 2u);
  EXPECT_EQ(plug.mInformed[0].second, 1.0);
  EXPECT_EQ(plug.mInformed[1].second, 0.0);
  EXPECT_EQ(plug.GetParam(0)->mPlainValue, -15.0);
}

TEST_F(IPlugBaseTraffic, HostValueSetsShowsAndAnnouncesWithoutReportingBack) {
  auto* editor = new FakeEditor();
  plug.BindGraphics(editor);
  editor->mPushes.clear();
  // Lets FakeEditor record whether this instance lock was held at each push.
  editor->mWatchedLock = &plug.Lock();
  plug.SetParameterFromHost(0, 0.75);
  EXPECT_DOUBLE_EQ(plug.GetParam(0)->mPlainValue, 7.5);
  ASSERT_EQ(editor->mPushes.size(), 1u);
  EXPECT_EQ(editor->mPushes[0].paramIdx, 0);
  EXPECT_EQ(editor->mPushes[0].value, 0.75);
  EXPECT_TRUE(editor->mPushes[0].normalized);
  EXPECT_TRUE(editor->mPushes[0].underLock);
  EXPECT_EQ(plug.mChanges, (std::vector<FakePlug::Change>{{0, kSourceEdit}}));
  // The value came from the host: telling it again would echo its own automation back.
  EXPECT_TRUE(plug.mInformed.empty());
}

// The host path keeps the same guards: nothing reaches the editor or the plug-in for NaN or a bad
// index, and pushed values are already limited to 0..1.
TEST_F(IPlugBaseTraffic, BadHostValuesNeverReachEditorOrPlugin) {
  auto* editor = new FakeEditor();
  plug.BindGraphics(editor);
  editor->mPushes.clear();
  plug.SetParameterFromHost(0, std::numeric_limits<double>::quiet_NaN());
  plug.SetParameterFromHost(7, 0.5);
  plug.SetParameterFromHost(-1, 0.5);
  EXPECT_TRUE(editor->mPushes.empty());
  EXPECT_TRUE(plug.mChanges.empty());
  EXPECT_EQ(plug.GetParam(0)->mPlainValue, 0.0);

  plug.SetParameterFromHost(0, 1.5);
  plug.SetParameterFromHost(0, -std::numeric_limits<double>::infinity());
  ASSERT_EQ(editor->mPushes.size(), 2u);
  EXPECT_EQ(editor->mPushes[0].value, 1.0);
  EXPECT_EQ(editor->mPushes[1].value, 0.0);
  EXPECT_EQ(plug.GetParam(0)->mPlainValue, -15.0);
}

TEST_F(IPlugBaseTraffic, HostValueWithoutAnEditorStillReachesThePlugin) {
  // With no editor bound, 1.0 on the 14-value enum still lands on its top value, 13.
  plug.SetParameterFromHost(1, 1.0);
  EXPECT_EQ(plug.GetParam(1)->mPlainValue, 13.0);
  EXPECT_EQ(plug.mChanges, (std::vector<FakePlug::Change>{{1, kSourceEdit}}));
}

// ParamChanged starts a second editor edit while the first is still in progress on the same
// thread. This only finishes because that thread may take the instance lock it already holds, and
// both changes are announced.
TEST_F(IPlugBaseTraffic, EditFromInsideTheChangeHandlerDoesNotDeadlock) {
  struct Reentrant : FakePlug {
    using FakePlug::FakePlug;
    void ParamChanged(int paramIdx, int source) override {
      FakePlug::ParamChanged(paramIdx, source);
      if (paramIdx == 0) SetParameterFromGUI(1, 1.0);
    }
  } reentrant(2);
  reentrant.GetParam(1)->DefineInt("Follower", 0, 0, 10);
  reentrant.SetParameterFromGUI(0, 0.5);
  EXPECT_EQ(reentrant.GetParam(1)->mPlainValue, 10.0);
  EXPECT_EQ(reentrant.mChanges.size(), 2u);
}

// Binding null leaves no editor.
TEST_F(IPlugBaseTraffic, BindGraphicsPushesAndOwnsTheEditor) {
  plug.BindGraphics(nullptr);
  EXPECT_EQ(plug.GetEditor(), nullptr);

  bool destroyed = false;
  {
    FakePlug owner(3);
    owner.GetParam(0)->DefineDouble("Gain", 7.5, -15, 15, 0.1);
    auto* editor = new FakeEditor(&destroyed);
    owner.BindGraphics(editor);
    EXPECT_EQ(owner.GetEditor(), editor);
    // Binding creates the surface once and pushes all three normalized values (7.5 of -15..15 is
    // 0.75); RefreshParamControls pushes plain values instead.
    EXPECT_EQ(editor->mSurfacesCreated, 1);
    ASSERT_EQ(editor->mPushes.size(), 3u);
    EXPECT_EQ(editor->mPushes[0].paramIdx, 0);
    EXPECT_DOUBLE_EQ(editor->mPushes[0].value, 0.75);
    EXPECT_TRUE(editor->mPushes[0].normalized);

    editor->mPushes.clear();
    owner.RefreshParamControls();
    ASSERT_EQ(editor->mPushes.size(), 3u);
    EXPECT_EQ(editor->mPushes[0].value, 7.5);
    EXPECT_FALSE(editor->mPushes[0].normalized);

    owner.BindGraphics(editor);  // binding it again must not free it
    EXPECT_FALSE(destroyed);
  }
  // The instance owns the editor and frees it with itself at the end of the scope.
  EXPECT_TRUE(destroyed);
}

TEST_F(IPlugBaseTraffic, ReportAndAnnounceAll) {
  plug.ReportAllParamsToHost();
  ASSERT_EQ(plug.mInformed.size(), 3u);
  EXPECT_DOUBLE_EQ(plug.mInformed[0].second, 0.5);
  EXPECT_DOUBLE_EQ(plug.mInformed[1].second, 2.0 / 13.0);
  plug.AnnounceAllParamsAsEdits();
  plug.AnnounceAllParams(kSourceRestore);
  // Edits are recorded as source 0, and the restores announced with kSourceRestore as 1.
  EXPECT_EQ(plug.mChanges, (std::vector<FakePlug::Change>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}));
}

TEST(IPlugBaseHost, BeatLength) {
  FakePlug plug;
  // A zero or NaN tempo gives 0 instead of a division result.
  EXPECT_DOUBLE_EQ(plug.BeatLengthInSamples(), 22050.0);
  plug.mTempo = 0.0;
  EXPECT_EQ(plug.BeatLengthInSamples(), 0.0);
  plug.mTempo = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(plug.BeatLengthInSamples(), 0.0);
}

TEST(IPlugBaseHost, MidiIsPassedThroughAndDroppedByTheAdapter) {
  FakePlug plug;
  IMidiEvent events[3];
  events[0].SetNoteOn(60, 100, 0, 0);
  events[1].SetNoteOff(60, 10, 0);
  events[2].SetController(7, 0.5, 0);
  // A received message goes straight to the emit path.
  plug.ReceiveMidiMessage(&events[0]);
  EXPECT_EQ(plug.mEmitted.size(), 1u);
  // The batch reports failure while the fake's emits fail, yet all three messages are still tried.
  EXPECT_FALSE(plug.EmitMidiMessages(events, 3));
  EXPECT_EQ(plug.mEmitted.size(), 4u);  // every message is sent even after a failure
  plug.mEmitSucceeds = true;
  EXPECT_TRUE(plug.EmitMidiMessages(events, 3));
  // Starting from "x" shows that NameForKey clears the buffer when it has no name for the key.
  char name[8] = "x";
  EXPECT_FALSE(plug.NameForKey(60, name));
  EXPECT_STREQ(name, "");
}

}  // namespace
