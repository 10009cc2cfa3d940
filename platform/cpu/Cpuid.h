// The x86 processor-identification instruction.
#pragma once

#include <array>
#include <cstdint>

// What the processor answers for leaf (sub-leaf 0): EAX, EBX, ECX, EDX.
std::array<uint32_t, 4> ExecuteCpuid(uint32_t leaf);
