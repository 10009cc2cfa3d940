// The automatic gains put the held peak of their side at -18 dBFS within the gain's range, and only
// a host recognised as Logic is told about the change.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/plugin/BlockRunner.h"
#include "tests/plugin/HostlessPlugin.h"

namespace {

// Every plug-in here runs at this rate, so a signal of 4 s is 4 × 22050 = 88200 frames.
constexpr double kRate = 22050;
constexpr double kPi = 3.141592653589793;

double Decibels(double gain) { return 20 * std::log10(gain); }

// The input gain in dB that puts a held peak at -18 dBFS.
double GainForPeak(double peak) { return Decibels(0.125893 / peak); }

// A normalized value of 1 switches the automatic input gain on before any audio is run.
std::unique_ptr<VorlixBrindlemoss> AutoInputPlugin() {
  auto plugin = MakePreparedPlugin(kRate);
  SetNormalized(*plugin, kAutoInputGain, 1);
  return plugin;
}

// Reads the parameter's plain value, in dB, rather than the linear gain the plug-in applies.
double InputGainDb(const VorlixBrindlemoss& plugin) { return plugin.GetParam(kInputGain)->mPlainValue; }

// Both channels carry the same tone, and the frame count truncates seconds × kRate.
StereoSignal Sine(double seconds, double amplitude, double hz) {
  StereoSignal signal(static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < signal.Frames(); ++i) {
    signal.left[i] = signal.right[i] = amplitude * std::sin(2 * kPi * hz * i / kRate);
  }
  return signal;
}

StereoSignal Dc(double seconds, double level) {
  return StereoSignal(static_cast<size_t>(seconds * kRate), level, level);
}

TEST(AutoInputGain, SettlesWhereTheHeldPeakSitsAtMinus18dB) {
  struct Case {
    const char* what;
    StereoSignal input;
    double expectedDb;
    double tolerance;
  };
  // A held peak of 1.0 asks for 20 log10(0.125893) ≈ -18 dB and a peak of 0.002 for about +36 dB,
  // so tolerance 0 demands the exact clamp at -15 and +15.
  const Case cases[] = {
      // -18 dB is asked for; the parameter stops at the bottom of its range.
      {"held peak 1.0", Dc(4, 1.0), -15.0, 0},
      {"DC 0.5", Dc(4, 0.5), GainForPeak(0.5), 1e-9},
      // The follower settles on the mean magnitude of the sine, 2/pi of its amplitude.
      {"sine 0.5", Sine(4, 0.5, 1000), GainForPeak(0.5 * 2 / kPi), 0.01},
      {"held peak 0.002 asks for +36 dB", Dc(4, 0.002), 15.0, 0},
  };
  for (const Case& c : cases) {
    auto plugin = AutoInputPlugin();
    RunBlocks(*plugin, c.input, 512);
    EXPECT_NEAR(c.expectedDb, InputGainDb(*plugin), c.tolerance) << c.what;
    // The linear gain must equal exp(dB × ln10 / 20), so -15 dB gives about 0.1778.
    EXPECT_DOUBLE_EQ(std::exp(InputGainDb(*plugin) * 0.1151292546497), plugin->mInputGain) << c.what;
  }
}

// A DC level of 0.0009 is treated as too quiet to measure, so the gain set by hand stays at 3 dB;
// after the switch is off, even a 0.5 level leaves it there.
TEST(AutoInputGain, IgnoresLevelsBelowTheMinimumPeakAndWhenOff) {
  auto plugin = AutoInputPlugin();
  SetPlain(*plugin, kInputGain, 3.0);
  RunBlocks(*plugin, Dc(1, 0.0009), 512);
  EXPECT_NEAR(3.0, InputGainDb(*plugin), 1e-12);

  SetNormalized(*plugin, kAutoInputGain, 0);
  RunBlocks(*plugin, Dc(1, 0.5), 512);
  EXPECT_NEAR(3.0, InputGainDb(*plugin), 1e-12);
}

TEST(AutoInputGain, OnlyRisesAgainAfterTheSwitchIsToggled) {
  auto plugin = AutoInputPlugin();
  RunBlocks(*plugin, Dc(4, 0.5), 512);
  RunBlocks(*plugin, Dc(4, 0.25), 512);
  EXPECT_NEAR(GainForPeak(0.5), InputGainDb(*plugin), 1e-9);  // the hold never decays

  SetNormalized(*plugin, kAutoInputGain, 0);
  SetNormalized(*plugin, kAutoInputGain, 1);
  EXPECT_EQ(0.0, plugin->mInputFollower.mPeakHold);
  RunBlocks(*plugin, Dc(4, 0.25), 512);
  EXPECT_NEAR(GainForPeak(0.25), InputGainDb(*plugin), 1e-9);
}

// Lane 1 of the mono plug-in is marked unconnected. Both lanes carry the same sine, so the stereo
// follower, which sums without halving, must read exactly twice the mono one.
TEST(AutoOutputGain, MeasuresTheUnhalvedSumOrTheLeftChannelBeforeTheOutputGain) {
  auto stereo = MakePreparedPlugin(kRate);
  auto mono = MakePreparedPlugin(kRate);
  mono->MarkOutputsConnected(1, 1, false);
  for (VorlixBrindlemoss* plugin : {stereo.get(), mono.get()}) {
    SetPlain(*plugin, kOutputGain, -12);
    RunBlocks(*plugin, Sine(2, 0.2, 700), 256);
  }
  EXPECT_GT(stereo->mOutputFollower.mEnvelope, 0.05);
  EXPECT_EQ(2 * mono->mOutputFollower.mEnvelope, stereo->mOutputFollower.mEnvelope);
}

// Changing either Effect Amount or Track Type clears the output hold. A short run before each
// change makes the hold nonzero again, so each clear is observed on its own.
TEST(AutoOutputGain, SettlesOnTheOutputPeakAndMeasuresAfreshAfterASoundChange) {
  auto plugin = MakePreparedPlugin(kRate);
  SetNormalized(*plugin, kAutoOutputGain, 1);
  RunBlocks(*plugin, Sine(3, 0.3, 1000), 512);
  EXPECT_NEAR(GainForPeak(plugin->mOutputFollower.mPeakHold), plugin->GetParam(kOutputGain)->mPlainValue, 1e-9);

  for (int param : {kEffectAmount, kTrackType}) {
    RunBlocks(*plugin, Sine(0.1, 0.3, 1000), 512);
    SetPlain(*plugin, param, 3);
    EXPECT_EQ(0.0, plugin->mOutputFollower.mPeakHold) << param;
  }
}

// Only the "Logic Pro X" case expects the plug-in to record edits. Each recorded pair must be an
// input or output gain in [0, 1], and the last pair must match that parameter's current normalized
// value.
TEST(AutoGainHostReport, OnlyAHostNamedLogicIsTold) {
  struct Case {
    const char* host;
    bool told;
  };
  for (const Case& c : {Case{"Logic Pro X", true}, Case{"REAPER", false}, Case{"Cubase", false}, Case{"", false}}) {
    auto plugin = MakePreparedPlugin(kRate);
    plugin->SetHost(c.host, 0);
    SetNormalized(*plugin, kAutoInputGain, 1);
    SetNormalized(*plugin, kAutoOutputGain, 1);
    RunBlocks(*plugin, Dc(0.5, 0.5), 512);
    EXPECT_EQ(c.told, !plugin->mInformed.empty()) << c.host;
    bool toldInput = false, toldOutput = false;
    for (const auto& [paramIdx, normalized] : plugin->mInformed) {
      EXPECT_TRUE(paramIdx == kInputGain || paramIdx == kOutputGain);
      toldInput |= paramIdx == kInputGain;
      toldOutput |= paramIdx == kOutputGain;
      EXPECT_GE(normalized, 0.0);
      EXPECT_LE(normalized, 1.0);
    }
    EXPECT_EQ(c.told, toldInput && toldOutput) << c.host;
    if (c.told) {
      const auto& last = plugin->mInformed.back();
      EXPECT_EQ(plugin->GetParam(last.first)->ToNormalized(), last.second);
    }
  }
}

TEST(LevelMeter, PositionSpansMinus21ToMinus15dBFS) {
  struct Case {
    double level, position;
  };
  for (const Case& c : {Case{0.05, 0}, Case{0.0891251, 0}, Case{0.2, 1}, Case{0.177828, 1}, Case{0.125893, 0.4145}}) {
    EXPECT_NEAR(c.position, MeterPositionFromLevel(c.level), 1e-4) << c.level;
  }
}

}  // namespace
