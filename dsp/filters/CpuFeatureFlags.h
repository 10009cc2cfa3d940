#pragma once

#include <array>
#include <cstdint>
#include <functional>

// Processor features found at library load. Only the Windows deliverables fill it from the processor; everywhere
// else the record stays all false, and the filter kit then takes its general processing path.
struct CpuFeatureFlags {
  bool mHasMMX = false;
  bool mHasFXSR = false;
  bool mHasSSE = false;
  bool mHasSSE3 = false;
  bool mHasSSSE3 = false;
  bool mHasSSE41 = false;
  bool mHasSSE42 = false;

  // The one process-wide record. It is written once before any processing and only read afterwards.
  static CpuFeatureFlags& Shared();

  // The processor-identification instruction: EAX, EBX, ECX, EDX for a leaf (sub-leaf 0).
  using CpuidLeaf = std::array<uint32_t, 4>;
  using Cpuid = std::function<CpuidLeaf(uint32_t leaf)>;

  // The flags a processor reports through cpuid: leaf 1 is asked only when leaf 0 says the processor has it.
  static CpuFeatureFlags FromCpuid(const Cpuid& cpuid);
};

// Replaces the process-wide record for the life of the object and puts the old one back afterwards, so a
// test can run both processing paths. Not for use while another thread processes audio.
class ScopedCpuFeatureFlags {
 public:
  explicit ScopedCpuFeatureFlags(const CpuFeatureFlags& replacement);
  ~ScopedCpuFeatureFlags();
  ScopedCpuFeatureFlags(const ScopedCpuFeatureFlags&) = delete;
  ScopedCpuFeatureFlags& operator=(const ScopedCpuFeatureFlags&) = delete;

 private:
  CpuFeatureFlags mSaved;
};
