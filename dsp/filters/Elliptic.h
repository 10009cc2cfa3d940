#pragma once

#include <cstdint>

#include "dsp/filters/Prototypes.h"

namespace Dsp {

// Elliptic (Cauer) low-pass: mDesignRippleDb of ripple in the pass band up to 1 radian per second and
// a stop band from mDesignRolloff + 1 radians per second on, with zeros on the imaginary axis. The
// design runs in steps that can also be called on their own; they keep their results in the members.
// Orders 1 to kMaxOrder (and the layout's capacity), a ripple and roll-off above 0; anything else, or a
// factor search that does not settle, is refused.
class Elliptic : public Prototype {
 public:
  static constexpr int kWorkSize = 100;
  // Squaring the numerator needs twice the order plus one coefficients.
  static constexpr int kMaxOrder = (kWorkSize - 1) / 2;

  bool DesignAnalog(const DesignSpec& params);

  // The complete elliptic integral of the first kind for modulus k (0 <= k < 1), by Landen steps.
  static double EllipticK(double k);
  // The Fourier series of the Jacobi sine for argument x, without its 2*pi/(k*K) factor; reads mK
  // and mNome.
  double SeriesSn(double x) const;
  // The squared numerator, weighted by the ripple factor, into mC.
  void BuildNumerator();
  // The squared denominator into mD.
  void BuildDenominator();
  // Splits mA (degree `degree`, highest coefficient first) into the quadratic factors mP/mQ by
  // Bairstow's method. Returns the negated coefficient of a remaining first-order factor (0 when there
  // is none), or NaN when a factor search does not settle.
  double FindQuadraticFactors(int32_t degree);
  // Expands the product of (X + mS[j]) for j = 1..count into mB (constant term first).
  void ExpandProduct(int32_t count);
  // Coefficient `index` of the square of the even part of mA, scaled to the design's frequency grid.
  void SquareCoefficient(int32_t index);

  double mK = 0.0;
  double mKPrime = 0.0;
  double mNome = 0.0;
  double mEpsilon = 0.0;
  int32_t mOddPart = 0;
  int32_t mHalfOrder = 0;
  int32_t mTotalOrder = 0;
  int32_t mEvenOrder = 0;
  // Working arrays, indexed from 1 where the design counts from 1.
  double mZeroFreq[kWorkSize] = {};
  double mZ1[kWorkSize] = {};
  double mS[kWorkSize] = {};
  double mA[kWorkSize] = {};
  double mB[kWorkSize] = {};
  double mC[kWorkSize] = {};
  double mD[kWorkSize] = {};
  double mP[kWorkSize] = {};
  double mQ[kWorkSize] = {};
  double mPoleRe[kWorkSize] = {};
  double mPoleIm[kWorkSize] = {};
};

}  // namespace Dsp
