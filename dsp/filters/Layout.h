#pragma once

#include <complex>
#include <cstdint>
#include <limits>

namespace Dsp {

using Complex = std::complex<double>;

// An all-pole prototype keeps its zeros at infinity; the transforms recognise exactly this value.
inline Complex InfinitePoint() { return Complex(std::numeric_limits<double>::infinity(), 0.0); }

inline bool IsInfinitePoint(const Complex& c) {
  return c.real() == std::numeric_limits<double>::infinity() && c.imag() == 0.0;
}

// A view on storage owned by a LayoutSpace. A conjugate pair takes two entries, a real point one.
struct PointList {
  int32_t mCapacity = 0;
  Complex* mPoints = nullptr;
  int32_t mCount = 0;
};

// Poles and zeros of an analog (s-plane) or digital (z-plane) filter, and the gain it must have at
// mNormalW (radians per sample for a digital layout).
class Layout {
 public:
  Layout() = default;
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  PointList mPoles;
  PointList mZeros;
  double mNormalW = 0.0;
  double mNormalGain = 1.0;
};

// Storage for a layout of up to N poles and N zeros.
template <int N>
class LayoutSpace : public virtual Layout {
 public:
  LayoutSpace() {
    mPoles = PointList{N, mPoleStorage, 0};
    mZeros = PointList{N, mZeroStorage, 0};
  }

 private:
  Complex mPoleStorage[N];
  Complex mZeroStorage[N];
};

}  // namespace Dsp
