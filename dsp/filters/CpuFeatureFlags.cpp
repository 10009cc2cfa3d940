#include "dsp/filters/CpuFeatureFlags.h"

namespace {
// Constant-initialised, so it is valid before any other static initialiser runs.
CpuFeatureFlags gSharedFlags;
}  // namespace

CpuFeatureFlags& CpuFeatureFlags::Shared() { return gSharedFlags; }

ScopedCpuFeatureFlags::ScopedCpuFeatureFlags(const CpuFeatureFlags& replacement) : mSaved(CpuFeatureFlags::Shared()) {
  CpuFeatureFlags::Shared() = replacement;
}

ScopedCpuFeatureFlags::~ScopedCpuFeatureFlags() { CpuFeatureFlags::Shared() = mSaved; }
