// The product through the command-line host, as the README's main job uses it: the settings given on the
// command line are in force from the first sample, values outside a parameter's range are refused with the
// range or the names, and a 32-bit host never receives a non-finite sample.

#include <cfloat>
#include <cmath>

#include <sndfile.h>

#include "tests/plugin/ProductBundle.h"
#include "tests/support/vst3host/CommandLineRun.h"
#include "tools/vst3host/WavFile.h"

namespace {

class CommandLineProductTest : public ProductBundleTest {
 protected:
  std::string Path(const std::string& name) const {
    return ::testing::TempDir() + "/vst3host_product_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
  }

  // Bursts of a decaying tone over low noise, 1.5 s of 48 kHz stereo, stored as 32-bit float.
  std::string WriteSignal(vst3host::AudioData& stored) const {
    vst3host::AudioData audio;
    audio.sampleRate = 48000;
    audio.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    audio.channels.assign(2, std::vector<double>(72000));
    for (size_t i = 0; i < 72000; ++i) {
      const double t = static_cast<double>(i % 12000) / 48000;
      const double tone = 0.7 * std::exp(-12 * t) * std::sin(2 * M_PI * 180 * t);
      const double noise = 0.01 * std::sin(0.37 * static_cast<double>(i * i % 9973));
      audio.channels[0][i] = tone + noise;
      audio.channels[1][i] = 0.8 * tone - noise;
    }
    const std::string path = Path("in.wav");
    std::string error;
    EXPECT_TRUE(vst3host::writeAudioFile(path, audio, error)) << error;
    EXPECT_TRUE(vst3host::readAudioFile(path, stored, error)) << error;
    return path;
  }
};

// A DAW holds the settings before playback starts and runs the plug-in on silence meanwhile; the host's
// rendering equals that from its first sample, whatever the block size. Without the settling the first
// tenth of a second glides from the default type to the chosen one.
TEST_F(CommandLineProductTest, SettingsAreInForceFromTheFirstSample) {
  vst3host::AudioData in;
  const std::string input = WriteSignal(in);
  struct Case {
    const char* type;
    double typeIndex;
    double amount;
    int block;
  };
  for (const Case& c : {Case{"Vocals", 12, 100, 512}, Case{"Master Bus", 11, 30, 64},
                        Case{"Acoustic kick drum", 0, 60, 4096}, Case{"Generic Instrument", 13, 100, 1000}}) {
    SCOPED_TRACE(c.type);
    const std::string output = Path("out.wav");
    const CommandResult result = RunCommandLine(
        {"process", VB_PRODUCT_BUNDLE, input, output, "--param", std::string("Track Type=") + c.type, "--param",
         "Effect Amount=" + std::to_string(static_cast<int>(c.amount)), "--block", std::to_string(c.block)});
    ASSERT_EQ(result.code, 0) << result.err;
    vst3host::AudioData out;
    std::string error;
    ASSERT_TRUE(vst3host::readAudioFile(output, out, error)) << error;
    ASSERT_EQ(out.frameCount(), in.frameCount());

    // Three seconds of silence before the audio, in whole blocks.
    const size_t lead = (3 * 48000 + c.block - 1) / c.block * c.block;
    std::vector<double> left(lead, 0.0), right(lead, 0.0);
    left.insert(left.end(), in.channels[0].begin(), in.channels[0].end());
    right.insert(right.end(), in.channels[1].begin(), in.channels[1].end());
    std::vector<double> coldLeft = in.channels[0], coldRight = in.channels[1];
    auto settled = Instance(48000, c.block, {{"Track Type", c.typeIndex}, {"Effect Amount", c.amount}});
    auto cold = Instance(48000, c.block, {{"Track Type", c.typeIndex}, {"Effect Amount", c.amount}});
    ASSERT_TRUE(settled && cold);
    Process(*settled, left, right, c.block);
    Process(*cold, coldLeft, coldRight, c.block);
    size_t coldDiffers = 0;
    for (size_t i = 0; i < in.frameCount(); ++i) {
      ASSERT_EQ(out.channels[0][i], static_cast<float>(left[lead + i])) << "frame " << i;
      ASSERT_EQ(out.channels[1][i], static_cast<float>(right[lead + i])) << "frame " << i;
      coldDiffers += static_cast<float>(coldLeft[i]) != out.channels[0][i];
    }
    EXPECT_GT(coldDiffers, 100u);
  }
}

// The values the command line once limited without a word are refused before the input is opened, naming
// the range or the names; values at the ends of the ranges and the names themselves are taken.
TEST_F(CommandLineProductTest, ValuesOutsideTheRangesAreRefusedUpFront) {
  const std::string missing = Path("missing.wav");
  struct Refusal {
    const char* setting;
    const char* message;
  };
  for (const Refusal& refusal : {
           Refusal{"Input Gain=99", "Input Gain must be from -15 to 15 dB: 99\n"},
           Refusal{"Output Gain=-15.1", "Output Gain must be from -15 to 15 dB: -15.1\n"},
           Refusal{"Effect Amount=250", "Effect Amount must be from 0 to 100 %: 250\n"},
           Refusal{"Track Type=99",
                   "Track Type must be one of \"Acoustic kick drum\", \"Electronic kick drum\", \"Snare\", \"Tom\", "
                   "\"Cymbals\", \"Room\", \"Bass\", \"Guitar\", \"Acoustic Instruments\", \"Synthesizers\", "
                   "\"Drums Loop\", \"Master Bus\", \"Vocals\", \"Generic Instrument\": 99\n"},
           Refusal{"Track Type=Vocal", "Track Type must be one of \"Acoustic kick drum\""},
           Refusal{"Auto Input Gain=2", "Auto Input Gain must be one of \"off\", \"on\": 2\n"},
           Refusal{"Preset=5", "Preset must be from 0 to 1: 5\n"},
       }) {
    const CommandResult result =
        RunCommandLine({"process", VB_PRODUCT_BUNDLE, missing, Path("out.wav"), "--param", refusal.setting});
    EXPECT_EQ(result.code, 1) << refusal.setting;
    EXPECT_EQ(result.err.rfind(refusal.message, 0), 0u) << result.err;
  }

  vst3host::AudioData in;
  const std::string input = WriteSignal(in);
  const CommandResult result =
      RunCommandLine({"process", VB_PRODUCT_BUNDLE, input, Path("out.wav"), "--param", "Input Gain=-15", "--param",
                      "Output Gain=15 dB", "--param", "Effect Amount=0", "--param", "Track Type=Room", "--param",
                      "Auto Output Gain=on", "--param", "Bypass=off"});
  EXPECT_EQ(result.code, 0) << result.err;
}

// The largest finite input amplified by both gains lies beyond the float range; a 32-bit host receives the
// largest float of the same sign instead of an infinity.
TEST_F(CommandLineProductTest, ThirtyTwoBitOutputSaturatesAtTheFloatRange) {
  Steinberg::PClassInfo info{};
  ASSERT_EQ(Steinberg::kResultOk, sModule->factory()->getClassInfo(0, &info));
  std::string error;
  auto instance = vst3host::PluginInstance::create(sModule->factory(), info.cid, "test host", error);
  ASSERT_TRUE(instance) << error;
  ASSERT_TRUE(instance->prepare(48000, 256, Steinberg::Vst::kSample32, 2, error)) << error;
  Queue(*instance, "Input Gain", 15);
  Queue(*instance, "Output Gain", 15);
  Queue(*instance, "Track Type", 6);
  std::vector<float> left(256), right(256);
  size_t saturated = 0;
  for (int block = 0; block < 40; ++block) {
    for (size_t i = 0; i < 256; ++i) left[i] = right[i] = (i / 32) % 2 ? FLT_MAX : -FLT_MAX;
    float* channels[2] = {left.data(), right.data()};
    ASSERT_TRUE(instance->process(channels, channels, 256));
    for (size_t i = 0; i < 256; ++i) {
      ASSERT_TRUE(std::isfinite(left[i]) && std::isfinite(right[i])) << "block " << block << " frame " << i;
      saturated += std::fabs(left[i]) == FLT_MAX;
    }
  }
  EXPECT_GT(saturated, 0u);
}

}  // namespace
