// The shelf, Chebyshev II and elliptic prototypes: against scipy (PrototypeReference.h, written by
// make_prototype_reference.py), closed forms, and through the kit's transforms and cascades.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "dsp/filters/FilterKit.h"
#include "tests/dsp/filters/PrototypeReference.h"

namespace {

using Dsp::Complex;
namespace ref = prototype_reference;

constexpr double kPi = 3.141592653589793;
constexpr int kCapacity = 8;

template <class Kind>
struct Analog : Kind, Dsp::LayoutSpace<kCapacity> {};

Dsp::DesignSpec Spec(int order, double cutoff = ref::kCutoff) {
  Dsp::DesignSpec params;
  params.mDesignOrder = order;
  params.mDesignCutoff = cutoff;
  return params;
}

// Every expected point is matched to the nearest actual point not matched yet.
void ExpectSamePoints(const Dsp::PointList& actual, const Complex* expected, int count, double tolerance,
                      const std::string& what) {
  ASSERT_EQ(actual.mCount, count) << what;
  std::vector<bool> used(static_cast<size_t>(count), false);
  for (int e = 0; e < count; ++e) {
    int nearest = -1;
    for (int a = 0; a < count; ++a) {
      if (used[static_cast<size_t>(a)]) continue;
      if (nearest < 0 || std::abs(actual.mPoints[a] - expected[e]) < std::abs(actual.mPoints[nearest] - expected[e]))
        nearest = a;
    }
    used[static_cast<size_t>(nearest)] = true;
    EXPECT_NEAR(std::abs(actual.mPoints[nearest] - expected[e]), 0.0, tolerance) << what << " point " << expected[e];
  }
}

template <class Kind>
void ExpectReferenceDesign(const ref::Case& c, const Dsp::DesignSpec& params, double poleTolerance,
                           double zeroTolerance) {
  const std::string what = "order " + std::to_string(c.mOrder) + ", " + std::to_string(c.mSettingDb) + " dB";
  Analog<Kind> analog;
  ASSERT_TRUE(analog.DesignAnalog(params)) << what;
  Dsp::LayoutSpace<kCapacity> digital;
  Dsp::LowPass().MapToDigital(params, digital, analog);
  ExpectSamePoints(digital.mPoles, c.mPoles, c.mOrder, poleTolerance, what + " poles");
  ExpectSamePoints(digital.mZeros, c.mZeros, c.mOrder, zeroTolerance, what + " zeros");
}

TEST(ChebyII, PolesAndZerosMatchScipyInTheZPlane) {
  for (const ref::Case& c : ref::kChebyII) {
    Dsp::DesignSpec params = Spec(c.mOrder);
    params.mDesignStopDb = c.mSettingDb;
    ExpectReferenceDesign<Dsp::ChebyII>(c, params, 1e-12, 1e-12);
  }
  // n = 2, 40 dB: zeros at +-j/cos(pi/4), the gain fixed at DC.
  Analog<Dsp::ChebyII> second;
  Dsp::DesignSpec params = Spec(2);
  params.mDesignStopDb = 40.0;
  ASSERT_TRUE(second.DesignAnalog(params));
  EXPECT_NEAR(std::fabs(second.mZeros.mPoints[0].imag()), 1.41421356237, 1e-10);
  EXPECT_EQ(second.mZeros.mPoints[0].real(), 0.0);
  EXPECT_LT(second.mPoles.mPoints[0].real(), 0.0);
  EXPECT_LT(second.mPoles.mPoints[1].real(), 0.0);
  EXPECT_EQ(second.mNormalW, 0.0);
}

Dsp::DesignSpec EllipticSpec(const ref::Case& c) {
  Dsp::DesignSpec params = Spec(c.mOrder);
  params.mDesignRippleDb = c.mSettingDb;
  params.mDesignRolloff = c.mRolloff;
  return params;
}

// scipy was given the stop-band depth that the degree equation yields for the same band edges. The
// kit's zero frequencies come from a series cut off at 1e-7, which bounds how closely they can agree.
TEST(Elliptic, PolesAndZerosMatchScipyInTheZPlane) {
  for (const ref::Case& c : ref::kElliptic) {
    ExpectReferenceDesign<Dsp::Elliptic>(c, EllipticSpec(c), 1e-7, 1e-7);
  }
}

TEST(Elliptic, ZerosAlternateOnTheImaginaryAxisWithTheFarZeroLastForOddOrders) {
  for (const ref::Case& c : ref::kElliptic) {
    Analog<Dsp::Elliptic> analog;
    ASSERT_TRUE(analog.DesignAnalog(EllipticSpec(c)));
    const Dsp::PointList& zeros = analog.mZeros;
    for (int i = 0; i < zeros.mCount; ++i) {
      EXPECT_EQ(zeros.mPoints[i].real(), 0.0);
      if (i % 2 == 1) {
        EXPECT_EQ(zeros.mPoints[i].imag(), -zeros.mPoints[i - 1].imag());
      }
      EXPECT_GT(std::fabs(zeros.mPoints[i].imag()), c.mRolloff + 1.0 - 1e-9) << "a zero inside the transition band";
    }
    if (c.mOrder % 2 == 1) {
      EXPECT_EQ(zeros.mPoints[c.mOrder - 1], Complex(0.0, 1e30));
    }
    EXPECT_EQ(analog.mNormalGain, c.mOrder % 2 == 1 ? 1.0 : std::pow(10.0, -c.mSettingDb / 20.0));
  }
}

// Measured on the digital filter: the prewarped low-pass maps the analog band edges 1 and rolloff + 1
// to 2 pi cutoff and 2 atan((rolloff + 1) tan(pi cutoff)).
TEST(Elliptic, PassBandRipplesByTheGivenDepthAndTheStopBandHoldsScipysDepth) {
  for (const ref::Case& c : ref::kElliptic) {
    Dsp::PoleFilterSpace<Dsp::Elliptic, Dsp::LowPass, kCapacity, 1> filter;
    ASSERT_TRUE(filter.DesignFromSpec(EllipticSpec(c)));
    const double passEdge = 2.0 * kPi * ref::kCutoff;
    const double stopEdge = 2.0 * std::atan((c.mRolloff + 1.0) * std::tan(kPi * ref::kCutoff));
    double passMax = 0.0;
    double passMin = 2.0;
    double stopMax = 0.0;
    const int points = 4000;
    for (int i = 0; i <= points; ++i) {
      const double pass = std::abs(filter.ResponseAt(passEdge * i / points));
      passMax = std::max(passMax, pass);
      passMin = std::min(passMin, pass);
      stopMax = std::max(stopMax, std::abs(filter.ResponseAt(stopEdge + (kPi - stopEdge) * i / points)));
    }
    const double floor = std::pow(10.0, -c.mSettingDb / 20.0);
    EXPECT_NEAR(passMax, 1.0, 1e-5) << "order " << c.mOrder;
    EXPECT_NEAR(passMin, floor, 1e-5) << "order " << c.mOrder;
    EXPECT_LT(20.0 * std::log10(stopMax), -c.mStopDb + 1e-3) << "order " << c.mOrder;
  }
}

TEST(Elliptic, StepsOnTheirOwn) {
  // scipy.special.ellipk of the squared modulus.
  EXPECT_NEAR(Dsp::Elliptic::EllipticK(0.1), 1.5747455615173558, 1e-13);
  EXPECT_NEAR(Dsp::Elliptic::EllipticK(std::sqrt(0.5)), 1.8540746773013719, 1e-9);
  EXPECT_NEAR(Dsp::Elliptic::EllipticK(0.9), 2.2805491384227703, 1e-9);

  Analog<Dsp::Elliptic> e;
  e.mS[1] = 2.0;
  e.mS[2] = -3.0;
  e.mS[3] = 0.5;
  e.ExpandProduct(3);  // (X + 2)(X - 3)(X + 0.5) = X^3 - 0.5X^2 - 6.5X - 3
  const double expanded[] = {-3.0, -6.5, -0.5, 1.0};
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(e.mB[i], expanded[i]) << i;

  // (X^2 + X + 2)(X^2 - 3X + 5)(X + 4), highest coefficient first, scaled by 2.
  const double quintic[] = {2.0, 4.0, -8.0, 30.0, 12.0, 80.0};
  for (int i = 0; i < 6; ++i) e.mA[i] = quintic[i];
  EXPECT_NEAR(e.FindQuadraticFactors(5), -4.0, 1e-12);
  const bool firstIsUnit = std::fabs(e.mP[1] - 1.0) < 1e-9;
  EXPECT_NEAR(e.mP[1], firstIsUnit ? 1.0 : -3.0, 1e-9);
  EXPECT_NEAR(e.mQ[1], firstIsUnit ? 2.0 : 5.0, 1e-9);
  EXPECT_NEAR(e.mP[2], firstIsUnit ? -3.0 : 1.0, 1e-9);
  EXPECT_NEAR(e.mQ[2], firstIsUnit ? 5.0 : 2.0, 1e-9);
}

struct ShelfCase {
  int mOrder;
  double mGainDb;
};

TEST(ButterLowShelf, DcGainIsTheShelfGainAndInfinityIsUnity) {
  for (const ShelfCase& c : {ShelfCase{1, 6.0}, ShelfCase{2, -12.0}, ShelfCase{3, 3.5}, ShelfCase{8, -30.0}}) {
    const double shelf = std::pow(10.0, c.mGainDb / 20.0);
    Dsp::DesignSpec params = Spec(c.mOrder);
    params.mDesignGainDb = c.mGainDb;
    Analog<Dsp::ButterLowShelf> analog;
    ASSERT_TRUE(analog.DesignAnalog(params));
    Complex dc(1.0, 0.0);  // H(0) with unity at infinity
    for (int i = 0; i < c.mOrder; ++i) dc *= analog.mZeros.mPoints[i] / analog.mPoles.mPoints[i];
    EXPECT_NEAR(std::abs(dc) / shelf, 1.0, 1e-13) << c.mOrder;
    EXPECT_NEAR(dc.imag(), 0.0, 1e-12);
    EXPECT_EQ(analog.mNormalW, kPi);

    Dsp::PoleFilterSpace<Dsp::ButterLowShelf, Dsp::LowPass, kCapacity, 1> filter;
    ASSERT_TRUE(filter.DesignFromSpec(params));
    EXPECT_NEAR(std::abs(filter.ResponseAt(kPi)), 1.0, 1e-12);
    EXPECT_NEAR(std::abs(filter.ResponseAt(0.0)) / shelf, 1.0, 1e-10) << c.mOrder;
  }
  // n = 1, 6 dB: one pole and one zero on the negative real axis.
  Analog<Dsp::ButterLowShelf> first;
  Dsp::DesignSpec params = Spec(1);
  params.mDesignGainDb = 6.0;
  ASSERT_TRUE(first.DesignAnalog(params));
  EXPECT_NEAR(first.mPoles.mPoints[0].real(), -std::pow(10.0, -6.0 / 40.0), 1e-15);
  EXPECT_NEAR(first.mZeros.mPoints[0].real(), -std::pow(10.0, 6.0 / 40.0), 1e-15);
  EXPECT_NEAR(first.mPoles.mPoints[0].imag(), 0.0, 1e-15);
}

// |H(jw)| of an analog layout, its gain fixed at infinity (every shelf has as many zeros as poles).
double AnalogGainDb(const Dsp::Layout& layout, double w) {
  const Complex s(0.0, w);
  Complex h(layout.mNormalGain, 0.0);
  for (int i = 0; i < layout.mPoles.mCount; ++i) h *= (s - layout.mZeros.mPoints[i]) / (s - layout.mPoles.mPoints[i]);
  return 20.0 * std::log10(std::abs(h));
}

// Over the shelf band (up to 1 radian per second) the gain ripples between g and g - r toward 0 dB.
TEST(ChebyILowShelf, TheShelfRipplesByTheGivenDepth) {
  for (int order = 2; order <= 5; ++order) {
    for (double gainDb : {-9.0, 9.0}) {
      Dsp::DesignSpec params = Spec(order);
      params.mDesignGainDb = gainDb;
      params.mDesignRippleDb = 1.0;
      Analog<Dsp::ChebyILowShelf> analog;
      ASSERT_TRUE(analog.DesignAnalog(params));
      const double edge = gainDb - std::copysign(1.0, gainDb);
      for (int i = 0; i <= 100; ++i) {
        const double db = AnalogGainDb(analog, i / 100.0);
        EXPECT_GE(db, std::min(gainDb, edge) - 1e-9) << order << " " << gainDb;
        EXPECT_LE(db, std::max(gainDb, edge) + 1e-9) << order << " " << gainDb;
      }
      EXPECT_NEAR(AnalogGainDb(analog, 1e6), 0.0, 1e-6);
    }
  }
}

// The inverse Chebyshev shelf: the full gain at DC, an equiripple band one depth wide above the
// corner (1 radian per second) and the normal gain at infinity. The levels come from the design's
// closed form, |H(0)| = normal gain x S(n u) / S(n v) with S = sinh for odd orders and cosh for even
// ones; a cut's shelf is measured from its reference band, which lies a depth away from 0 dB.
TEST(ChebyIILowShelf, ShelfAtDcAndARippleBandOneDepthWideAboveTheCorner) {
  struct Case {
    int mOrder;
    double mGainDb;
    double mDcDb;
    double mBandLowDb, mBandHighDb;
    double mFarDb;  // the normal gain: -depth for odd orders, 0 for even ones
  };
  const Case cases[] = {
      {2, -9.0, -7.0, 0.0, 1.0, 0.0}, {2, 9.0, 9.0, -1.0, 0.0, 0.0},       {3, -9.0, -9.0, -2.0, -1.0, -1.0},
      {3, 9.0, 9.0, -1.0, 0.0, -1.0}, {3, -12.0, -12.0, -2.0, -1.0, -1.0}, {3, 6.0, 6.0, -1.0, 0.0, -1.0},
      {4, -9.0, -7.0, 0.0, 1.0, 0.0}, {4, 9.0, 9.0, -1.0, 0.0, 0.0},       {5, -9.0, -9.0, -2.0, -1.0, -1.0},
      {5, 9.0, 9.0, -1.0, 0.0, -1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("order " + std::to_string(c.mOrder) + ", " + std::to_string(c.mGainDb) + " dB");
    Dsp::DesignSpec params = Spec(c.mOrder);
    params.mDesignGainDb = c.mGainDb;
    params.mDesignRippleDb = 1.0;
    Analog<Dsp::ChebyIILowShelf> analog;
    ASSERT_TRUE(analog.DesignAnalog(params));
    for (int i = 0; i < c.mOrder; ++i) EXPECT_LT(analog.mPoles.mPoints[i].real(), 0.0) << "pole " << i;
    EXPECT_NEAR(AnalogGainDb(analog, 1e-9), c.mDcDb, 1e-6);
    double low = 1e9;
    double high = -1e9;
    for (int k = 0; k <= 600; ++k) {  // 1 to 1e6 radians per second
      const double db = AnalogGainDb(analog, std::pow(10.0, k / 100.0));
      low = std::min(low, db);
      high = std::max(high, db);
    }
    EXPECT_NEAR(low, c.mBandLowDb, 1e-3);
    EXPECT_NEAR(high, c.mBandHighDb, 1e-3);
    EXPECT_NEAR(AnalogGainDb(analog, 1e9), c.mFarDb, 1e-6);
  }
}

// Each prototype through each transform: finite coefficients, poles inside the unit circle and the
// gain the layout asks for at its normal frequency.
struct TransformCase {
  const char* mName;
  std::function<bool(const Dsp::DesignSpec&, Dsp::Layout& digital)> mDesign;
};

template <class Kind, class Transform>
TransformCase Through(const char* name) {
  return {name, [](const Dsp::DesignSpec& params, Dsp::Layout& digital) {
            Analog<Kind> analog;
            if (!analog.DesignAnalog(params)) return false;
            Transform().MapToDigital(params, digital, analog);
            return true;
          }};
}

template <class Kind>
std::vector<TransformCase> ThroughEveryTransform(const char* name) {
  return {Through<Kind, Dsp::LowPass>(name), Through<Kind, Dsp::HighPass>(name), Through<Kind, Dsp::BandPass>(name)};
}

TEST(FurtherPrototypes, EveryTransformGivesAStableCascadeWithItsNormalGain) {
  std::vector<TransformCase> cases;
  for (auto list :
       {ThroughEveryTransform<Dsp::ButterLowShelf>("Butterworth shelf"),
        ThroughEveryTransform<Dsp::ChebyILowShelf>("Chebyshev I shelf"),
        ThroughEveryTransform<Dsp::ChebyIILowShelf>("Chebyshev II shelf"),
        ThroughEveryTransform<Dsp::ChebyII>("Chebyshev II"), ThroughEveryTransform<Dsp::Elliptic>("elliptic")})
    cases.insert(cases.end(), list.begin(), list.end());

  for (const TransformCase& c : cases) {
    for (int order = 1; order <= 4; ++order) {
      Dsp::DesignSpec params = Spec(order, 0.05);
      params.mDesignCentre = 0.1;
      params.mDesignWidth = 0.05;
      params.mDesignGainDb = -9.0;
      params.mDesignRippleDb = 1.0;
      params.mDesignStopDb = 40.0;
      params.mDesignRolloff = 0.5;
      Dsp::LayoutSpace<2 * kCapacity> digital;
      Dsp::CascadeSpace<2 * kCapacity> cascade;
      ASSERT_TRUE(c.mDesign(params, digital)) << c.mName << " order " << order;
      cascade.SetFromLayout(digital);
      for (int i = 0; i < digital.mPoles.mCount; ++i) {
        EXPECT_LT(std::abs(digital.mPoles.mPoints[i]), 1.0) << c.mName << " order " << order;
      }
      for (int s = 0; s < cascade.NumStages(); ++s) {
        const Dsp::Cascade::Stage& stage = cascade.StageAt(s);
        for (double coefficient : {stage.mA1, stage.mA2, stage.mB0, stage.mB1, stage.mB2})
          EXPECT_TRUE(std::isfinite(coefficient)) << c.mName << " order " << order;
      }
      EXPECT_NEAR(std::abs(cascade.ResponseAt(digital.mNormalW)), digital.mNormalGain, 1e-9)
          << c.mName << " order " << order;
    }
  }
}

// A design that would give infinite or NaN points is refused and leaves the layout as it was.
struct RefusalCase {
  const char* mName;
  int mOrder;
  double mGainDb;
  double mRippleDb;
  double mStopDb;
  double mRolloff;
};

template <class Kind>
void ExpectRefusals(std::initializer_list<RefusalCase> cases) {
  for (const RefusalCase& c : cases) {
    Analog<Kind> analog;
    Dsp::DesignSpec params = Spec(3);
    params.mDesignRippleDb = 1.0;
    params.mDesignStopDb = 40.0;
    params.mDesignGainDb = -6.0;
    params.mDesignRolloff = 0.5;
    ASSERT_TRUE(analog.DesignAnalog(params));
    const Complex pole = analog.mPoles.mPoints[0];
    const Complex zero = analog.mZeros.mPoints[2];
    const double gain = analog.mNormalGain;

    params.mDesignOrder = c.mOrder;
    params.mDesignGainDb = c.mGainDb;
    params.mDesignRippleDb = c.mRippleDb;
    params.mDesignStopDb = c.mStopDb;
    params.mDesignRolloff = c.mRolloff;
    EXPECT_FALSE(analog.DesignAnalog(params)) << c.mName;
    EXPECT_EQ(analog.mPoles.mCount, 3) << c.mName;
    EXPECT_EQ(analog.mPoles.mPoints[0], pole) << c.mName;
    EXPECT_EQ(analog.mZeros.mPoints[2], zero) << c.mName;
    EXPECT_EQ(analog.mNormalGain, gain) << c.mName;
  }
}

TEST(FurtherPrototypes, SettingsThatGiveInfiniteOrNaNPointsAreRefused) {
  const double nan = std::nan("");
  // name, order, gain, ripple, stop band, roll-off
  ExpectRefusals<Dsp::ChebyI>({{"no ripple", 4, 0, 0.0, 0, 0},
                               {"negative ripple", 4, 0, -1.0, 0, 0},
                               {"NaN ripple", 4, 0, nan, 0, 0},
                               {"order beyond the layout", kCapacity + 1, 0, 1.0, 0, 0}});
  ExpectRefusals<Dsp::ChebyII>(
      {{"no stop band", 3, 0, 0, 0.0, 0}, {"negative stop band", 3, 0, 0, -20.0, 0}, {"order 0", 0, 0, 0, 40.0, 0}});
  ExpectRefusals<Dsp::ButterLowShelf>(
      {{"gain beyond double", 2, 1e5, 0, 0, 0}, {"cut beyond double", 2, -1e5, 0, 0, 0}, {"order 0", 0, 6.0, 0, 0, 0}});
  ExpectRefusals<Dsp::ChebyILowShelf>({{"flat shelf", 3, 0.0, 1.0, 0, 0}, {"no ripple", 3, 6.0, 0.0, 0, 0}});
  ExpectRefusals<Dsp::ChebyIILowShelf>(
      {{"flat shelf and no depth", 3, 0.0, 0.0, 0, 0}, {"depth reaching the whole shelf", 3, -12.0, 6.0, 0, 0}});
  ExpectRefusals<Dsp::Elliptic>({{"no ripple", 3, 0, 0.0, 0, 0.5},
                                 {"negative ripple", 3, 0, -0.5, 0, 0.5},
                                 {"no roll-off", 3, 0, 1.0, 0, 0.0},
                                 {"NaN roll-off", 3, 0, 1.0, 0, nan},
                                 {"order 0", 0, 0, 1.0, 0, 0.5}});
}

// Over extreme settings every design is either refused or gives finite points (or the zero at
// infinity) with its poles in the left half plane.
template <class Kind>
void ExpectRefusedOrSound(const char* name) {
  const double settings[] = {-1e3, -100.0, -1.0, -1e-9, 0.0, 1e-12, 0.1, 3.0, 100.0, 1e3, 1e300};
  for (int order = 1; order <= kCapacity; ++order) {
    for (double a : settings) {
      for (double b : settings) {
        Dsp::DesignSpec params = Spec(order);
        params.mDesignGainDb = a;
        params.mDesignStopDb = a;
        params.mDesignRippleDb = b;
        params.mDesignRolloff = a;
        Analog<Kind> analog;
        if (!analog.DesignAnalog(params)) continue;
        for (int i = 0; i < order; ++i) {
          const Complex& p = analog.mPoles.mPoints[i];
          const Complex& z = analog.mZeros.mPoints[i];
          EXPECT_TRUE(std::isfinite(p.real()) && std::isfinite(p.imag()) && p.real() <= 0.0)
              << name << " order " << order << " settings " << a << ", " << b << " pole " << p;
          EXPECT_TRUE(Dsp::IsInfinitePoint(z) || (std::isfinite(z.real()) && std::isfinite(z.imag())))
              << name << " order " << order << " settings " << a << ", " << b << " zero " << z;
        }
        EXPECT_TRUE(std::isfinite(analog.mNormalGain)) << name;
      }
    }
  }
}

TEST(FurtherPrototypes, ExtremeSettingsAreRefusedOrGiveFinitePoints) {
  ExpectRefusedOrSound<Dsp::ChebyI>("Chebyshev I");
  ExpectRefusedOrSound<Dsp::ChebyII>("Chebyshev II");
  ExpectRefusedOrSound<Dsp::ButterLowShelf>("Butterworth shelf");
  ExpectRefusedOrSound<Dsp::ChebyILowShelf>("Chebyshev I shelf");
  ExpectRefusedOrSound<Dsp::ChebyIILowShelf>("Chebyshev II shelf");
  ExpectRefusedOrSound<Dsp::Elliptic>("elliptic");
}

TEST(FurtherPrototypes, EllipticRealPoleOfATinyRippleIsRefusedOrFinite) {
  // Ripples so small that a0 / 10 - 1 rounds to 0 or below: the real pole must not become NaN.
  for (int order : {1, 3, 5, 7}) {
    for (double ripple : {1e-15, 6e-16, 4e-16, 1e-13, 1e-10}) {
      Dsp::PoleFilterSpace<Dsp::Elliptic, Dsp::LowPass, kCapacity, 1> filter;
      Dsp::DesignSpec params = Spec(order);
      params.mDesignRippleDb = ripple;
      params.mDesignRolloff = 0.5;
      if (!filter.DesignFromSpec(params)) continue;
      EXPECT_TRUE(std::isfinite(std::abs(filter.ResponseAt(0.3)))) << order << " " << ripple;
    }
  }
}

TEST(FurtherPrototypes, ARefusedDesignLeavesTheFilterAsItWas) {
  Dsp::ChebyILowPass<4, 1> filter;
  Dsp::DesignSpec params = Spec(4, 0.05);
  params.mDesignRippleDb = 0.5;
  ASSERT_TRUE(filter.DesignFromSpec(params));
  const Complex before = filter.ResponseAt(0.2);
  params.mDesignRippleDb = 0.0;
  EXPECT_FALSE(filter.DesignFromSpec(params));
  EXPECT_EQ(filter.ResponseAt(0.2), before);
}

}  // namespace
