// The test bundle loaded by our host as a real host loads it: module entry and exit, the factory seen from
// outside, processing in 32 and 64 bit with automation, and state saved and restored.
#include "platform/vst3/SpeakerArrangement.h"
#include "tools/vst3host/FactoryInfoPrinter.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/Vst3Module.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using vst3host::PluginInstance;
using vst3host::Vst3Module;

// Parameter id of the gain that the processing and state tests automate, using plain values in
// decibels.
constexpr ParamID kGain = 0;

// Loads the test bundle before each test and keeps the id of the factory's first class, so every
// instance in a test comes from the same module.
class BundleHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    module = Vst3Module::load(VB_TEST_BUNDLE, error);
    ASSERT_TRUE(module) << error;
    PClassInfo info{};
    ASSERT_EQ(module->factory()->getClassInfo(0, &info), kResultOk);
    // TUID is a plain array, so the id is copied element by element out of the local class info.
    std::copy(std::begin(info.cid), std::end(info.cid), cid);
  }

  // On failure it records a test failure and returns null, so callers still ASSERT on the result
  // before using it.
  std::unique_ptr<PluginInstance> newInstance() {
    std::string error;
    auto instance = PluginInstance::create(module->factory(), cid, "test host", error);
    EXPECT_TRUE(instance) << error;
    return instance;
  }

  std::unique_ptr<Vst3Module> module;
  TUID cid{};
};

TEST_F(BundleHostTest, FactorySeenFromOutsideNamesTheClass) {
  EXPECT_EQ(module->factory()->countClasses(), 1);
  EXPECT_EQ(vst3host::uidString(cid), "F2AEE70D00DE4F4E56726C785672426D");
  // A second host component loading the same module at the same time.
  std::string error;
  std::unique_ptr<Vst3Module> second = Vst3Module::load(VB_TEST_BUNDLE, error);
  ASSERT_TRUE(second) << error;
  // Both loads are expected to share one factory object rather than each building its own.
  EXPECT_EQ(second->factory(), module->factory());
}

// True when the process has the module file mapped.
bool moduleIsLoaded(const std::string& path) {
  // With RTLD_NOLOAD, dlopen returns a handle only for a library that is already mapped. The
  // reference it adds is dropped at once, so the check itself does not keep the module loaded.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle) dlclose(handle);
  return handle != nullptr;
}

TEST_F(BundleHostTest, UnloadingReleasesTheModuleFile) {
  const std::string path = Vst3Module::modulePathFor(VB_TEST_BUNDLE);
  EXPECT_NE(path.find("/Contents/"), std::string::npos) << path;
  EXPECT_NE(path.find("-linux/VorlixBrindlemoss.so"), std::string::npos) << path;
  ASSERT_TRUE(moduleIsLoaded(path));
  // Destroying the only Vst3Module is expected to unmap the library.
  module.reset();
  EXPECT_FALSE(moduleIsLoaded(path));
}

TEST_F(BundleHostTest, LoadFailuresGiveAReason) {
  const std::string notABundle = ::testing::TempDir() + "/Empty.vst3";
  // An existing but empty bundle-named directory, so the third case fails at loading rather than
  // at finding the bundle.
  mkdir(notABundle.c_str(), 0700);
  struct Case {
    std::string path;
    std::string reason;
  };
  for (const Case& c :
       {Case{"/nonexistent/Thing.vst3", "no such bundle"},
        Case{VB_MODULE_WITHOUT_ENTRY, "does not export GetPluginFactory"}, Case{notABundle, "cannot load"}}) {
    std::string error;
    EXPECT_FALSE(Vst3Module::load(c.path, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST_F(BundleHostTest, UnknownClassIsRefused) {
  std::string error;
  TUID unknown = {1, 2, 3};
  EXPECT_FALSE(PluginInstance::create(module->factory(), unknown, "test host", error));
  EXPECT_FALSE(error.empty());
}

template <class Sample>
void expectGainApplied(PluginInstance& instance, int32 sampleSize, int32 channels) {
  std::string error;
  ASSERT_TRUE(instance.prepare(48000, 64, sampleSize, channels, error)) << error;
  EXPECT_EQ(instance.mainBusChannels(kOutput), channels);
  instance.queueParameterChange(kGain, instance.controller()->plainParamToNormalized(kGain, -6.0));
  std::vector<std::vector<Sample>> in(static_cast<size_t>(channels), std::vector<Sample>(64));
  std::vector<std::vector<Sample>> out = in;
  std::vector<Sample*> inPointers, outPointers;
  for (int32 c = 0; c < channels; ++c) {
    // Channel c holds a ramp shifted by -c, so mixed-up channels would show: channel 1, sample 10
    // is 0.1 - 1 = -0.9.
    for (int i = 0; i < 64; ++i) in[static_cast<size_t>(c)][static_cast<size_t>(i)] = static_cast<Sample>(0.01 * i - c);
    inPointers.push_back(in[static_cast<size_t>(c)].data());
    outPointers.push_back(out[static_cast<size_t>(c)].data());
  }
  ASSERT_TRUE(instance.process(inPointers.data(), outPointers.data(), 64));
  const double gain = std::pow(10.0, -6.0 / 20.0);
  for (size_t c = 0; c < in.size(); ++c)
    for (size_t i = 0; i < 64; ++i)
      EXPECT_EQ(out[c][i], static_cast<Sample>(in[c][i] * gain)) << "channel " << c << " sample " << i;
}

TEST_F(BundleHostTest, ProcessesIn32And64BitWithAutomation) {
  // Stereo, then mono, each with a fresh instance that is prepared for 32-bit samples and then
  // again for 64-bit.
  for (int32 channels : {2, 1}) {
    auto instance = newInstance();
    ASSERT_TRUE(instance);
    expectGainApplied<float>(*instance, kSample32, channels);
    expectGainApplied<double>(*instance, kSample64, channels);
    // Blocks of the other width are refused by the host side before they reach the plug-in.
    float* none = nullptr;
    // After the 64-bit preparation, a float block is refused even with zero frames.
    EXPECT_FALSE(instance->process(&none, &none, 0));
  }
}

TEST_F(BundleHostTest, StateTravelsThroughTheControllerAndRestoresIntoANewInstance) {
  auto first = newInstance();
  ASSERT_TRUE(first);
  ASSERT_EQ(first->controller()->setParamNormalized(kGain, 0.25), kResultTrue);
  const vst3host::SavedState saved = first->saveState();
  // The test plug-in saves no component state and 12 bytes of controller state.
  EXPECT_FALSE(saved.hasComponentState);
  ASSERT_TRUE(saved.hasControllerState);
  EXPECT_EQ(saved.controllerState.size(), 12u);

  auto second = newInstance();
  ASSERT_TRUE(second);
  ASSERT_TRUE(second->restoreState(saved));
  EXPECT_EQ(second->controller()->getParamNormalized(kGain), 0.25);

  vst3host::SavedState cut = saved;
  // A state cut to 5 bytes must fail to restore and leave the gain at 0.75, the value set just
  // before.
  cut.controllerState.resize(5);
  ASSERT_EQ(second->controller()->setParamNormalized(kGain, 0.75), kResultTrue);
  EXPECT_FALSE(second->restoreState(cut));
  EXPECT_EQ(second->controller()->getParamNormalized(kGain), 0.75);
}

}  // namespace
