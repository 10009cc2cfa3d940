#pragma once

#include <climits>
#include <cmath>

// Integer part of a double (truncated toward zero), saturated to the int range; NaN gives 0.
// A plain cast of an out-of-range double is undefined behaviour.
inline int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

// A double narrowed to float; values beyond the float range become infinities (a plain cast of
// them is undefined behaviour). NaN stays NaN.
inline float NarrowToFloat(double value) {
  constexpr double kLargest = 3.4028234663852886e38;  // FLT_MAX
  if (value > kLargest) return HUGE_VALF;
  if (value < -kLargest) return -HUGE_VALF;
  return static_cast<float>(value);
}

// A double narrowed to float, limited to the largest finite floats: what the plug-in hands a 32-bit host is
// always finite, however far a huge input was amplified. Values within the float range convert exactly as a
// plain cast does. NaN stays NaN.
inline float SaturateToFloat(double value) {
  constexpr float kLargest = 3.40282346638528859812e+38F;  // FLT_MAX
  if (value > kLargest) return kLargest;
  if (value < -kLargest) return -kLargest;
  return static_cast<float>(value);
}
