// The processor-identification instruction on the processor the tests run on, read through the filter kit's
// decision and checked against the compiler's own feature detection.
#include "dsp/filters/CpuFeatureFlags.h"
#include "platform/cpu/Cpuid.h"

#include <gtest/gtest.h>

namespace {

TEST(Cpuid, FlagsAgreeWithTheCompilersDetection) {
  __builtin_cpu_init();
  const CpuFeatureFlags flags = CpuFeatureFlags::FromCpuid(ExecuteCpuid);
  EXPECT_EQ(flags.mHasMMX, __builtin_cpu_supports("mmx") != 0);
  EXPECT_EQ(flags.mHasSSE, __builtin_cpu_supports("sse") != 0);
  EXPECT_EQ(flags.mHasSSE3, __builtin_cpu_supports("sse3") != 0);
  EXPECT_EQ(flags.mHasSSSE3, __builtin_cpu_supports("ssse3") != 0);
  EXPECT_EQ(flags.mHasSSE41, __builtin_cpu_supports("sse4.1") != 0);
  EXPECT_EQ(flags.mHasSSE42, __builtin_cpu_supports("sse4.2") != 0);
  // Every x86-64 processor has these.
  EXPECT_TRUE(flags.mHasFXSR);
  EXPECT_TRUE(flags.mHasSSE);
}

}  // namespace
