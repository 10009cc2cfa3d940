// The two Windows deliverables sound the same: one stereo signal rendered for every track type through the VST 3
// module (loaded by our host's library) and through the AAX module (loaded from its file and driven by our mini
// AAX host), both at 48 kHz in blocks of 512 32-bit samples, gives identical samples. Each module fills its own
// processor-feature record when it is loaded; one that left it empty would run the filter kit's general path,
// whose denormal offsets show in the quiet passage and the silence at the end of the signal.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tests/plugin/ProductBundle.h"
#include "tests/support/aaxhost/MiniAaxHost.h"

namespace {

constexpr double kRate = 48000;
constexpr int kBlock = 512;
constexpr double kPi = 3.141592653589793;
constexpr int kTrackTypes = 14;
constexpr Steinberg::Vst::ParamID kTrackTypeId = 3;
// The AAX host parameter of the same plug-in parameter: its index plus one.
constexpr const char* kTrackTypeAaxId = "4";

using Stereo = std::vector<std::vector<float>>;

// One second of stereo: decaying bass notes with an overtone that work the compressors, noise, a passage 80 dB
// down and, last, a tenth of a second of silence.
Stereo Signal() {
  const std::size_t frames = static_cast<std::size_t>(kRate);
  Stereo signal(2, std::vector<float>(frames));
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double level = t < 0.6 ? 0.7 : t < 0.9 ? 7e-5 : 0.0;
    const double note =
        level * std::exp(-8 * std::fmod(t, 0.25)) * (std::sin(2 * kPi * 82 * t) + 0.3 * std::sin(2 * kPi * 2200 * t));
    seed = seed * 1664525u + 1013904223u;
    const double noise = level * 0.03 * (static_cast<double>(seed >> 8) / 16777216.0 - 0.5);
    signal[0][i] = static_cast<float>(note + noise);
    signal[1][i] = static_cast<float>(0.6 * note - noise);
  }
  return signal;
}

class WindowsFormatsSameSound : public ProductBundleTest {
 protected:
  static void SetUpTestSuite() {
    ProductBundleTest::SetUpTestSuite();
    sAaxModule = LoadLibraryA(VB_AAX_MODULE);
    ASSERT_NE(nullptr, sAaxModule) << "cannot load " << VB_AAX_MODULE;
    // Through void*, as a loader does: FARPROC names no signature.
    auto entry = reinterpret_cast<MiniAaxHost::DescribeEntry>(
        reinterpret_cast<void*>(GetProcAddress(sAaxModule, "GetEffectDescriptions")));
    ASSERT_NE(nullptr, entry);
    sAaxHost = new MiniAaxHost(entry);
    ASSERT_TRUE(sAaxHost->Registered());
  }
  static void TearDownTestSuite() {
    delete sAaxHost;
    sAaxHost = nullptr;
    if (sAaxModule) FreeLibrary(sAaxModule);
    sAaxModule = nullptr;
    ProductBundleTest::TearDownTestSuite();
  }

  static Stereo ThroughVst3(const Stereo& input, int type) {
    auto instance = Instance(kRate, kBlock, {}, "test host", Steinberg::Vst::kSample32);
    Stereo output(2, std::vector<float>(input[0].size()));
    if (!instance) return output;
    instance->queueParameterChange(kTrackTypeId, Normalized(type));
    for (std::size_t first = 0; first < input[0].size(); first += kBlock) {
      float* inputs[2] = {const_cast<float*>(input[0].data()) + first, const_cast<float*>(input[1].data()) + first};
      float* outputs[2] = {output[0].data() + first, output[1].data() + first};
      EXPECT_TRUE(instance->process(inputs, outputs, BlockAt(input, first)));
    }
    return output;
  }

  static Stereo ThroughAax(const Stereo& input, int type) {
    auto instance = sAaxHost->NewInstance(2);
    Stereo output(2);
    if (!instance) return output;
    EXPECT_EQ(AAX_SUCCESS,
              instance->Parameters()->UpdateParameterNormalizedValue(kTrackTypeAaxId, Normalized(type), 0));
    for (std::size_t first = 0; first < input[0].size(); first += kBlock) {
      const int frames = BlockAt(input, first);
      for (std::size_t c = 0; c < 2; ++c)
        instance->mInputs[c].assign(input[c].begin() + first, input[c].begin() + first + frames);
      MiniAaxHost::Render({instance.get()}, frames);
      for (std::size_t c = 0; c < 2; ++c)
        output[c].insert(output[c].end(), instance->mOutputs[c].begin(), instance->mOutputs[c].end());
    }
    return output;
  }

 private:
  static double Normalized(int type) { return static_cast<double>(type) / (kTrackTypes - 1); }
  static int BlockAt(const Stereo& input, std::size_t first) {
    return static_cast<int>(std::min<std::size_t>(kBlock, input[0].size() - first));
  }

  static HMODULE sAaxModule;
  static MiniAaxHost* sAaxHost;
};

HMODULE WindowsFormatsSameSound::sAaxModule = nullptr;
MiniAaxHost* WindowsFormatsSameSound::sAaxHost = nullptr;

TEST_F(WindowsFormatsSameSound, EveryTrackTypeGivesTheSameSamplesThroughVst3AndAax) {
  const Stereo input = Signal();
  for (int type = 0; type < kTrackTypes; ++type) {
    const Stereo vst3 = ThroughVst3(input, type);
    const Stereo aax = ThroughAax(input, type);
    ASSERT_EQ(vst3.size(), aax.size());
    for (std::size_t c = 0; c < vst3.size(); ++c) {
      ASSERT_EQ(vst3[c].size(), aax[c].size());
      std::size_t differing = 0;
      std::size_t first = vst3[c].size();
      for (std::size_t i = 0; i < vst3[c].size(); ++i) {
        if (vst3[c][i] == aax[c][i]) continue;
        ++differing;
        first = std::min(first, i);
      }
      EXPECT_EQ(0u, differing) << "track type " << type << ", channel " << c << ": first at frame " << first;
    }
  }
}

}  // namespace
