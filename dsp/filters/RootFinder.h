#pragma once

#include <cstdint>

#include "dsp/filters/Layout.h"

namespace Dsp {

// Roots of a polynomial with complex coefficients (Laguerre's method with deflation).
class RootFinder {
 public:
  RootFinder() = default;
  RootFinder(const RootFinder&) = delete;
  RootFinder& operator=(const RootFinder&) = delete;

  int MaxDegree() const { return mMaxDegree; }
  // Index i holds the coefficient of s^i.
  Complex* Coefficients() { return mCoef; }

  // Writes the `degree` roots into `roots`, the first found (from the whole polynomial) at the last
  // index. Polishing refines each against the undeflated polynomial; sorting orders by real part.
  // Returns false when a root search did not converge.
  bool FindRoots(int degree, PointList& roots, bool polish, bool sort);

  // Laguerre iteration on one root of the degree-m polynomial `coef`; false after 80 iterations
  // without convergence.
  bool RefineRoot(int degree, const Complex* coef, Complex& root, int& iterations) const;

  Complex Eval(int degree, const Complex& x) const;

 protected:
  void BindStorage(int32_t maxDegree, Complex* coef, Complex* work);

 private:
  int32_t mMaxDegree = 0;
  Complex* mCoef = nullptr;
  Complex* mWork = nullptr;
};

template <int Capacity>
class RootFinderSpace : public virtual RootFinder {
 public:
  RootFinderSpace() { BindStorage(Capacity, mCoefStorage, mWorkStorage); }

 private:
  Complex mCoefStorage[Capacity + 1] = {};
  Complex mWorkStorage[Capacity + 1] = {};
};

double Factorial(double x);

}  // namespace Dsp
