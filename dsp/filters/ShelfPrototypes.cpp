#include "dsp/filters/ShelfPrototypes.h"

#include <cmath>

namespace Dsp {
namespace {

constexpr double kPi = 3.141592653589793;

// The ripple (or depth) r may not exceed the shelf's depth h, and takes h's sign.
double RippleWithinShelf(double ripple, double shelf) {
  const double limited = ripple >= std::fabs(shelf) ? std::fabs(shelf) : ripple;
  return shelf < 0.0 ? -limited : limited;
}

// The ripple factor shared by both Chebyshev shelves, from the shelf and band-edge gains.
double ShelfEpsilon(double shelfGain, double edgeGain) {
  if (edgeGain == 1.0) return shelfGain - 1.0;
  return std::sqrt((shelfGain * shelfGain - edgeGain * edgeGain) / (edgeGain * edgeGain - 1.0));
}

// The reciprocals of the inverse Chebyshev shelf land in the right half plane, where a pole makes the
// filter unstable. Mirroring a point across the imaginary axis keeps the magnitude response.
Complex LeftHalfPlane(const Complex& c) { return Complex(-std::fabs(c.real()), c.imag()); }

}  // namespace

bool ButterLowShelf::DesignAnalog(const DesignSpec& params) {
  const int n = params.mDesignOrder;
  const double c = std::pow(std::pow(10.0, params.mDesignGainDb / 20.0), 1.0 / (2 * n));
  if (n < 1 || !OrderFits(n) || !(c > 0.0) || !std::isfinite(c)) return false;
  BeginAnalog(n);
  for (int i = 0; i < n; ++i) {
    const double angle = (0.5 - (2 * i + 1) / (2.0 * n)) * kPi;
    const Complex unit(std::cos(angle), std::sin(angle));
    mPoles.mPoints[i] = -(1.0 / c) * unit;
    mZeros.mPoints[i] = -c * unit;
  }
  mNormalW = kPi;
  return true;
}

bool ChebyILowShelf::DesignAnalog(const DesignSpec& params) {
  const int n = params.mDesignOrder;
  const double h = -params.mDesignGainDb;
  const double r = RippleWithinShelf(params.mDesignRippleDb, h);
  const double g = std::pow(10.0, h / 20.0);
  const double gb = std::pow(10.0, (h - r) / 20.0);
  const double eps = ShelfEpsilon(g, gb);
  // A flat shelf or no ripple makes eps 0, and 1/eps sends every point to infinity.
  if (n < 1 || !OrderFits(n) || !(eps > 0.0) || !std::isfinite(eps)) return false;
  const double root = std::sqrt(1.0 + 1.0 / (eps * eps));
  const double u = std::log(std::pow(g / eps + gb * root, 1.0 / n));
  const double v = std::log(std::pow(1.0 / eps + root, 1.0 / n));
  if (!std::isfinite(u) || !std::isfinite(v)) return false;
  BeginAnalog(n);
  for (int i = 0; i < n; ++i) {
    const double a = (2 * i + 1) * kPi / (2 * n);
    mPoles.mPoints[i] = Complex(-std::sin(a) * std::sinh(u), std::cos(a) * std::cosh(u));
    mZeros.mPoints[i] = Complex(-std::sin(a) * std::sinh(v), std::cos(a) * std::cosh(v));
  }
  mNormalW = kPi;
  return true;
}

bool ChebyIILowShelf::DesignAnalog(const DesignSpec& params) {
  const int n = params.mDesignOrder;
  const double depth = params.mDesignRippleDb;
  const double h = -params.mDesignGainDb - depth;
  const double r = RippleWithinShelf(depth, h);
  const double g = std::pow(10.0, h / 20.0);
  const double gb = std::pow(10.0, r / 20.0);
  const double eps = ShelfEpsilon(g, gb);
  // eps = 0 (the depth reaches the whole shelf, or both are 0) puts every pole on the imaginary axis.
  if (n < 1 || !OrderFits(n) || eps == 0.0 || !std::isfinite(eps)) return false;
  const double t = std::sqrt(eps * eps + 1.0);
  const double u = std::log(std::pow(gb * t + eps, 1.0 / n) / std::pow(g, 1.0 / n));
  const double v = std::log(std::pow(eps + t, 1.0 / n));
  if (!std::isfinite(u) || !std::isfinite(v)) return false;
  BeginAnalog(n);
  for (int i = 0; i < n; ++i) {
    const double a = (2 * i + 1) * kPi / (2 * n);
    mPoles.mPoints[i] = LeftHalfPlane(1.0 / Complex(std::sinh(u) * std::sin(a), std::cosh(u) * std::cos(a)));
    mZeros.mPoints[i] = LeftHalfPlane(1.0 / Complex(std::sinh(v) * std::sin(a), std::cosh(v) * std::cos(a)));
  }
  mNormalW = kPi;
  mNormalGain = n % 2 == 1 ? std::pow(10.0, -depth / 20.0) : 1.0;
  return true;
}

}  // namespace Dsp
