/*
 * Holds the process-wide feature record and decodes it from cpuid results. A scoped object swaps
 * the record in and restores the old one on destruction.
 */
#include "dsp/filters/CpuFeatureFlags.h"

namespace {
// Constant-initialised, so it is valid before any other static initialiser runs.
CpuFeatureFlags gSharedFlags;
}  // namespace

CpuFeatureFlags& CpuFeatureFlags::Shared() { return gSharedFlags; }

CpuFeatureFlags CpuFeatureFlags::FromCpuid(const Cpuid& cpuid) {
  CpuFeatureFlags flags;
  enum { kEax, kEbx, kEcx, kEdx };
  // If EAX of leaf 0, the highest leaf the processor reports, is below 1, every flag stays false
  // and leaf 1 is never asked.
  if (cpuid(0)[kEax] < 1) return flags;
  const CpuidLeaf leaf1 = cpuid(1);
  const auto bit = [](uint32_t reg, int index) { return ((reg >> index) & 1u) != 0; };
  // The MMX, FXSR and SSE bits come from EDX of leaf 1; SSE3 and the later ones come from ECX.
  flags.mHasMMX = bit(leaf1[kEdx], 23);
  flags.mHasFXSR = bit(leaf1[kEdx], 24);
  flags.mHasSSE = bit(leaf1[kEdx], 25);
  flags.mHasSSE3 = bit(leaf1[kEcx], 0);
  flags.mHasSSSE3 = bit(leaf1[kEcx], 9);
  flags.mHasSSE41 = bit(leaf1[kEcx], 19);
  flags.mHasSSE42 = bit(leaf1[kEcx], 20);
  return flags;
}

// The old record is copied before the replacement is written, so nested objects restore correctly
// when destroyed in reverse order.
ScopedCpuFeatureFlags::ScopedCpuFeatureFlags(const CpuFeatureFlags& replacement) : mSaved(CpuFeatureFlags::Shared()) {
  CpuFeatureFlags::Shared() = replacement;
}

ScopedCpuFeatureFlags::~ScopedCpuFeatureFlags() { CpuFeatureFlags::Shared() = mSaved; }
