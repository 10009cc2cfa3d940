#include "dsp/filters/CpuFeatureFlags.h"
#include "framework/IPlatform.h"
#include "platform/cpu/Cpuid.h"

// Fills the processor-feature record from the processor, as the Windows builds do, so that the filter kit takes
// its vector path wherever the processor has SSE3.
void FillProcessorFeatureFlags() { CpuFeatureFlags::Shared() = CpuFeatureFlags::FromCpuid(ExecuteCpuid); }
