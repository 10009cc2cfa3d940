/*
 * Runs CPUID through the compiler's cpuid.h helper, always with sub-leaf zero.
 */
#include "platform/cpu/Cpuid.h"

#include <cpuid.h>

std::array<uint32_t, 4> ExecuteCpuid(uint32_t leaf) {
  unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
  __cpuid_count(leaf, 0, eax, ebx, ecx, edx);
  return {eax, ebx, ecx, edx};
}
