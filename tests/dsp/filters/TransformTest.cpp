// Frequency transforms: prewarping, the mapping of special points and the clamp of the design frequency.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "dsp/filters/FilterKit.h"

namespace {

using Dsp::Complex;

// Compared with mNormalW through EXPECT_EQ, so it must be the exact double nearest pi.
constexpr double kPi = 3.141592653589793;

// A first-order analog layout: one pole at c and one zero at infinity, enough to see where single
// points are mapped.
struct OnePoint : Dsp::LayoutSpace<2> {
  explicit OnePoint(Complex c) {
    mPoles.mCount = 1;
    mPoles.mPoints[0] = c;
    mZeros.mCount = 1;
    mZeros.mPoints[0] = Dsp::InfinitePoint();
  }
};

// Cutoff and rate share units, so Cutoff(0.25) is a quarter of the rate and Cutoff(30000.0,
// 44100.0) is in Hz.
Dsp::DesignSpec Cutoff(double cutoff, double rate = 1.0) {
  Dsp::DesignSpec params;
  params.mDesignOrder = 2;
  params.mDesignCutoff = cutoff;
  params.mDesignRate = rate;
  params.mDesignRippleDb = 0.5;
  return params;
}

TEST(PassTransforms, InfinityMapsToTheStopBandEdgeAndQuarterRateIsUnwarped) {
  const OnePoint analog(Complex(-1.0, 0.0));
  Dsp::LayoutSpace<2> digital;

  // At a quarter of the rate the analog pole at -1 lands at the origin; the low pass sends the
  // infinite zero to z = -1 and normalises at frequency 0.
  Dsp::LowPass().MapToDigital(Cutoff(0.25), digital, analog);
  EXPECT_EQ(digital.mZeros.mPoints[0], Complex(-1.0, 0.0));
  EXPECT_NEAR(std::abs(digital.mPoles.mPoints[0]), 0.0, 1e-15);
  EXPECT_EQ(digital.mNormalW, 0.0);

  // The high pass sends the same infinite zero to z = 1 and normalises at pi.
  Dsp::HighPass().MapToDigital(Cutoff(0.25), digital, analog);
  EXPECT_EQ(digital.mZeros.mPoints[0], Complex(1.0, 0.0));
  EXPECT_NEAR(std::abs(digital.mPoles.mPoints[0]), 0.0, 1e-15);
  EXPECT_EQ(digital.mNormalW, kPi);
}

// Sets *stable only when every digital pole has magnitude below one, and flattens a1, a2, b0, b1,
// b2 stage by stage so whole designs compare with ==.
template <class Filter>
std::vector<double> DesignedCoefficients(const Dsp::DesignSpec& params, bool* stable) {
  Filter filter;
  filter.DesignFromSpec(params);
  *stable = true;
  const Dsp::PointList& poles = filter.DigitalLayout().mPoles;
  for (int i = 0; i < poles.mCount; ++i) {
    *stable = *stable && std::abs(poles.mPoints[i]) < 1.0;
  }
  std::vector<double> coefficients;
  for (int s = 0; s < filter.NumStages(); ++s) {
    const auto& st = filter.StageAt(s);
    coefficients.insert(coefficients.end(), {st.mA1, st.mA2, st.mB0, st.mB1, st.mB2});
  }
  return coefficients;
}

// 0.49 of the rate is the design the clamp must reproduce; 0.4899 must differ, so the clamp is not
// set lower, and every cutoff at or above half the rate, as a fraction or in Hz, must match it bit
// for bit and stay stable.
template <class Filter>
void ExpectCutoffsFromNyquistOnClampedAndStable(int order) {
  Dsp::DesignSpec limit = Cutoff(0.49);
  limit.mDesignOrder = order;
  bool stable = false;
  const std::vector<double> atLimit = DesignedCoefficients<Filter>(limit, &stable);
  ASSERT_TRUE(stable);

  Dsp::DesignSpec below = limit;
  below.mDesignCutoff = 0.4899;
  EXPECT_NE(DesignedCoefficients<Filter>(below, &stable), atLimit);

  for (const Dsp::DesignSpec& high :
       {Cutoff(0.5), Cutoff(0.75), Cutoff(1.0), Cutoff(7.0), Cutoff(44100.0, 44100.0), Cutoff(30000.0, 44100.0)}) {
    Dsp::DesignSpec params = high;
    params.mDesignOrder = order;
    EXPECT_EQ(DesignedCoefficients<Filter>(params, &stable), atLimit)
        << params.mDesignCutoff << " / " << params.mDesignRate;
    EXPECT_TRUE(stable);
  }

  // The clamped filter stays finite on a long stretch of full-scale noise.
  Filter filter;
  Dsp::DesignSpec nyquist = Cutoff(0.5);
  nyquist.mDesignOrder = order;
  filter.DesignFromSpec(nyquist);
  std::vector<double> block(2 * 4096);
  // Unsigned 32-bit arithmetic wraps, giving a repeatable sequence; dividing by 2^31 and
  // subtracting one maps it into [-1, 1).
  uint32_t seed = 1;
  for (int b = 0; b < 10; ++b) {
    for (double& v : block) {
      seed = seed * 1664525u + 1013904223u;
      v = static_cast<double>(seed) / 2147483648.0 - 1.0;
    }
    filter.ProcessDirectForm1(block.size() / 2, block.data(), 0);
    for (double v : block) ASSERT_TRUE(std::isfinite(v));
  }
}

TEST(PassTransforms, CutoffsAtOrAboveNyquistAreClampedToAStableDesign) {
  ExpectCutoffsFromNyquistOnClampedAndStable<Dsp::ButterLowPass<2, 2>>(2);
  ExpectCutoffsFromNyquistOnClampedAndStable<Dsp::ButterHighPass<3, 2>>(3);
  ExpectCutoffsFromNyquistOnClampedAndStable<Dsp::ChebyILowPass<4, 2>>(4);
  ExpectCutoffsFromNyquistOnClampedAndStable<Dsp::BesselLowPass<6, 2>>(6);
}

TEST(BandTransforms, EdgesStayInsideZeroToNyquist) {
  // Centre 0.25 and width 0.5 put the edges at 0 and half the rate, 0 and pi radians; both are
  // pulled 1e-8 inside, and the one analog pole becomes two digital poles.
  Dsp::DesignSpec params;
  params.mDesignCentre = 0.25;
  params.mDesignWidth = 0.5;
  const OnePoint analog(Complex(-1.0, 0.0));
  Dsp::LayoutSpace<2> digital;

  Dsp::BandPass bandPass;
  bandPass.MapToDigital(params, digital, analog);
  EXPECT_EQ(bandPass.mLowerEdge, 1e-8);
  EXPECT_EQ(bandPass.mUpperEdge, kPi - 1e-8);
  EXPECT_EQ(digital.mPoles.mCount, 2);
  // The band pass sends the infinite zero to both z = -1 and z = 1.
  EXPECT_EQ(digital.mZeros.mPoints[0], Complex(-1.0, 0.0));
  EXPECT_EQ(digital.mZeros.mPoints[1], Complex(1.0, 0.0));

  Dsp::BandStop bandStop;
  bandStop.MapToDigital(params, digital, analog);
  EXPECT_EQ(bandStop.mLowerEdge, 1e-8);
  EXPECT_EQ(bandStop.mUpperEdge, kPi - 1e-8);
  // A centre at a quarter of the rate fixes the gain at DC.
  EXPECT_EQ(digital.mNormalW, 0.0);
}

TEST(BandTransforms, InfiniteZerosOfABandStopLandOnTheBandCentre) {
  Dsp::DesignSpec params;
  // Centre 0.1 and width 0.04 give edges at 0.08 and 0.12 of the rate; this band stop normalises
  // at pi, unlike the quarter-rate case.
  params.mDesignCentre = 0.1;
  params.mDesignWidth = 0.04;
  const OnePoint analog(Complex(-1.0, 0.0));
  Dsp::LayoutSpace<4> digital;
  Dsp::BandStop bandStop;
  bandStop.MapToDigital(params, digital, analog);
  EXPECT_EQ(digital.mNormalW, kPi);

  Dsp::LayoutSpace<4> zeros;
  // Upper edge first and a count of 2 yield four zeros on the unit circle at plus and minus the
  // centre angle; the first two must equal the pair MapToDigital made from its one infinite zero.
  Dsp::BandStop::MapInfiniteZeros(bandStop.mUpperEdge, bandStop.mLowerEdge, 2, zeros);
  ASSERT_EQ(zeros.mZeros.mCount, 4);
  ASSERT_EQ(digital.mZeros.mCount, 2);
  // The notch sits where the prewarped edges have their geometric mean.
  const double centre =
      2.0 * std::atan(std::sqrt(std::tan(bandStop.mUpperEdge / 2.0) * std::tan(bandStop.mLowerEdge / 2.0)));
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(std::abs(zeros.mZeros.mPoints[i]), 1.0, 1e-12);
    EXPECT_NEAR(std::abs(std::arg(zeros.mZeros.mPoints[i])), centre, 1e-12);
  }
  EXPECT_EQ(zeros.mZeros.mPoints[0], digital.mZeros.mPoints[0]);
  EXPECT_EQ(zeros.mZeros.mPoints[1], digital.mZeros.mPoints[1]);
}

}  // namespace
