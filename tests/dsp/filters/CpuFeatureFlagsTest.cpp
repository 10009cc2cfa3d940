// The processor-feature record as decided from the processor-identification answers, on made-up processors.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "dsp/filters/CpuFeatureFlags.h"

namespace {

enum { kEax, kEbx, kEcx, kEdx };

// A processor that answers from a table of leaves (unlisted leaves answer zeros) and records what it was asked.
struct FakeProcessor {
  std::map<uint32_t, CpuFeatureFlags::CpuidLeaf> mLeaves;
  std::vector<uint32_t> mAsked;

  CpuFeatureFlags Decide() {
    return CpuFeatureFlags::FromCpuid([this](uint32_t leaf) {
      mAsked.push_back(leaf);
      return mLeaves.count(leaf) ? mLeaves.at(leaf) : CpuFeatureFlags::CpuidLeaf{};
    });
  }
};

std::vector<bool> AsList(const CpuFeatureFlags& flags) {
  return {flags.mHasMMX,   flags.mHasFXSR,  flags.mHasSSE,  flags.mHasSSE3,
          flags.mHasSSSE3, flags.mHasSSE41, flags.mHasSSE42};
}

TEST(CpuFeatureFlagsFromCpuid, EachFlagComesFromItsOwnBitOfLeafOne) {
  struct Case {
    int mRegister;
    int mBit;
    int mFlag;  // index in AsList order
  };
  const Case cases[] = {{kEdx, 23, 0}, {kEdx, 24, 1}, {kEdx, 25, 2}, {kEcx, 0, 3},
                        {kEcx, 9, 4},  {kEcx, 19, 5}, {kEcx, 20, 6}};
  for (const Case& c : cases) {
    FakeProcessor processor;
    processor.mLeaves[0] = {1, 0, 0, 0};
    processor.mLeaves[1][c.mRegister] = 1u << c.mBit;
    std::vector<bool> expected(7, false);
    expected[c.mFlag] = true;
    EXPECT_EQ(AsList(processor.Decide()), expected) << "register " << c.mRegister << " bit " << c.mBit;
  }
}

TEST(CpuFeatureFlagsFromCpuid, OtherBitsAndLeavesSetNothing) {
  FakeProcessor processor;
  // Every bit but the seven, SSE2 (EDX bit 26) included, and full answers from leaves other than 1.
  processor.mLeaves[0] = {7, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  processor.mLeaves[1] = {0xFFFFFFFF, 0xFFFFFFFF, ~((1u << 0) | (1u << 9) | (1u << 19) | (1u << 20)),
                          ~((1u << 23) | (1u << 24) | (1u << 25))};
  processor.mLeaves[7] = {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF};
  EXPECT_EQ(AsList(processor.Decide()), std::vector<bool>(7, false));

  processor.mLeaves[1] = {0, 0, 0xFFFFFFFF, 0xFFFFFFFF};
  EXPECT_EQ(AsList(processor.Decide()), std::vector<bool>(7, true));
}

TEST(CpuFeatureFlagsFromCpuid, LeafOneIsNotAskedOfAProcessorWithoutIt) {
  FakeProcessor processor;
  processor.mLeaves[0] = {0, 0x756E6547, 0x6C65746E, 0x49656E69};
  processor.mLeaves[1] = {0, 0, 0xFFFFFFFF, 0xFFFFFFFF};
  EXPECT_EQ(AsList(processor.Decide()), std::vector<bool>(7, false));
  EXPECT_EQ(processor.mAsked, std::vector<uint32_t>{0});
}

}  // namespace
