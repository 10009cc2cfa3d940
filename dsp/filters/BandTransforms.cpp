/*
 * Turns an analog prototype's poles and zeros into a digital band-pass or band-stop. Each analog
 * point goes through the bilinear map (1 + c) / (1 - c), and MapPoint then gives two digital
 * images, picked by the parity of the index. SetEdges derives the band edges before each list is
 * mapped. MapToDigital maps the poles, then the zeros, then copies the gain and picks where it is
 * normalised.
 */
#include "dsp/filters/BandTransforms.h"

#include <cassert>
#include <cmath>

namespace Dsp {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kLowestEdge = 1e-8;
// Pi less 1e-8.
constexpr double kHighestEdge = 3.141592643589793;

Complex Bilinear(const Complex& c) { return (1.0 + c) / (1.0 - c); }

double CentreRatio(double upperEdge, double lowerEdge) {
  return std::cos((upperEdge + lowerEdge) / 2.0) / std::cos((upperEdge - lowerEdge) / 2.0);
}

void PrepareDoubledList(PointList& digital, const PointList& analog) {
  // Needs room for two digital points per analog point; the count is set before any point is
  // written.
  assert(2 * analog.mCount <= digital.mCapacity && "digital layout too small for a band transform");
  digital.mCount = 2 * analog.mCount;
}

}  // namespace

void BandTransform::SetEdges(const DesignSpec& params) {
  const double ww = kTwoPi * params.mDesignWidth;
  // Example with centre 1000, rate 44100 and width 0.1: ww = 0.628 and the centre is 0.1425 rad.
  // Lower = -0.172 is raised to 1e-8, while upper = 0.457 is taken from the unclamped lower.
  const double lower = kTwoPi * params.mDesignCentre / params.mDesignRate - ww / 2.0;
  const double upper = lower + ww;
  mLowerEdge = lower < kLowestEdge ? kLowestEdge : lower;
  mUpperEdge = upper > kHighestEdge ? kHighestEdge : upper;
}

double BandTransform::FarSideFromBand(const DesignSpec& params) {
  // 1000 Hz at 44100 Hz is 0.023 of the rate, so this gives pi.
  return params.mDesignCentre / params.mDesignRate < 0.25 ? kPi : 0.0;
}

Complex BandPass::MapPoint(double upperEdge, double lowerEdge, int index, const Complex& z) {
  const double a = CentreRatio(upperEdge, lowerEdge);
  const double b = 1.0 / std::tan((upperEdge - lowerEdge) / 2.0);
  const double q = b * b * (a * a - 1.0);
  const Complex v = std::sqrt((4.0 * (q + 1.0) * z + 8.0 * (q - 1.0)) * z + 4.0 * (q + 1.0));
  // Even indices take -v and odd ones +v, giving both images of one z.
  const Complex root = index % 2 == 0 ? -v : v;
  const Complex numerator = root + 2.0 * a * b * z + 2.0 * a * b;
  const Complex denominator = 2.0 * (b + 1.0) + 2.0 * (b - 1.0) * z;
  return numerator / denominator;
}

void BandPass::MapList(const DesignSpec& params, PointList& digital, const PointList& analog) {
  SetEdges(params);
  PrepareDoubledList(digital, analog);
  for (int i = 0; i < analog.mCount; ++i) {
    const Complex& c = analog.mPoints[i];
    // A point at infinity becomes one digital point at -1 and one at +1, without MapPoint.
    if (IsInfinitePoint(c)) {
      digital.mPoints[2 * i] = Complex(-1.0, 0.0);
      digital.mPoints[2 * i + 1] = Complex(1.0, 0.0);
    } else {
      const Complex z = Bilinear(c);
      digital.mPoints[2 * i] = MapPoint(mUpperEdge, mLowerEdge, 2 * i, z);
      digital.mPoints[2 * i + 1] = MapPoint(mUpperEdge, mLowerEdge, 2 * i + 1, z);
    }
  }
}

void BandPass::MapToDigital(const DesignSpec& params, Layout& digital, const Layout& analog) {
  MapList(params, digital.mPoles, analog.mPoles);
  MapList(params, digital.mZeros, analog.mZeros);
  SetEdges(params);
  digital.mNormalGain = analog.mNormalGain;
  // A prototype normalised at DC is normalised at the band's centre; any other is normalised at
  // the side FarSideFromBand picks.
  if (analog.mNormalW == 0.0) {
    // The centre of the band after prewarping: where the prototype's DC lands.
    digital.mNormalW = 2.0 * std::atan(std::sqrt(std::tan(mUpperEdge / 2.0) * std::tan(mLowerEdge / 2.0)));
  } else {
    digital.mNormalW = FarSideFromBand(params);
  }
}

Complex BandStop::MapPoint(double upperEdge, double lowerEdge, int index, const Complex& z) {
  const double a = CentreRatio(upperEdge, lowerEdge);
  const double b = std::tan((upperEdge - lowerEdge) / 2.0);
  const double a2 = a * a;
  const double b2 = b * b;
  const Complex u = std::sqrt((4.0 * (b2 + a2 - 1.0) * z + 8.0 * (b2 - a2 + 1.0)) * z + 4.0 * (a2 + b2 - 1.0));
  const double t = index % 2 == 0 ? 0.5 : -0.5;
  const Complex numerator = t * u + a - a * z;
  const Complex denominator = (1.0 + b) + (b - 1.0) * z;
  return numerator / denominator;
}

void BandStop::MapList(const DesignSpec& params, PointList& digital, const PointList& analog) {
  SetEdges(params);
  PrepareDoubledList(digital, analog);
  for (int i = 0; i < analog.mCount; ++i) {
    const Complex& c = analog.mPoints[i];
    // Here infinity enters MapPoint as z = -1, which gives a ± sqrt(a^2 - 1). For |a| < 1 that is
    // a pair on the unit circle at angle ±acos(a).
    const Complex z = IsInfinitePoint(c) ? Complex(-1.0, 0.0) : Bilinear(c);
    digital.mPoints[2 * i] = MapPoint(mUpperEdge, mLowerEdge, 2 * i, z);
    digital.mPoints[2 * i + 1] = MapPoint(mUpperEdge, mLowerEdge, 2 * i + 1, z);
  }
}

void BandStop::MapToDigital(const DesignSpec& params, Layout& digital, const Layout& analog) {
  MapList(params, digital.mPoles, analog.mPoles);
  MapList(params, digital.mZeros, analog.mZeros);
  digital.mNormalW = FarSideFromBand(params);
  digital.mNormalGain = analog.mNormalGain;
}

void BandStop::MapInfiniteZeros(double upperEdge, double lowerEdge, int count, Layout& digital) {
  assert(2 * count <= digital.mZeros.mCapacity && "digital layout too small for a band transform");
  digital.mZeros.mCount = 2 * count;
  for (int i = 0; i < 2 * count; ++i) {
    // All 2 count zeros come from z = -1, with the root sign alternating.
    digital.mZeros.mPoints[i] = MapPoint(upperEdge, lowerEdge, i, Complex(-1.0, 0.0));
  }
}

}  // namespace Dsp
