// The product's AAX module loaded as a host loads it: only the registration entry is exported, and through it
// the mini host registers the effect, creates an instance and renders.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/aaxhost/MiniAaxHost.h"

namespace {

class AaxModule : public ::testing::Test {
 protected:
  // RTLD_NOW resolves every import at load, so a module with an unresolved symbol fails here with
  // dlerror's message rather than later in the middle of a test.
  void SetUp() override {
    mHandle = dlopen(VB_AAX_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(mHandle, nullptr) << dlerror();
  }
  void TearDown() override {
    // A failed assert in SetUp leaves the handle null, so only a module that actually opened is
    // closed.
    if (mHandle) dlclose(mHandle);
  }
  void* mHandle = nullptr;
};

}  // namespace

TEST_F(AaxModule, ExportsOnlyTheRegistrationEntry) {
  EXPECT_NE(dlsym(mHandle, "GetEffectDescriptions"), nullptr);
  // Each listed name must fail to resolve through the handle, leaving the registration entry above
  // as the only way in.
  for (const char* hidden : {"_Z19NewEffectParametersv", "_Z12NewEffectGUIv", "_Z17AAXEffectIdentityv",
                             "_Z18NewAAXPluginObjectv", "_Z14DescribeEffectP15AAX_ICollectionRK18IAAXEffectIdentity"})
    EXPECT_EQ(dlsym(mHandle, hidden), nullptr) << hidden;
}

TEST_F(AaxModule, RegistersCreatesAndRenders) {
  auto entry = reinterpret_cast<MiniAaxHost::DescribeEntry>(dlsym(mHandle, "GetEffectDescriptions"));
  ASSERT_NE(entry, nullptr);
  MiniAaxHost host(entry);
  ASSERT_TRUE(host.Registered());
  EXPECT_EQ(host.Effect().mComponents.size(), 2u);
  {
    // The instance lives in an inner scope so it is destroyed before the host, and both are gone
    // before TearDown unloads the module whose code they run.
    auto instance = host.NewInstance(2);
    ASSERT_NE(instance, nullptr);
    for (auto& channel : instance->mInputs) {
      channel.resize(512);
      for (std::size_t i = 0; i < channel.size(); ++i) channel[i] = static_cast<float>(0.25 * std::sin(0.05 * i));
    }
    MiniAaxHost::Render({instance.get()}, 512);
    double energy = 0;
    for (float sample : instance->mOutputs[0]) energy += static_cast<double>(sample) * sample;
    // Each input channel carries about 512 × 0.0625 / 2 ≈ 16 of energy over roughly four periods,
    // so the 0.1 bound only demands that channel 0 is clearly not silent.
    EXPECT_GT(energy, 0.1);
  }
}
