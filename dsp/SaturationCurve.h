#pragma once

#include <cmath>

// The rational curve that turns the FET and opto detectors into gain reduction: 0 at 0, about
// 1.0043 h for small h, tending to about 1.0081 for large h. `kNonNegative` is for callers whose h is
// never below 0 (nor -0): both magnitudes are then the values themselves, and leaving their fabs out
// shortens the chain a compressor's next gain waits on without changing a result.
template <bool kNonNegative = false>
inline double SaturationCurve(double h) {
  const double a = kNonNegative ? h : std::fabs(h);
  const double h2 = h * h;
  const double numerator =
      ((a * 0.821226666969744 + 0.893229853513558) * h2 + (a * 2.45550750702956 + 2.45550750702956)) * h;
  const double lead = h * 0.814642734961073 * a + h;
  const double denominator = (kNonNegative ? lead : std::fabs(lead)) * (h2 + 2.44506634652299) + 2.44506634652299;
  return numerator / denominator;
}
