/*
 * Finds polynomial roots by Laguerre iteration with deflation. FindRoots copies the coefficients
 * to the work array, refines one root from 0, divides it out and repeats on the quotient. The
 * roots can then be polished against the original coefficients and sorted by real part.
 * BindStorage must run before any search; the space class calls it in its constructor.
 */
#include "dsp/filters/RootFinder.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Dsp {
namespace {

constexpr int kMaxIterations = 80;
constexpr double kEpsilon = 2.220446049250313e-16;
// Fractional steps taken every tenth iteration to break limit cycles.
constexpr double kBreakFractions[9] = {0.0, 0.5, 0.25, 0.75, 0.13, 0.38, 0.62, 0.88, 1.0};

}  // namespace

void RootFinder::BindStorage(int32_t maxDegree, Complex* coef, Complex* work) {
  mMaxDegree = maxDegree;
  mCoef = coef;
  mWork = work;
}

bool RootFinder::FindRoots(int degree, PointList& roots, bool polish, bool sort) {
  assert(degree <= mMaxDegree && degree <= roots.mCapacity && "polynomial degree exceeds the storage");
  std::copy(mCoef, mCoef + degree + 1, mWork);
  roots.mCount = degree;
  if (degree <= 0) {
    return true;
  }

  bool converged = true;
  int iterations = 0;
  for (int j = degree; j >= 1; --j) {
    Complex x(0.0, 0.0);
    converged = RefineRoot(j, mWork, x, iterations) && converged;
    // An imaginary part tiny beside the real part is dropped, so that real roots come out exactly
    // real.
    if (std::fabs(x.imag()) <= 2e-14 * std::fabs(x.real())) {
      x = Complex(x.real(), 0.0);
    }
    roots.mPoints[j - 1] = x;
    // Synthetic division: the work array becomes the quotient of degree j-1, and the final b, the
    // remainder, is discarded.
    Complex b = mWork[j];
    for (int i = j - 1; i >= 0; --i) {
      const Complex c = mWork[i];
      mWork[i] = b;
      b = x * b + c;
    }
  }

  if (polish) {
    for (int i = 0; i < degree; ++i) {
      converged = RefineRoot(degree, mCoef, roots.mPoints[i], iterations) && converged;
    }
  }

  if (sort) {
    // Insertion sort: equal real parts keep their order.
    for (int j = 1; j < degree; ++j) {
      const Complex x = roots.mPoints[j];
      int i = j - 1;
      for (; i >= 0 && x.real() < roots.mPoints[i].real(); --i) {
        roots.mPoints[i + 1] = roots.mPoints[i];
      }
      roots.mPoints[i + 1] = x;
    }
  }
  return converged;
}

bool RootFinder::RefineRoot(int degree, const Complex* coef, Complex& root, int& iterations) const {
  const int m = degree;
  Complex& x = root;
  for (int iter = 1; iter <= kMaxIterations; ++iter) {
    iterations = iter;
    Complex b = coef[m];
    double err = std::abs(b);
    Complex d(0.0, 0.0);
    Complex f(0.0, 0.0);
    const double abx = std::abs(x);
    // Horner's scheme: b is the polynomial's value, d its derivative and f half its second
    // derivative, while err bounds the rounding in b.
    for (int j = m - 1; j >= 0; --j) {
      f = x * f + d;
      d = x * d + b;
      b = x * b + coef[j];
      err = std::abs(b) + abx * err;
    }
    err *= kEpsilon;
    if (std::abs(b) <= err) {
      return true;
    }

    const Complex g = d / b;
    const Complex g2 = g * g;
    const Complex h = g2 - 2.0 * f / b;
    const Complex sq = std::sqrt(static_cast<double>(m - 1) * (static_cast<double>(m) * h - g2));
    Complex gp = g + sq;
    const Complex gm = g - sq;
    const double abp = std::abs(gp);
    const double abm = std::abs(gm);
    if (abp < abm) {
      gp = gm;
    }
    // The step is the degree over the larger denominator. When both denominators are zero, a step
    // of size 1 + |x| whose direction turns with the iteration count moves x off the stationary
    // point.
    const Complex dx = std::max(abp, abm) > 0.0 ? static_cast<double>(m) / gp
                                                : (1.0 + abx) * Complex(std::cos(static_cast<double>(iter)),
                                                                        std::sin(static_cast<double>(iter)));
    const Complex x1 = x - dx;
    if (x1 == x) {
      return true;
    }
    if (iter % 10 != 0) {
      x = x1;
    } else {
      // On every tenth iteration only a fraction of dx is taken, picked by iter / 10: 0.5 at
      // iteration 10 and 0.25 at iteration 20.
      x = x - kBreakFractions[iter / 10] * dx;
    }
  }
  return false;
}

Complex RootFinder::Eval(int degree, const Complex& x) const {
  if (x.real() == 0.0 && x.imag() == 0.0) {
    return mCoef[0];
  }
  if (degree < 0) {
    return Complex(0.0, 0.0);
  }
  Complex sum(0.0, 0.0);
  for (int i = 0; i <= degree; ++i) {
    Complex power;
    if (x.imag() == 0.0 && x.real() > 0.0) {
      power = Complex(std::pow(x.real(), i), 0.0);
    } else {
      const double magnitude = std::exp(i * std::log(std::abs(x)));
      const double angle = i * std::arg(x);
      power = magnitude * Complex(std::cos(angle), std::sin(angle));
    }
    sum += mCoef[i] * power;
  }
  return sum;
}

double Factorial(double x) { return x <= 0.0 ? 1.0 : x * Factorial(x - 1.0); }

}  // namespace Dsp
