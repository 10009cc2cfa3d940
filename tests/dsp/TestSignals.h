#pragma once

#include <cstdint>
#include <vector>

namespace test_signals {

// Deterministic white noise, uniform in [-amplitude / 2, amplitude / 2), continuing from `seed`.
inline void FillNoise(std::vector<double>& buffer, uint32_t& seed, double amplitude) {
  for (double& sample : buffer) {
    seed = seed * 1664525u + 1013904223u;
    sample = amplitude * (static_cast<double>(seed) / 4294967296.0 - 0.5);
  }
}

inline std::vector<double> Noise(std::size_t samples, double amplitude, uint32_t seed) {
  std::vector<double> buffer(samples);
  FillNoise(buffer, seed, amplitude);
  return buffer;
}

}  // namespace test_signals
