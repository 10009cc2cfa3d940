#pragma once

#include <array>
#include <cstddef>

// A setting that follows its target with a one-pole step taken once per block.
struct SmoothedValue {
  double current = 0;
  double coef = 0;

  void StepToward(double target);
};

// The fields of one filter stage, smoothed together: the stage moves (and is redesigned) as soon
// as any field is off its target, and then every field takes one step.
template <std::size_t N>
class SmoothedSetting {
 public:
  using Targets = std::array<double, N>;

  bool IsAt(const Targets& targets) const {
    for (std::size_t i = 0; i < N; ++i) {
      if (mValues[i].current != targets[i]) return false;
    }
    return true;
  }

  // Returns true when the stage moved, that is when its filter needs a redesign.
  bool Advance(const Targets& targets) {
    if (IsAt(targets)) return false;
    for (std::size_t i = 0; i < N; ++i) mValues[i].StepToward(targets[i]);
    return true;
  }

  void SetCoefficient(double coef) {
    for (SmoothedValue& value : mValues) value.coef = coef;
  }

  double operator[](std::size_t i) const { return mValues[i].current; }

  std::array<SmoothedValue, N> mValues{};
};
