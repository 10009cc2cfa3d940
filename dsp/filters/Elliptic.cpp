/*
 * Builds an analog elliptic low-pass prototype. DesignAnalog checks order, ripple and rolloff,
 * then computes K, K', the nome and the zero frequencies. It forms two polynomials, adds them, and
 * splits the sum into quadratic factors whose coefficients yield the poles. The arrays mS, mA, mB,
 * mC and mD are scratch shared by every helper here, so the order of calls in DesignAnalog
 * matters. On success the poles, zeros, normal frequency and gain are written.
 */
#include "dsp/filters/Elliptic.h"

#include <algorithm>
#include <cmath>

namespace Dsp {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kInverseTwoPi = 0.15915494309189535;
constexpr double kInverseTwoPiSquared = 0.025330295910584447;
// Stands for the zero at infinity of odd orders.
constexpr double kFarZero = 1e30;
// Terms of the Jacobi sine series stop once the nome's power falls below this.
constexpr double kSeriesFloor = 1e-7;
constexpr int kLandenSteps = 49;
constexpr int kMaxSeriesTerms = 100000;
constexpr int kMaxFactorSteps = 200;
constexpr double kFactorTolerance = 1e-12;

bool IsPositiveFinite(double x) { return x > 0.0 && std::isfinite(x); }

// asin(y) as the design computes it, through the arc tangent.
double ArcSine(double y) { return std::atan(y / std::sqrt(1.0 - y * y)); }

}  // namespace

// Each Landen step maps sin a to x = 2/(s + 1) - 1, multiplies in 1 + cos a and averages theta.
// The loop stops after 49 steps or once a is within kSeriesFloor of pi/2. The modulus k must be
// below 1.
double Elliptic::EllipticK(double k) {
  double a = std::atan(k / std::sqrt(1.0 - k * k));
  double theta = kHalfPi;
  double product = 1.0;
  for (int i = 0; i < kLandenSteps; ++i) {
    const double s = std::sin(a);
    const double x = 2.0 / (s + 1.0) - 1.0;
    a = std::atan(std::sqrt(1.0 - x * x) / x);
    product *= 1.0 + std::cos(a);
    theta = (theta + ArcSine(std::sin(theta) * s)) / 2.0;
    if (1.0 - 2.0 * a / kPi < kSeriesFloor) break;
  }
  return product * std::log(std::tan(theta / 2.0 + kPi / 4.0));
}

// The angle is x pi / (2K), and each term is q^(j+1/2) sin((2j+1) angle) / (1 - q^(2j+1)). The
// series' leading factor is not applied here; DesignAnalog multiplies by 2 pi / K itself.
double Elliptic::SeriesSn(double x) const {
  const double angle = x * kHalfPi / mK;
  double sum = 0.0;
  for (int j = 0; j < kMaxSeriesTerms; ++j) {
    const double weight = std::pow(mNome, j + 0.5);
    sum += std::sin((2 * j + 1) * angle) * weight / (1.0 - std::pow(mNome, 2 * j + 1));
    if (weight < kSeriesFloor) break;
  }
  return sum;
}

// Multiplies out the product of (u + mS[j]) for j = 1 to count into mB, lowest power first, with
// mA as working space. Example: mS[1] = 2 and mS[2] = 3 give mB = 6, 5, 1.
void Elliptic::ExpandProduct(int32_t count) {
  mB[0] = mS[1];
  mB[1] = 1.0;
  for (int j = 2; j <= count; ++j) {
    mA[0] = mS[j] * mB[0];
    for (int i = 1; i < j; ++i) mA[i] = mB[i - 1] + mS[j] * mB[i];
    for (int i = 0; i < j; ++i) mB[i] = mA[i];
    mB[j] = 1.0;
  }
}

// Sums mA[j] mA[index - j] over even j within 0 to mEvenOrder, each term scaled by 10^(mTotalOrder
// - index/2) with integer division.
void Elliptic::SquareCoefficient(int32_t index) {
  double sum = 0.0;
  const double scale = std::pow(10.0, mTotalOrder - index / 2);
  for (int j = std::max(0, index - mEvenOrder); j <= std::min(index, mEvenOrder); j += 2) {
    sum += mA[j] * mA[index - j] * scale;
  }
  mC[index] = sum;
}

// Each mZ1 value enters mS twice, plus a leading 1 for odd orders. The even-index coefficients of
// the expansion, times epsilon, are then squared into mC.
void Elliptic::BuildNumerator() {
  if (mOddPart == 1) mS[1] = 1.0;
  for (int i = mOddPart + 1; i <= mOddPart + mHalfOrder; ++i) {
    mS[i] = mZ1[i - mOddPart];
    mS[i + mHalfOrder] = mZ1[i - mOddPart];
  }
  ExpandProduct(mOddPart + 2 * mHalfOrder);
  for (int i = 0; i <= mEvenOrder; i += 2) mA[i] = mEpsilon * mB[i];
  for (int i = 0; i <= 2 * mEvenOrder; i += 2) SquareCoefficient(i);
}

void Elliptic::BuildDenominator() {
  for (int i = 1; i <= mOddPart; ++i) mS[i] = -10.0;
  for (int i = mOddPart + 1; i <= mOddPart + mHalfOrder; ++i) mS[i] = -10.0 * mZ1[i - mOddPart] * mZ1[i - mOddPart];
  for (int i = mOddPart + mHalfOrder + 1; i <= mOddPart + 2 * mHalfOrder; ++i) mS[i] = mS[i - mHalfOrder];
  ExpandProduct(mTotalOrder);
  // For odd orders every stored coefficient changes sign; mD is filled only at even indices.
  const double sign = mOddPart == 1 ? -1.0 : 1.0;
  for (int i = 0; i <= 2 * mTotalOrder; i += 2) mD[i] = sign * mB[i / 2];
}

// Bairstow iteration: after normalising mA by mA[0], it refines u² + p u + q by two synthetic
// divisions until the step falls within the relative tolerance. It then deflates mA by that
// quadratic and stores p and q from index 1 upward. A leftover quadratic is stored directly. The
// result is the root -mA[1] of a leftover linear factor, otherwise 0, or NaN if a factor does not
// settle within 200 steps.
double Elliptic::FindQuadraticFactors(int32_t degree) {
  int t = degree;
  for (int i = 1; i <= t; ++i) mA[i] /= mA[0];
  mA[0] = mB[0] = mC[0] = 1.0;
  int factor = 0;
  while (t > 2) {
    double p = 0.0;
    double q = 0.0;
    bool settled = false;
    for (int step = 0; step < kMaxFactorSteps && !settled; ++step) {
      mB[1] = mA[1] - p;
      mC[1] = mB[1] - p;
      for (int i = 2; i <= t; ++i) mB[i] = mA[i] - p * mB[i - 1] - q * mB[i - 2];
      for (int i = 2; i <= t - 1; ++i) mC[i] = mB[i] - p * mC[i - 1] - q * mC[i - 2];
      double x4 = mC[t - 2] * mC[t - 2] + mC[t - 3] * (mB[t - 1] - mC[t - 1]);
      // A zero determinant is replaced by 0.001 so that the step stays finite.
      if (x4 == 0.0) x4 = 0.001;
      const double dp = (mB[t - 1] * mC[t - 2] - mB[t] * mC[t - 3]) / x4;
      const double dq = (mB[t] * mC[t - 2] - mB[t - 1] * (mC[t - 1] - mB[t - 1])) / x4;
      p += dp;
      q += dq;
      settled = std::fabs(dp) + std::fabs(dq) <= kFactorTolerance * (1.0 + std::fabs(p) + std::fabs(q));
    }
    if (!settled) return std::nan("");
    ++factor;
    mP[factor] = p;
    mQ[factor] = q;
    // Deflation leaves in mA the quotient by the found quadratic, two degrees lower.
    mA[1] -= p;
    t -= 2;
    for (int i = 2; i <= t; ++i) mA[i] -= p * mA[i - 1] + q * mA[i - 2];
  }
  if (t == 2) {
    ++factor;
    mP[factor] = mA[1];
    mQ[factor] = mA[2];
    return 0.0;
  }
  return t == 1 ? -mA[1] : 0.0;
}

bool Elliptic::DesignAnalog(const DesignSpec& params) {
  const int n = params.mDesignOrder;
  const double xi = params.mDesignRolloff + 1.0;
  // Example: 1 dB gives epsilon = sqrt(10^0.1 - 1), about 0.509. A ripple of 0 or less gives 0 or
  // NaN, which the check refuses, as it does a rolloff of 0 or less.
  const double epsilon = std::sqrt(std::pow(10.0, params.mDesignRippleDb / 10.0) - 1.0);
  if (n < 1 || n > kMaxOrder || !OrderFits(n) || !IsPositiveFinite(epsilon) || !(xi > 1.0) || !std::isfinite(xi)) {
    return false;
  }
  mEpsilon = epsilon;
  // Example: xi = 2 gives a complementary modulus of about 0.866 for K' and a modulus of 0.5 for
  // K.
  mKPrime = EllipticK(std::sqrt(1.0 - 1.0 / (xi * xi)));
  mK = EllipticK(1.0 / xi);
  if (!IsPositiveFinite(mK) || !IsPositiveFinite(mKPrime)) return false;
  mOddPart = n % 2;
  mHalfOrder = n / 2;
  mTotalOrder = mOddPart + 2 * mHalfOrder;
  mEvenOrder = 2 * (mTotalOrder / 2);

  mNome = std::exp(-kPi * mKPrime / mK);
  // Even orders sample at odd multiples of K/n and odd orders at even multiples: n = 4 uses K/4
  // and 3K/4, n = 5 uses 2K/5 and 4K/5.
  const int m0 = n % 2 == 0 ? 1 : 0;
  for (int i = 1; i <= mHalfOrder; ++i) {
    mZeroFreq[i] = 1.0 / (SeriesSn((2 * i - m0) * mK / n) * kTwoPi / mK);
  }
  // The odd order's unpaired zero reads this slot; mZ1 takes the other zero frequencies in reverse
  // order.
  mZeroFreq[mHalfOrder + 1] = kFarZero;
  for (int i = 1; i <= mHalfOrder; ++i) {
    const double f = mZeroFreq[mHalfOrder + 1 - i];
    mZ1[i] = std::sqrt(1.0 - 1.0 / (f * f));
  }

  BuildNumerator();
  BuildDenominator();
  // For odd orders SquareCoefficient never writes this top index, so it is set to 0 before the
  // sum.
  if (mEvenOrder < mTotalOrder) mC[2 * mTotalOrder] = 0.0;
  // The sum is stored reversed, index i landing at mTotalOrder - i/2, so mA[0] holds the highest
  // power for the factor search.
  for (int i = 0; i <= 2 * mTotalOrder; i += 2) mA[mTotalOrder - i / 2] = mC[i] + mD[i];
  const double a0 = FindQuadraticFactors(mTotalOrder);

  const int pairs = mEvenOrder / 2;
  for (int k = 1; k <= pairs; ++k) {
    // Each rescaled quadratic gives a pole pair -w/(2Q) +- j (w/2) sqrt(|4 - 1/Q²|); the two
    // members of a pair sit at k and k + pairs.
    const double p = mP[k] / 10.0;
    const double q = mQ[k] / 100.0;
    const double d = 1.0 + p + q;
    const double b = (1.0 + p / 2.0) * kInverseTwoPiSquared / d;
    const double f = kInverseTwoPi / std::pow(d, 0.25);
    const double quality = 1.0 / std::sqrt(std::fabs(2.0 * (1.0 - b / (f * f))));
    const double w = kTwoPi * f;
    mPoleRe[k] = mPoleRe[k + pairs] = -0.5 * w / quality;
    mPoleIm[k] = 0.5 * std::sqrt(std::fabs(w * w / (quality * quality) - 4.0 * w * w));
    mPoleIm[k + pairs] = -mPoleIm[k];
  }
  if (a0 != 0.0) {
    // A small a0 would put the real pole at the square root of a negative number.
    if (!(0.1 * a0 - 1.0 > 0.0)) return false;
    // This reduces to -1 / sqrt(0.1 a0 - 1); for example a0 = 20 gives -1.
    mPoleRe[mEvenOrder + 1] = -std::sqrt(kInverseTwoPiSquared / (0.1 * a0 - 1.0)) * kTwoPi;
    mPoleIm[mEvenOrder + 1] = 0.0;
  } else if (mOddPart == 1) {
    return false;  // a factor search that did not settle, or no first-order factor where one belongs
  }
  for (int i = 1; i <= n; ++i) {
    if (!std::isfinite(mPoleRe[i]) || !std::isfinite(mPoleIm[i])) return false;
  }

  // No point of mPoles or mZeros is written here until every check has passed.
  BeginAnalog(n);
  // Zeros alternate +j and -j at one frequency: i = 0 and 1 use mZeroFreq[1], and i = 2 and 3 use
  // mZeroFreq[2].
  for (int i = 0; i < n; ++i) {
    mPoles.mPoints[i] = Complex(mPoleRe[i + 1], mPoleIm[i + 1]);
    const double zero = mZeroFreq[i / 2 + 1];
    mZeros.mPoints[i] = Complex(0.0, i % 2 == 0 ? zero : -zero);
  }
  // Normalised at DC: odd orders to gain 1 and even orders to 10^(-ripple/20), about 0.891 for 1
  // dB.
  mNormalW = 0.0;
  mNormalGain = mOddPart == 1 ? 1.0 : std::pow(10.0, -params.mDesignRippleDb / 20.0);
  return true;
}

}  // namespace Dsp
