#pragma once

#include <cmath>

// The rational curve that turns the FET and opto detectors into gain reduction: 0 at 0, about
// 1.0043 h for small h, tending to about 1.0081 for large h.
inline double SaturationCurve(double h) {
  const double a = std::fabs(h);
  const double h2 = h * h;
  const double numerator =
      ((a * 0.821226666969744 + 0.893229853513558) * h2 + (a * 2.45550750702956 + 2.45550750702956)) * h;
  const double denominator = std::fabs(h * 0.814642734961073 * a + h) * (h2 + 2.44506634652299) + 2.44506634652299;
  return numerator / denominator;
}
