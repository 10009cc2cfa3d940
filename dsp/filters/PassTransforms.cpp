/*
 * Maps analog prototype points into the z-plane by a bilinear transform prewarped to the design
 * cutoff. With k the prewarped tangent, low-pass sends c to (1 + ck)/(1 - ck), and high-pass
 * negates that with 1/k in place of k. Zeros at infinity go to -1 or +1, and the normal gain is
 * carried over.
 */
#include "dsp/filters/PassTransforms.h"

#include <cassert>
#include <cmath>

namespace Dsp {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kHighestDesignFrequency = 0.49;

template <class MapPoint>
void MapEachPoint(PointList& digital, const PointList& analog, MapPoint map) {
  assert(analog.mCount <= digital.mCapacity && "digital layout too small for the prototype");
  // The count follows the analog list, so points left beyond it from an earlier, larger design are
  // ignored.
  digital.mCount = analog.mCount;
  for (int i = 0; i < analog.mCount; ++i) {
    digital.mPoints[i] = map(analog.mPoints[i]);
  }
}

}  // namespace

double PrewarpedTangent(const DesignSpec& params) {
  // Clamped only above the limit, so every lower cutoff keeps its exact result.
  const double w = params.mDesignCutoff / params.mDesignRate > kHighestDesignFrequency
                       ? kTwoPi * kHighestDesignFrequency
                       : kTwoPi * params.mDesignCutoff / params.mDesignRate;
  // Example: cutoff 0.25 at rate 1 gives w = pi/2 and tan(pi/4) = 1, so a prototype pole at -1
  // maps to 0.
  return std::tan(0.5 * w);
}

void LowPass::MapList(const DesignSpec& params, PointList& digital, const PointList& analog) const {
  const double k = PrewarpedTangent(params);
  MapEachPoint(digital, analog, [k](const Complex& c) {
    if (IsInfinitePoint(c)) {
      return Complex(-1.0, 0.0);
    }
    const Complex warped = c * k;
    return (1.0 + warped) / (1.0 - warped);
  });
}

void LowPass::MapToDigital(const DesignSpec& params, Layout& digital, const Layout& analog) const {
  MapList(params, digital.mPoles, analog.mPoles);
  MapList(params, digital.mZeros, analog.mZeros);
  digital.mNormalW = analog.mNormalW;
  digital.mNormalGain = analog.mNormalGain;
}

void HighPass::MapList(const DesignSpec& params, PointList& digital, const PointList& analog) const {
  const double inverseK = 1.0 / PrewarpedTangent(params);
  MapEachPoint(digital, analog, [inverseK](const Complex& c) {
    if (IsInfinitePoint(c)) {
      return Complex(1.0, 0.0);
    }
    const Complex warped = c * inverseK;
    return -((1.0 + warped) / (1.0 - warped));
  });
}

void HighPass::MapToDigital(const DesignSpec& params, Layout& digital, const Layout& analog) const {
  MapList(params, digital.mPoles, analog.mPoles);
  MapList(params, digital.mZeros, analog.mZeros);
  // A prototype normalised at DC (0) becomes normalised at pi, the Nyquist frequency.
  digital.mNormalW = kPi - analog.mNormalW;
  digital.mNormalGain = analog.mNormalGain;
}

}  // namespace Dsp
