// Block processing: the signal path and its edge cases, with the plug-in driven directly the way the
// framework's lanes drive it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <random>

#include "tests/plugin/BlockRunner.h"
#include "tests/plugin/HostlessPlugin.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

StereoSignal Noise(size_t frames, double amplitude, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-amplitude, amplitude);
  StereoSignal signal(frames);
  for (size_t i = 0; i < frames; ++i) {
    signal.left[i] = uniform(generator);
    signal.right[i] = uniform(generator);
  }
  return signal;
}

bool AllFinite(const StereoSignal& signal) {
  for (size_t i = 0; i < signal.Frames(); ++i) {
    if (!std::isfinite(signal.left[i]) || !std::isfinite(signal.right[i])) return false;
  }
  return true;
}

TEST(PluginParameters, DefinitionsAndDefaults) {
  VorlixBrindlemoss plugin;
  ASSERT_EQ(6, plugin.NParams());
  const char* titles[] = {"Input Gain", "Output Gain",     "Effect Amount",
                          "Track Type", "Auto Input Gain", "Auto Output Gain"};
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(titles[i], plugin.GetParam(i)->Title());
  for (int gain : {kInputGain, kOutputGain}) {
    const IParam* param = plugin.GetParam(gain);
    EXPECT_EQ(kParamDouble, param->mKind);
    EXPECT_EQ(-15, param->mRangeLo);
    EXPECT_EQ(15, param->mRangeHi);
    EXPECT_EQ(2.0, param->mTaperPower);
    EXPECT_STREQ("dB", param->UnitText());
    EXPECT_DOUBLE_EQ(0.5, param->NormalizePlain(-7.5));
  }
  char text[32];
  plugin.GetParam(kTrackType)->FormatValue(plugin.GetParam(kTrackType)->mPlainValue, false, text, sizeof text, true);
  EXPECT_STREQ("Generic Instrument", text);
  EXPECT_EQ(14, plugin.GetParam(kTrackType)->CountValueTexts());
  EXPECT_STREQ("Acoustic kick drum", plugin.GetParam(kTrackType)->TextForValue(0));
  EXPECT_EQ(50, plugin.GetParam(kEffectAmount)->mPlainValue);
  EXPECT_STREQ("%", plugin.GetParam(kEffectAmount)->UnitText());
  EXPECT_STREQ("on", plugin.GetParam(kAutoInputGain)->TextForValue(1));
  EXPECT_EQ(1, plugin.NPresets());
  EXPECT_STREQ("-", plugin.PresetTitle(0));
}

TEST(PluginProcessing, AFreshInstanceIsSilentUntilItsGainsAreAnnounced) {
  VorlixBrindlemoss plugin;
  plugin.SetMaxBlockFrames(256);
  const StereoSignal output = RunBlocks(plugin, StereoSignal(256, 0.5, 0.5), 256);
  for (size_t i = 0; i < output.Frames(); ++i) ASSERT_EQ(0.0, output.left[i] + output.right[i]);
}

TEST(PluginProcessing, AnEmptyBlockTouchesNothing) {
  auto plugin = MakePreparedPlugin(48000);
  RunBlocks(*plugin, StereoSignal(512, 0.3, 0.3), 512);
  const double envelope = plugin->mInputFollower.mEnvelope;
  double left = 7, right = 7;
  double* inputs[2] = {&left, &right};
  double* outputs[2] = {&left, &right};
  for (int n : {0, -5}) plugin->ProcessBlockDouble(inputs, outputs, n);
  EXPECT_EQ(7, left);
  EXPECT_EQ(envelope, plugin->mInputFollower.mEnvelope);
}

TEST(PluginProcessing, InputLevelIsTheHalvedSumOrTheLeftChannelAlone) {
  struct Case {
    double left, right;
    bool rightConnected;
    double level;
  };
  for (const Case& c :
       {Case{0.5, 0.5, true, 0.5}, Case{0.5, -0.5, true, 0.0}, Case{0.5, 0.1, true, 0.3}, Case{0.4, 0.9, false, 0.4}}) {
    auto plugin = MakePreparedPlugin(44100);
    plugin->MarkInputsConnected(1, 1, c.rightConnected);
    RunBlocks(*plugin, StereoSignal(44100 * 4, c.left, c.right), 512);
    EXPECT_NEAR(c.level, plugin->mInputFollower.mEnvelope, 1e-12) << c.left << " " << c.right;
  }
}

// Without the automatic input gain the input follower runs after the block, beside the output follower,
// reading the host's input again; it must hear exactly what it hears before the block when the automatic
// gain needs it there, also where the host processes in place and with samples that count as silence.
TEST(PluginProcessing, InputFollowerHearsTheSameBeforeOrAfterTheBlock) {
  for (bool rightConnected : {true, false}) {
    auto before = MakePreparedPlugin(48000);
    auto after = MakePreparedPlugin(48000);
    SetNormalized(*before, kAutoInputGain, 1);
    for (auto* plugin : {before.get(), after.get()}) {
      plugin->MarkInputsConnected(1, 1, rightConnected);
      plugin->mInputFollower.mPeakHold = 0;
    }
    StereoSignal input = Noise(48000, 0.8, 7);
    input.left[700] = kNaN;
    input.right[9000] = kInf;
    // Each plug-in processes the same copy of the input in place.
    StereoSignal beforeLanes = input, afterLanes = input;
    std::lock_guard<IInstanceLock> beforeProcessing(before->InstanceLock());
    std::lock_guard<IInstanceLock> afterProcessing(after->InstanceLock());
    for (size_t start = 0; start < input.Frames(); start += 480) {
      double* beforeBlock[2] = {beforeLanes.left.data() + start, beforeLanes.right.data() + start};
      double* afterBlock[2] = {afterLanes.left.data() + start, afterLanes.right.data() + start};
      before->ProcessBlockDouble(beforeBlock, beforeBlock, 480);
      after->ProcessBlockDouble(afterBlock, afterBlock, 480);
      ASSERT_EQ(before->mInputFollower.mEnvelope, after->mInputFollower.mEnvelope) << start;
      ASSERT_EQ(before->mInputFollower.mPeakHold, after->mInputFollower.mPeakHold) << start;
    }
  }
}

TEST(PluginProcessing, AnUnconnectedRightInputIsSilenceWhateverItsBufferHolds) {
  auto withStaleRight = MakePreparedPlugin(48000);
  auto withSilentRight = MakePreparedPlugin(48000);
  // A stereo passage, then the host switches to mono and the right lane keeps its old samples.
  const StereoSignal stereo = Noise(4096, 0.5, 1);
  RunBlocks(*withStaleRight, stereo, 512);
  RunBlocks(*withSilentRight, stereo, 512);
  withStaleRight->MarkInputsConnected(1, 1, false);
  withSilentRight->MarkInputsConnected(1, 1, false);
  StereoSignal mono = Noise(4096, 0.5, 2);
  const StereoSignal stale = RunBlocks(*withStaleRight, mono, 512);
  for (double& sample : mono.right) sample = 0;
  const StereoSignal silent = RunBlocks(*withSilentRight, mono, 512);
  EXPECT_EQ(silent.left, stale.left);
  EXPECT_EQ(silent.right, stale.right);
}

TEST(PluginProcessing, BlocksLongerThanTheAnnouncedSizeAreProcessedWhole) {
  auto plugin = MakePreparedPlugin(48000, 64);
  const StereoSignal output = RunBlocks(*plugin, Noise(1000, 0.5, 3), 1000);
  EXPECT_TRUE(AllFinite(output));
  EXPECT_NE(0.0, output.left[999]);
}

TEST(PluginProcessing, NullLanesReadAsSilenceAndAreNotWritten) {
  auto plugin = MakePreparedPlugin(48000);
  std::vector<double> left(64, 0.25), out(64, 9.0);
  double* inputs[2] = {left.data(), nullptr};
  double* outputs[2] = {nullptr, out.data()};
  std::lock_guard<IInstanceLock> processing(plugin->InstanceLock());
  plugin->ProcessBlockDouble(inputs, outputs, 64);
  for (double sample : out) EXPECT_TRUE(std::isfinite(sample));
}

// One sample in a million being NaN or infinite must not end the instance's sound: such samples count
// as silence, so the output equals that of an instance that heard silence in their place.
TEST(PluginRobustness, NonFiniteInputSamplesCountAsSilence) {
  for (double bad : {kNaN, kInf, -kInf}) {
    auto plugin = MakePreparedPlugin(44100);
    auto reference = MakePreparedPlugin(44100);
    StereoSignal input = Noise(8192, 0.3, 4);
    StereoSignal silenced = input;
    for (size_t i = 1000; i < 1100; ++i) {
      input.left[i] = bad;
      input.right[i + 50] = bad;
      silenced.left[i] = 0;
      silenced.right[i + 50] = 0;
    }
    const StereoSignal output = RunBlocks(*plugin, input, 512);
    EXPECT_EQ(RunBlocks(*reference, silenced, 512).left, output.left) << bad;
    EXPECT_TRUE(AllFinite(output)) << bad;
  }
}

// Finite input near the largest double overflows inside the filters; the block that did it is
// silenced and everything that heard it starts again, so the next block is clean.
TEST(PluginRobustness, AnOverflowInsideTheChainIsForgottenAfterOneBlock) {
  for (int type : {0, 4, 13}) {
    auto plugin = MakePreparedPlugin(48000);
    SetPlain(*plugin, kTrackType, type);
    StereoSignal input = Noise(4096, 0.3, 5);
    for (size_t i = 512; i < 520; ++i) input.left[i] = input.right[i] = 1e308;
    const StereoSignal output = RunBlocks(*plugin, input, 512);
    EXPECT_TRUE(AllFinite(output)) << type;
    double loudest = 0;
    for (size_t i = 1024; i < output.Frames(); ++i) loudest = std::max(loudest, std::fabs(output.left[i]));
    EXPECT_GT(loudest, 0.0) << type;
    EXPECT_LT(loudest, 4.0) << type;
    EXPECT_TRUE(plugin->mInputFollower.IsFinite());
    EXPECT_TRUE(plugin->mOutputFollower.IsFinite());
  }
}

// The block that overflowed is silenced before the output follower hears it: the follower is left as the
// clearing leaves it, with the peak hold it had before that block, however loud the block got before it
// overflowed.
TEST(PluginRobustness, TheOutputFollowerHearsTheSilencedBlockNotTheOverflow) {
  auto plugin = MakePreparedPlugin(48000);
  SetPlain(*plugin, kTrackType, 0);
  RunBlocks(*plugin, Noise(1024, 0.3, 5), 512);
  const double peakHold = plugin->mOutputFollower.mPeakHold;
  StereoSignal input = Noise(512, 0.3, 6);
  for (size_t i = 100; i < 108; ++i) input.left[i] = input.right[i] = 1e308;
  const StereoSignal output = RunBlocks(*plugin, input, 512);
  for (size_t i = 0; i < output.Frames(); ++i) {
    ASSERT_EQ(output.left[i], 0.0) << i;
    ASSERT_EQ(output.right[i], 0.0) << i;
  }
  EXPECT_EQ(plugin->mOutputFollower.mEnvelope, 0.0);
  EXPECT_EQ(plugin->mOutputFollower.mPeakHold, peakHold);
}

// Hosts may set up any rate from 1 Hz to 10 MHz; filters designed beyond their Nyquist frequency must
// not leave the instance sounding NaN.
TEST(PluginRobustness, ExtremeSampleRatesGiveFiniteOutput) {
  for (double rate : {1.0, 7.5, 1000.0, 1e7}) {
    for (int type : {0, 6, 7, 12}) {
      auto plugin = MakePreparedPlugin(rate, 512);
      SetPlain(*plugin, kTrackType, type);
      EXPECT_TRUE(AllFinite(RunBlocks(*plugin, Noise(4096, 0.5, 7), 512))) << rate << " Hz, type " << type;
    }
  }
}

TEST(PluginRobustness, ActivationStartsFromSilence) {
  auto plugin = MakePreparedPlugin(48000);
  RunBlocks(*plugin, Noise(4096, 0.8, 6), 512);
  plugin->ActivationChanged(false);
  plugin->ActivationChanged(true);
  EXPECT_EQ(0.0, plugin->mInputFollower.mEnvelope);
  EXPECT_EQ(0.0, plugin->mOutputFollower.mEnvelope);
  EXPECT_EQ(1.0, plugin->mVCA.mGain);
  EXPECT_EQ(0.0, plugin->mEQ.mHighPass.HistoryAt(0, 0, 0));
}

}  // namespace
