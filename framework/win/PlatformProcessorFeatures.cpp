/*
 * Overwrites the shared CPU feature flags with the flags cpuid reports.
 */
#include "dsp/filters/CpuFeatureFlags.h"
#include "framework/IPlatform.h"
#include "platform/cpu/Cpuid.h"

void FillProcessorFeatureFlags() { CpuFeatureFlags::Shared() = CpuFeatureFlags::FromCpuid(ExecuteCpuid); }
