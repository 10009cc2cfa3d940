#pragma once

// The product's VST 3 bundle loaded by our command-line host's library, as a host loads it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/vst3/IPluginFactory.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/Vst3Module.h"

class ProductBundleTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    sModule = vst3host::Vst3Module::load(VB_PRODUCT_BUNDLE, error).release();
    ASSERT_NE(nullptr, sModule) << error;
  }
  static void TearDownTestSuite() {
    delete sModule;
    sModule = nullptr;
  }

  // An initialised instance, set up for stereo processing of 64-bit samples (or the sample size given), with
  // parameters given as plain values.
  static std::unique_ptr<vst3host::PluginInstance> Instance(
      double rate, int maxBlock, const std::vector<std::pair<const char*, double>>& plainValues = {},
      const std::string& hostName = "test host", Steinberg::int32 sampleSize = Steinberg::Vst::kSample64) {
    Steinberg::PClassInfo info{};
    EXPECT_EQ(Steinberg::kResultOk, sModule->factory()->getClassInfo(0, &info));
    std::string error;
    auto instance = vst3host::PluginInstance::create(sModule->factory(), info.cid, hostName, error);
    EXPECT_TRUE(instance) << error;
    if (!instance) return nullptr;
    EXPECT_TRUE(instance->prepare(rate, maxBlock, sampleSize, 2, error)) << error;
    for (const auto& [title, plain] : plainValues) Queue(*instance, title, plain);
    return instance;
  }

  static void Queue(vst3host::PluginInstance& instance, const char* title, double plain) {
    Steinberg::Vst::ParamID id = 0;
    ASSERT_TRUE(instance.findParameter(title, id)) << title;
    instance.queueParameterChange(id, instance.controller()->plainParamToNormalized(id, plain));
  }

  // Processes planar stereo audio in place, block by block.
  static void Process(vst3host::PluginInstance& instance, std::vector<double>& left, std::vector<double>& right,
                      int block) {
    for (size_t start = 0; start < left.size(); start += block) {
      const int n = static_cast<int>(std::min<size_t>(block, left.size() - start));
      double* channels[2] = {left.data() + start, right.data() + start};
      ASSERT_TRUE(instance.process(channels, channels, n));
    }
  }

  static vst3host::Vst3Module* sModule;
};

inline vst3host::Vst3Module* ProductBundleTest::sModule = nullptr;
