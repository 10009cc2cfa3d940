// The product driven by a host through the loaded bundle: what the host is told about automatic gains,
// state saved and restored, and robustness at every track type, sample rate and block size.

#include <cmath>
#include <limits>
#include <random>

#include "tests/plugin/ProductBundle.h"

namespace {

using vst3host::EditRecord;

constexpr Steinberg::Vst::ParamID kInputGainId = 0;

class BundleHostTest : public ProductBundleTest {
 protected:
  // Automatic input gain on, four seconds of DC at 0.5 on both channels.
  static std::unique_ptr<vst3host::PluginInstance> RunAutoInputGain(const std::string& hostName) {
    auto instance = Instance(22050, 512, {{"Auto Input Gain", 1}}, hostName);
    if (!instance) return nullptr;
    std::vector<double> left(4 * 22050, 0.5), right = left;
    Process(*instance, left, right, 512);
    return instance;
  }
};

TEST_F(BundleHostTest, OnlyAHostNamedLogicReceivesTheAutomaticGainEdits) {
  // The held peak settles at 0.5; -18 dBFS asks for 20 log10(0.125893 / 0.5) dB.
  const double settledDb = 20 * std::log10(0.125893 / 0.5);
  for (const char* host : {"Logic Pro X", "Cubase", "REAPER", "Ardour"}) {
    auto instance = RunAutoInputGain(host);
    ASSERT_TRUE(instance);
    const double expected = instance->controller()->plainParamToNormalized(kInputGainId, settledDb);
    EXPECT_NEAR(expected, instance->controller()->getParamNormalized(kInputGainId), 1e-9) << host;
    int performed = 0;
    double lastValue = -1;
    for (const EditRecord& record : instance->handler().records()) {
      if (record.kind != EditRecord::Kind::kPerform) continue;
      EXPECT_EQ(kInputGainId, record.id);
      ++performed;
      lastValue = record.value;
    }
    if (std::string(host) == "Logic Pro X") {
      EXPECT_GT(performed, 0);
      EXPECT_NEAR(expected, lastValue, 1e-9);
    } else {
      EXPECT_EQ(0, performed) << host;
    }
  }
}

std::vector<double> Noise(size_t frames, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-0.8, 0.8);
  std::vector<double> samples(frames);
  for (double& sample : samples) sample = uniform(generator);
  return samples;
}

// The host saves a configured instance and restores it into a new one: the parameters come back and
// the restored instance sounds exactly like the saved one.
TEST_F(BundleHostTest, RestoredStateSoundsLikeTheSavedInstance) {
  auto saved = Instance(
      44100, 256,
      {{"Track Type", 7}, {"Effect Amount", 80}, {"Input Gain", 3.3}, {"Output Gain", -2}, {"Auto Output Gain", 1}});
  auto restored = Instance(44100, 256);
  ASSERT_TRUE(saved && restored);
  std::vector<double> left(256, 0.0), right(256, 0.0);
  Process(*saved, left, right, 256);
  ASSERT_TRUE(restored->restoreState(saved->saveState()));
  Process(*restored, left, right, 256);
  for (Steinberg::Vst::ParamID id = 0; id < 6; ++id) {
    EXPECT_EQ(saved->controller()->getParamNormalized(id), restored->controller()->getParamNormalized(id)) << id;
  }
  std::vector<double> savedLeft = Noise(44100, 1), savedRight = Noise(44100, 2);
  std::vector<double> restoredLeft = savedLeft, restoredRight = savedRight;
  Process(*saved, savedLeft, savedRight, 256);
  Process(*restored, restoredLeft, restoredRight, 256);
  EXPECT_EQ(savedLeft, restoredLeft);
  EXPECT_EQ(savedRight, restoredRight);
}

// A host that switches a running instance from stereo to mono: the right input the plug-in no longer
// has is silence, so the left output is the one a stereo instance gives with a silent right input.
TEST_F(BundleHostTest, AfterASwitchToMonoTheRightInputIsSilence) {
  std::vector<std::unique_ptr<vst3host::PluginInstance>> instances;
  for (int i = 0; i < 2; ++i) instances.push_back(Instance(48000, 512, {{"Track Type", 1}, {"Effect Amount", 100}}));
  ASSERT_TRUE(instances[0] && instances[1]);
  std::string error;
  const std::vector<double> noiseLeft = Noise(48000, 3), noiseRight = Noise(48000, 4);
  std::vector<std::vector<float>> outputs;
  for (int i = 0; i < 2; ++i) {
    vst3host::PluginInstance& instance = *instances[i];
    ASSERT_TRUE(instance.prepare(48000, 512, Steinberg::Vst::kSample32, 2, error)) << error;
    std::vector<float> left(512), right(512), outLeft(512), outRight(512);
    float* in[2] = {left.data(), right.data()};
    float* out[2] = {outLeft.data(), outRight.data()};
    for (size_t start = 0; start + 512 <= noiseLeft.size(); start += 512) {
      std::copy(noiseLeft.begin() + start, noiseLeft.begin() + start + 512, left.begin());
      std::copy(noiseRight.begin() + start, noiseRight.begin() + start + 512, right.begin());
      ASSERT_TRUE(instance.process(in, out, 512));
    }
    // The first instance goes mono; the second stays stereo and hears silence on the right.
    ASSERT_TRUE(instance.prepare(48000, 512, Steinberg::Vst::kSample32, i == 0 ? 1 : 2, error)) << error;
    std::fill(right.begin(), right.end(), 0.0f);
    std::vector<float> rendered;
    for (size_t start = 0; start + 512 <= noiseLeft.size(); start += 512) {
      std::copy(noiseLeft.begin() + start, noiseLeft.begin() + start + 512, left.begin());
      ASSERT_TRUE(instance.process(in, out, 512));
      rendered.insert(rendered.end(), outLeft.begin(), outLeft.end());
    }
    outputs.push_back(rendered);
  }
  EXPECT_EQ(outputs[1], outputs[0]);
}

// A burst of NaN and infinite samples followed by clean audio: the output is finite throughout and
// equals that of an instance that heard silence in the burst's place, so it is clean from the next
// block on (and already within the burst's own block).
TEST_F(BundleHostTest, EveryTypeRateAndBlockSizeOutlastsNonFiniteBursts) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInf = std::numeric_limits<double>::infinity();
  for (double rate : {22050.0, 32000.0, 44100.0, 48000.0, 96000.0, 192000.0}) {
    for (int type = 0; type < 14; ++type) {
      for (int block : {1, 64, 512, 4096}) {
        const size_t frames = std::max<size_t>(2048, 3 * static_cast<size_t>(block));
        const size_t burst = frames / 3;
        std::vector<double> left = Noise(frames, type), right = Noise(frames, type + 100);
        std::vector<double> quietLeft = left, quietRight = right;
        for (size_t i = burst; i < burst + 16 && i < frames; ++i) {
          left[i] = i % 2 ? kNaN : kInf;
          right[i] = i % 3 ? -kInf : kNaN;
          quietLeft[i] = quietRight[i] = 0;
        }
        const std::vector<std::pair<const char*, double>> settings = {{"Track Type", type}, {"Effect Amount", 100}};
        auto instance = Instance(rate, block, settings);
        auto reference = Instance(rate, block, settings);
        ASSERT_TRUE(instance && reference);
        Process(*instance, left, right, block);
        Process(*reference, quietLeft, quietRight, block);
        SCOPED_TRACE(testing::Message() << "type " << type << " at " << rate << " Hz in blocks of " << block);
        for (size_t i = 0; i < frames; ++i) {
          ASSERT_TRUE(std::isfinite(left[i]) && std::isfinite(right[i])) << "frame " << i;
        }
        ASSERT_EQ(quietLeft, left);
        ASSERT_EQ(quietRight, right);
      }
    }
  }
}

}  // namespace
