// The same sound on Windows: one synthesized file rendered for every track type by the Linux bundle through our
// host, and by the Windows x86-64 module through our Windows host under Wine. The two differ only where the C
// libraries' math functions round differently, far below anything audible: the difference must stay under
// -200 dB of the signal's peak. A larger one means a compiler, flag or code problem, never a looser bound.
//
// Needs the win64 build (label "windows": the Windows stage of tools/run-tests.sh runs it inside its Wine session).

#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iostream>

#include "platform/vst3/TextConversion.h"
#include "tests/plugin/ProductBundle.h"
#include "tests/plugin/WindowsHostRun.h"
#include "tests/support/vst3host/CommandLineRun.h"
#include "tools/vst3host/WavFile.h"

namespace {

constexpr double kRate = 48000;
constexpr double kPi = 3.141592653589793;
constexpr double kWorstAllowedDb = -200;

class WindowsSameSoundTest : public ProductBundleTest {
 protected:
  // Named after the process, so that two builds running this test at once never read each other's renders.
  std::string Path(const std::string& name) const {
    return ::testing::TempDir() + "/same_sound_" + std::to_string(getpid()) + "_" + name;
  }

  // Music-like stereo, 1.5 s, stored as 64-bit float so that the renders keep every bit the plug-in gives: tone
  // bursts with overtones that work every compressor, a quiet passage, and noise.
  std::string WriteSignal() const {
    vst3host::AudioData audio;
    audio.sampleRate = kRate;
    audio.format = SF_FORMAT_WAV | SF_FORMAT_DOUBLE;
    const size_t frames = static_cast<size_t>(1.5 * kRate);
    audio.channels.assign(2, std::vector<double>(frames));
    uint64_t seed = 0x9E3779B97F4A7C15ull;
    for (size_t i = 0; i < frames; ++i) {
      const double t = static_cast<double>(i) / kRate;
      const double note = std::fmod(t, 0.3);
      const double level = t > 0.9 && t < 1.1 ? 0.001 : 0.6;
      const double tone =
          level * std::exp(-6 * note) * (std::sin(2 * kPi * 98 * t) + 0.4 * std::sin(2 * kPi * 1570 * t));
      seed = seed * 6364136223846793005ull + 1442695040888963407ull;
      const double noise = 0.02 * (static_cast<double>(seed >> 11) / 9007199254740992.0 - 0.5);
      audio.channels[0][i] = tone + noise;
      audio.channels[1][i] = 0.7 * tone - noise;
    }
    const std::string path = Path("in.wav");
    std::string error;
    EXPECT_TRUE(vst3host::writeAudioFile(path, audio, error)) << error;
    return path;
  }

  // The track types' names as the plug-in shows them.
  static std::vector<std::string> TrackTypeNames() {
    auto instance = Instance(kRate, 512);
    std::vector<std::string> names;
    if (!instance) return names;
    Steinberg::Vst::ParamID id = 0;
    EXPECT_TRUE(instance->findParameter("Track Type", id));
    Steinberg::Vst::ParameterInfo info{};
    for (Steinberg::int32 i = 0; i < instance->controller()->getParameterCount(); ++i) {
      if (instance->controller()->getParameterInfo(i, info) == Steinberg::kResultOk && info.id == id) break;
    }
    for (Steinberg::int32 step = 0; step <= info.stepCount; ++step) {
      Steinberg::String128 text{};
      instance->controller()->getParamStringByValue(id, static_cast<double>(step) / info.stepCount, text);
      char name[128];
      Steinberg::copyString16ToAscii(text, name, sizeof name);
      names.emplace_back(name);
    }
    return names;
  }
};

double PeakOf(const vst3host::AudioData& audio) {
  double peak = 0;
  for (const std::vector<double>& channel : audio.channels)
    for (double sample : channel) peak = std::max(peak, std::fabs(sample));
  return peak;
}

double LargestDifference(const vst3host::AudioData& a, const vst3host::AudioData& b) {
  double largest = 0;
  for (size_t c = 0; c < a.channels.size(); ++c)
    for (size_t i = 0; i < a.frameCount(); ++i)
      largest = std::max(largest, std::fabs(a.channels[c][i] - b.channels[c][i]));
  return largest;
}

TEST_F(WindowsSameSoundTest, WindowsModuleRendersEveryTrackTypeAsTheLinuxBundleDoes) {
  if (!std::filesystem::exists(VB_WINDOWS_HOST) || !std::filesystem::exists(VB_WINDOWS_MODULE))
    GTEST_SKIP() << "no win64 build at " << VB_WINDOWS_HOST << " and " << VB_WINDOWS_MODULE;
  const std::string input = WriteSignal();
  const std::vector<std::string> types = TrackTypeNames();
  ASSERT_EQ(14u, types.size());
  double worstDb = -INFINITY;
  std::string worstType;
  for (const std::string& type : types) {
    SCOPED_TRACE(type);
    const std::string setting = "Track Type=" + type;
    const std::string linuxOut = Path("linux.wav");
    const std::string windowsOut = Path("windows.wav");
    // The previous type's renders must not stand in for a run that wrote nothing.
    std::filesystem::remove(linuxOut);
    std::filesystem::remove(windowsOut);
    const CommandResult native = RunCommandLine({"process", VB_PRODUCT_BUNDLE, input, linuxOut, "--param", setting});
    ASSERT_EQ(0, native.code) << native.err;
    const std::vector<std::string> windowsArgs{"process", VB_WINDOWS_MODULE, input, windowsOut, "--param", setting};
    ASSERT_EQ(0, RunWindowsHost(windowsArgs)) << WindowsHostCommand(windowsArgs);

    vst3host::AudioData linuxAudio, windowsAudio;
    std::string error;
    ASSERT_TRUE(vst3host::readAudioFile(linuxOut, linuxAudio, error)) << error;
    ASSERT_TRUE(vst3host::readAudioFile(windowsOut, windowsAudio, error)) << error;
    ASSERT_EQ(SF_FORMAT_WAV | SF_FORMAT_DOUBLE, windowsAudio.format);
    ASSERT_EQ(linuxAudio.channels.size(), windowsAudio.channels.size());
    ASSERT_EQ(linuxAudio.frameCount(), windowsAudio.frameCount());
    const double difference = LargestDifference(linuxAudio, windowsAudio);
    const double db = difference == 0 ? -INFINITY : 20 * std::log10(difference / PeakOf(linuxAudio));
    EXPECT_LT(db, kWorstAllowedDb) << "largest difference " << difference;
    if (db > worstDb || worstType.empty()) {
      worstDb = db;
      worstType = type;
    }
  }
  for (const char* name : {"in.wav", "linux.wav", "windows.wav"}) std::filesystem::remove(Path(name));
  RecordProperty("worst_difference_db", std::to_string(worstDb));
  std::cout << "largest difference: " << worstDb << " dB of the peak (" << worstType << ")\n";
}

}  // namespace
