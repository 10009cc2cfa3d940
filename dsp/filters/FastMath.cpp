/*
 * Returns sine and cosine pairs either exactly or by a parabolic approximation, and a square root
 * built from the bits of a double; the approximate pair wraps the angle once and takes the cosine
 * as the sine a quarter turn ahead.
 */
#include "dsp/filters/FastMath.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Dsp {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHalfPi = 1.5707963267948966;

// Valid on [-pi, pi]; the constants are 4/pi, 4/pi^2 and the refinement weight, as tuned.
double ParabolicSin(double w) {
  const double s = w >= 0.0 ? 1.27323954 * w - 0.405284735 * w * w : 1.27323954 * w + 0.405284735 * w * w;
  return 0.225 * (s * std::fabs(s) - s) + s;
}

}  // namespace

SinCos StandardSinCos(double w) { return SinCos{std::sin(w), std::cos(w)}; }

SinCos ParabolicSinCos(double w) {
  if (w < -kPi) {
    w = w + kTwoPi;
  } else if (w > kPi) {
    w = w - kTwoPi;
  }
  // The cosine is sin(w + pi/2), wrapped again because w above pi/2 pushes the argument past pi.
  double v = w + kHalfPi;
  if (v > kPi) {
    v = v - kTwoPi;
  }
  return SinCos{ParabolicSin(w), ParabolicSin(v)};
}

double FastSqrt(double x) {
  int64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  // Shifting right halves the exponent field, and the constant restores its bias.
  bits = (bits >> 1) + 0x1ff8000000000000LL;
  double root;
  std::memcpy(&root, &bits, sizeof root);
  return root;
}

}  // namespace Dsp
