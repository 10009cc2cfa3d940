// Turning digital layouts into stages, gain normalisation and the cascade's frequency response.
#include <gtest/gtest.h>

#include <initializer_list>

#include "dsp/filters/FilterKit.h"

namespace {

using Dsp::Complex;

constexpr double kPi = 3.141592653589793;

// Places poles and zeros in the order given, so a test decides which points reach which stage.
// There is room for six of each.
struct TestLayout : Dsp::LayoutSpace<6> {
  TestLayout(std::initializer_list<Complex> poles, std::initializer_list<Complex> zeros) {
    for (const Complex& p : poles) mPoles.mPoints[mPoles.mCount++] = p;
    for (const Complex& z : zeros) mZeros.mPoints[mZeros.mCount++] = z;
  }
};

// Only the order and the cutoff are set; the other design settings keep their defaults.
Dsp::DesignSpec Spec(int order, double cutoff) {
  Dsp::DesignSpec params;
  params.mDesignOrder = order;
  params.mDesignCutoff = cutoff;
  return params;
}

TEST(CascadeFromLayout, OddHighPassKeepsRealFactorsInStageZeroAndPassesInverted) {
  Dsp::ButterHighPass<3, 2> hp;
  hp.DesignFromSpec(Spec(3, 0.01));
  ASSERT_EQ(hp.NumStages(), 2);
  const auto& first = hp.StageAt(0);
  // One real pole; the numerator is a scaled -1 + z^-1.
  EXPECT_EQ(first.mA2, 0.0);
  EXPECT_EQ(first.mB1, -first.mB0);
  EXPECT_EQ(first.mB2, 0.0);
  const auto& second = hp.StageAt(1);
  EXPECT_EQ(second.mB0, 1.0);
  EXPECT_EQ(second.mB1, -2.0);
  EXPECT_EQ(second.mB2, 1.0);
  // At Nyquist the normalised gain has magnitude 1, and the odd real factor leaves it at -1 rather
  // than +1.
  const Complex nyquist = hp.ResponseAt(kPi);
  EXPECT_NEAR(nyquist.real(), -1.0, 1e-12);
  EXPECT_NEAR(nyquist.imag(), 0.0, 1e-12);
}

TEST(CascadeFromLayout, SecondOrderLowPassMatchesWorkedCoefficients) {
  Dsp::ButterLowPass<2, 2> lp;
  lp.DesignFromSpec(Spec(2, 0.1));
  ASSERT_EQ(lp.NumStages(), 1);
  const auto& s = lp.StageAt(0);
  // Given the stored sign convention, the DC gain is b0 x 4 / (1 - a1 - a2) = 0.26982 / 0.26982,
  // which is 1.
  EXPECT_NEAR(s.mA1, 1.142980, 1e-6);
  EXPECT_NEAR(s.mA2, -0.412802, 1e-6);
  EXPECT_NEAR(s.mB0, 0.0674553, 1e-7);
  EXPECT_NEAR(s.mB1, 0.134911, 1e-6);
  EXPECT_EQ(s.mB2, s.mB0);
  // The numerator is b0 (1 + 2z^-1 + z^-2): a double zero at Nyquist.
  EXPECT_EQ(s.mB1, 2.0 * s.mB0);
  EXPECT_NEAR(std::abs(lp.ResponseAt(0.0)), 1.0, 1e-12);
}

TEST(CascadeFromLayout, PolesFillStagesFromTheEndAndRealPairsMoveOut) {
  struct Case {
    const char* mName;
    TestLayout mLayout;
    int mStages;
    double mA[3][2];  // mA1, mA2 per stage
  };
  const Complex j(0.0, 1.0);
  // Complex pairs give a1 = 2 Re p and a2 = -|p|^2. For 0.5 +- 0.3j in the last stage that is 1.0
  // and -0.34, and the lone real pole 0.2 stays in stage 0 with a2 0. The reals 0.5 and 0.4 give
  // 0.9 and -0.2 in the last stage, and 0.6 +- 0.2j gives 1.2 and -0.4 in stage 0.
  Case cases[] = {
      {"three poles, no zeros", TestLayout({0.5 + 0.3 * j, 0.5 - 0.3 * j, 0.2}, {}), 2, {{0.2, -0.0}, {1.0, -0.34}}},
      {"imaginary part 1.2e-16 counts as real", TestLayout({0.3 + 1.2e-16 * j}, {}), 1, {{0.3, -0.0}}},
      {"two real poles move to the last stage",
       TestLayout({0.5, 0.4, 0.6 + 0.2 * j, 0.6 - 0.2 * j}, {}),
       2,
       {{1.2, -0.4}, {0.9, -0.2}}},
  };
  for (Case& c : cases) {
    Dsp::CascadeSpace<6> cascade;
    cascade.SetFromLayout(c.mLayout);
    ASSERT_EQ(cascade.NumStages(), c.mStages) << c.mName;
    for (int s = 0; s < c.mStages; ++s) {
      EXPECT_NEAR(cascade.StageAt(s).mA1, c.mA[s][0], 1e-15) << c.mName << " stage " << s;
      EXPECT_NEAR(cascade.StageAt(s).mA2, c.mA[s][1], 1e-15) << c.mName << " stage " << s;
    }
    // Only stage 0 carries the gain; the other numerators stay 1, 0, 0 without zeros.
    for (int s = 1; s < c.mStages; ++s) {
      EXPECT_EQ(cascade.StageAt(s).mB0, 1.0) << c.mName;
      EXPECT_EQ(cascade.StageAt(s).mB1, 0.0) << c.mName;
    }
    // With the default normal gain, each cascade is scaled to unit gain at DC.
    EXPECT_NEAR(std::abs(cascade.ResponseAt(0.0)), 1.0, 1e-12) << c.mName;
  }
}

TEST(CascadeFromLayout, ZeroFactorsBuildTheNumerators) {
  const Complex j(0.0, 1.0);
  // Two zeros at -1 make 1 + 2z^-1 + z^-2; a complex pair z makes |z|^2 - 2 Re z z^-1 + z^-2.
  TestLayout layout({0.1 + 0.2 * j, 0.1 - 0.2 * j, 0.3 + 0.1 * j, 0.3 - 0.1 * j},
                    {-1.0, -1.0, 0.6 + 0.8 * j, 0.6 - 0.8 * j});
  // The normal gain of 2 is checked as the DC response at the end.
  layout.mNormalGain = 2.0;
  Dsp::CascadeSpace<4> cascade;
  cascade.SetFromLayout(layout);
  ASSERT_EQ(cascade.NumStages(), 2);
  const auto& last = cascade.StageAt(1);
  EXPECT_EQ(last.mB0, 1.0);
  EXPECT_EQ(last.mB1, 2.0);
  EXPECT_EQ(last.mB2, 1.0);
  const auto& first = cascade.StageAt(0);
  // The pair 0.6 +- 0.8j lies on the unit circle, so |z|^2 is 1 and -2 Re z is -1.2. The ratios to
  // b0 are compared because stage 0 also carries the gain.
  EXPECT_NEAR(first.mB1 / first.mB0, -1.2, 1e-15);
  EXPECT_NEAR(first.mB2 / first.mB0, 1.0, 1e-15);
  EXPECT_NEAR(std::abs(cascade.ResponseAt(0.0)), 2.0, 1e-12);
}

TEST(CascadeResponse, EmptyAndPassThroughCascadesAreFlat) {
  Dsp::ButterLowPass<2, 2> undesigned;
  // A cascade with no stages responds with exactly 1.
  EXPECT_EQ(undesigned.ResponseAt(1.0), Complex(1.0, 0.0));

  Dsp::ChebyILowPass<6, 2> cheby;
  Dsp::DesignSpec params = Spec(6, 0.1);
  params.mDesignRippleDb = 1.5;
  cheby.DesignFromSpec(params);
  cheby.StageAt(1).mRampB0 = 0.25;
  // Pass-through flattens every stage but keeps the ramp field set above.
  cheby.SetPassThrough();
  for (double w : {0.0, 0.3, 1.7, kPi}) {
    EXPECT_EQ(cheby.ResponseAt(w), Complex(1.0, 0.0)) << w;
    // NegMagnitudeAt gives -|H|, so a flat cascade gives -1.
    EXPECT_EQ(cheby.NegMagnitudeAt(w), -1.0) << w;
  }
  EXPECT_EQ(cheby.StageAt(1).mRampB0, 0.25);
}

TEST(CascadeResponse, StageCoefficientsAreStoredAsGiven) {
  Dsp::Biquad biquad;
  biquad.SetStageCoefficients(0.5, -0.25, 2.0, 1.0, 0.5);
  // The scale multiplies only the numerator: 2, 1 and 0.5 become 4, 2 and 1, while a1 and a2 stay
  // as given in the first two arguments.
  biquad.ApplyScale(2.0);
  const auto& s = biquad.StageAt(0);
  EXPECT_EQ(s.mA1, 0.5);
  EXPECT_EQ(s.mA2, -0.25);
  EXPECT_EQ(s.mB0, 4.0);
  EXPECT_EQ(s.mB1, 2.0);
  EXPECT_EQ(s.mB2, 1.0);
  // H(1) = (4 + 2 + 1) / (1 - 0.5 + 0.25)
  EXPECT_NEAR(biquad.NegMagnitudeAt(0.0), -7.0 / 0.75, 1e-12);
}

// Caught in every build, not only where assertions are on: the prototype refuses the order and the
// filter keeps the stages it had.
TEST(CascadeCapacity, AnOrderBeyondTheLayoutIsRefused) {
  Dsp::ButterLowPass<2, 2> lowPass;
  // Order 3 needs more poles than the two-pole layout holds, so the design fails and no stage is
  // built.
  EXPECT_FALSE(lowPass.DesignFromSpec(Spec(3, 0.1)));
  EXPECT_EQ(lowPass.NumStages(), 0);
  ASSERT_TRUE(lowPass.DesignFromSpec(Spec(2, 0.1)));
  const Complex designed = lowPass.ResponseAt(0.3);
  // After a valid design, a refused one keeps the response exactly as it was.
  EXPECT_FALSE(lowPass.DesignFromSpec(Spec(3, 0.1)));
  EXPECT_EQ(lowPass.ResponseAt(0.3), designed);
}

#ifndef NDEBUG
void BuildFourPolesIntoOneStage() {
  // Room for two poles means a single stage, while four real poles would need two.
  Dsp::CascadeSpace<2> cascade;
  cascade.SetFromLayout(TestLayout({0.1, 0.2, 0.3, 0.4}, {}));
}

TEST(CascadeCapacityDeathTest, LayoutsBeyondTheStagesAreCaught) {
  // The death message must contain "stages".
  EXPECT_DEATH(BuildFourPolesIntoOneStage(), "stages");
}
#endif

}  // namespace
