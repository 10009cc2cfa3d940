#include "dsp/filters/Prototypes.h"

#include <cassert>
#include <cmath>

#include "dsp/filters/RootFinder.h"

namespace Dsp {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kLn10 = 2.302585092994046;
constexpr double kLn2 = 0.6931471805599453;
// The largest double below 1: the poles sit a hair inside the unit circle.
constexpr double kButterRadius = 0.9999999999999999;

double Asinh(double x) { return std::log(std::sqrt(x * x + 1.0) + x); }

bool IsPositiveFinite(double x) { return x > 0.0 && std::isfinite(x); }

}  // namespace

void Prototype::BeginAnalog(int order) {
  assert(order >= 0 && order <= mPoles.mCapacity && order <= mZeros.mCapacity &&
         "design order exceeds the layout's capacity");
  mPoles.mCount = order;
  mZeros.mCount = order;
  for (int i = 0; i < order; ++i) {
    mZeros.mPoints[i] = InfinitePoint();
  }
  mNormalW = 0.0;
  mNormalGain = 1.0;
}

bool Prototype::OrderFits(int order) const {
  return order >= 0 && order <= mPoles.mCapacity && order <= mZeros.mCapacity;
}

bool Butter::DesignAnalog(const DesignSpec& params) {
  const int n = params.mDesignOrder;
  if (!OrderFits(n)) return false;
  BeginAnalog(n);
  for (int k = 0; k < n; ++k) {
    const double theta = (2 * k + 1) * kPi / (2 * n) + kHalfPi;
    mPoles.mPoints[k] = Complex(std::cos(theta) * kButterRadius, std::sin(theta) * kButterRadius);
  }
  return true;
}

bool ChebyI::DesignAnalog(const DesignSpec& params) {
  const int n = params.mDesignOrder;
  const double ripple = params.mDesignRippleDb;
  const double eps = std::sqrt(1.0 / std::exp(-0.1 * ripple * kLn10) - 1.0);
  // No ripple makes eps 0 and every pole infinite; a negative one makes it NaN.
  if (!OrderFits(n) || !IsPositiveFinite(eps)) return false;
  BeginAnalog(n);
  const double u = Asinh(1.0 / eps) / n;
  for (int i = 0; i < n; ++i) {
    const int k = 2 * i + 1 - n;
    const double angle = k * kPi / (2 * n);
    mPoles.mPoints[i] = Complex(-std::sinh(u) * std::cos(angle), std::cosh(u) * std::sin(angle));
  }
  // An even order starts its ripple at the bottom, so its DC gain is the ripple's lower edge.
  mNormalGain = (n % 2 == 1) ? 1.0 : std::pow(10.0, -ripple / 20.0);
  return true;
}

bool Bessel::DesignAnalog(const DesignSpec& params) {
  const int n = params.mDesignOrder;
  if (!OrderFits(n)) return false;
  BeginAnalog(n);
  RootFinderSpace<100> finder;
  Complex* coef = finder.Coefficients();
  // The reverse Bessel polynomial, highest coefficient 1.
  for (int i = 0; i <= n; ++i) {
    coef[i] = Complex(Factorial(2 * n - i) / (std::ldexp(1.0, n - i) * (Factorial(i) * Factorial(n - i))), 0.0);
  }
  const bool converged = finder.FindRoots(n, mPoles, false, false);
  assert(converged && "Bessel root search did not converge");
  (void)converged;
  const double scale = 1.0 / std::sqrt((2 * n - 1) * kLn2);
  for (int i = 0; i < n; ++i) {
    mPoles.mPoints[i] = mPoles.mPoints[i] * scale;
  }
  return true;
}

bool ChebyII::DesignAnalog(const DesignSpec& params) {
  const int n = params.mDesignOrder;
  const double eps = std::sqrt(1.0 / (std::exp(0.1 * params.mDesignStopDb * kLn10) - 1.0));
  // A stop band at 0 dB or above puts the middle pole of an odd order at 0/0.
  const double u = IsPositiveFinite(eps) && n > 0 ? Asinh(1.0 / eps) / n : 0.0;
  if (!OrderFits(n) || !IsPositiveFinite(u)) return false;
  BeginAnalog(n);
  for (int i = 0; i < n; ++i) {
    const double a = (2 * i - n + 1) * kPi / (2 * n);
    const double c = std::sinh(u) * std::cos(a);
    const double d = std::cosh(u) * std::sin(a);
    mPoles.mPoints[i] = Complex(-c, d) / (c * c + d * d);
    const int k = 3 - 2 * n + 4 * i;
    mZeros.mPoints[i] = Complex(0.0, 1.0 / std::cos(k * kPi / (2 * n)));
  }
  return true;
}

}  // namespace Dsp
