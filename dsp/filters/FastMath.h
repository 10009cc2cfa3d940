#pragma once

namespace Dsp {

// Sine and cosine of an angle in radians.
struct SinCos {
  double mSin;
  double mCos;
};

SinCos StandardSinCos(double w);

// Parabolic approximation (at most about 0.0011 off) used by the fast designs. The angle is wrapped
// into [-pi, pi] once, so it must lie within [-3pi, 3pi].
SinCos ParabolicSinCos(double w);

// Square root from halving the exponent bits: exact for even powers of two, at most 6.1 % too large.
double FastSqrt(double x);

}  // namespace Dsp
