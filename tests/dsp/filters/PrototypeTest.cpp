// Analog prototypes and the polynomial root finder.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "dsp/filters/FilterKit.h"

namespace {

using Dsp::Complex;

// Combines a prototype kind with six points of layout storage and designs it in the constructor,
// so each test reads poles, zeros and gains straight off the finished object; the ripple defaults
// to 0 dB.
template <class Kind>
struct Analog : Kind, Dsp::LayoutSpace<6> {
  explicit Analog(int order, double rippleDb = 0.0) {
    Dsp::DesignSpec params;
    params.mDesignOrder = order;
    params.mDesignRippleDb = rippleDb;
    this->DesignAnalog(params);
  }
};

// Checks poles in the listed order on both coordinates, then requires as many zeros as poles,
// every zero at infinity, and a normalisation frequency of exactly zero.
void ExpectPoles(const Dsp::Layout& layout, std::initializer_list<Complex> expected, double tolerance) {
  ASSERT_EQ(layout.mPoles.mCount, static_cast<int>(expected.size()));
  int i = 0;
  for (const Complex& e : expected) {
    EXPECT_NEAR(layout.mPoles.mPoints[i].real(), e.real(), tolerance) << "pole " << i;
    EXPECT_NEAR(layout.mPoles.mPoints[i].imag(), e.imag(), tolerance) << "pole " << i;
    ++i;
  }
  for (int z = 0; z < layout.mZeros.mCount; ++z) {
    EXPECT_TRUE(Dsp::IsInfinitePoint(layout.mZeros.mPoints[z]));
  }
  EXPECT_EQ(layout.mZeros.mCount, layout.mPoles.mCount);
  EXPECT_EQ(layout.mNormalW, 0.0);
}

TEST(Prototypes, ButterworthPolesRunCounterClockwiseInsideTheUnitCircle) {
  // 0.7071067811865476 is sqrt(0.5), and the factor just below one moves it down one rounding
  // step; the second-order poles sit at 135 and 225 degrees, upper one first.
  const double r = 0.7071067811865476 * 0.9999999999999999;
  ExpectPoles(Analog<Dsp::Butter>(2), {Complex(-r, r), Complex(-r, -r)}, 3e-16);
  const Analog<Dsp::Butter> third(3);
  // At order three the first pole lies at 120 degrees, whose imaginary part is sqrt(3)/2, and the
  // second at 180 degrees, one rounding step inside -1.
  EXPECT_NEAR(third.mPoles.mPoints[0].imag(), std::sqrt(3.0) / 2.0, 1e-15);
  EXPECT_EQ(third.mPoles.mPoints[1].real(), -0.9999999999999999);
  EXPECT_NE(third.mPoles.mPoints[1].imag(), 0.0);  // sin(pi): counted as real when stages are built
  EXPECT_EQ(third.mNormalGain, 1.0);
}

TEST(Prototypes, ChebyshevGainAtDcIsTheRippleFloorForEvenOrders) {
  // Even orders are normalised to the ripple floor 10^(-ripple/20): 0.5 dB gives 10^-0.025, about
  // 0.944061, and 1.5 dB gives 10^-0.075; odd orders keep gain one and a purely real middle pole,
  // index 2 of 5.
  EXPECT_NEAR(Analog<Dsp::ChebyI>(4, 0.5).mNormalGain, 0.944061, 1e-6);
  EXPECT_EQ(Analog<Dsp::ChebyI>(6, 1.5).mNormalGain, std::pow(10.0, -0.075));
  const Analog<Dsp::ChebyI> odd(5, 1.0);
  EXPECT_EQ(odd.mNormalGain, 1.0);
  EXPECT_EQ(odd.mPoles.mPoints[2].imag(), 0.0);

  // The digital low pass with the same order and ripple carries that floor through: its magnitude
  // at frequency zero is 10^-0.025.
  Dsp::ChebyILowPass<4, 2> lowPass;
  Dsp::DesignSpec params;
  params.mDesignOrder = 4;
  params.mDesignCutoff = 0.064;
  params.mDesignRippleDb = 0.5;
  lowPass.DesignFromSpec(params);
  EXPECT_NEAR(std::abs(lowPass.ResponseAt(0.0)), std::pow(10.0, -0.025), 1e-12);
}

// Order four lists the lower conjugates first and then the upper ones in reverse; order six is
// checked without regard to order.
TEST(Prototypes, BesselPolesComeInConjugatePairsInRootFinderOrder) {
  const Complex a(-0.955082, 1.206419);
  const Complex b(-1.314826, 0.393708);
  ExpectPoles(Analog<Dsp::Bessel>(4), {std::conj(a), std::conj(b), b, a}, 1e-6);
  const Analog<Dsp::Bessel> sixth(6);
  const Complex pairs[] = {Complex(-0.911150, 1.627031), Complex(-1.538552, 0.314170), Complex(-1.352894, 0.951110)};
  for (const Complex& p : pairs) {
    int found = 0;
    for (int i = 0; i < 6; ++i) {
      const Complex& q = sixth.mPoles.mPoints[i];
      // A total of two means both members of the pair are present and no other pole falls within
      // 1e-6.
      found += std::abs(q - p) < 1e-6 || std::abs(q - std::conj(p)) < 1e-6;
    }
    EXPECT_EQ(found, 2) << p;
  }
}

class PolynomialRoots : public testing::Test {
 protected:
  Dsp::LayoutSpace<6> mRoots;
  Dsp::RootFinderSpace<100> mFinder;

  // Coefficients from the constant term up.
  void SetPolynomial(std::initializer_list<Complex> coefficients) {
    // Only the passed entries are written, so each call must supply degree plus one coefficients;
    // higher slots keep what an earlier call left.
    int i = 0;
    for (const Complex& c : coefficients) mFinder.Coefficients()[i++] = c;
  }
};

TEST_F(PolynomialRoots, RealAndComplexRootsWithPolishingAndSorting) {
  // (s - 1)(s + 3)(s - 2) = s^3 - 7s + 6
  SetPolynomial({6.0, -7.0, 0.0, 1.0});
  // With both flags set the real roots come back in ascending order, -3, 1, 2, with imaginary
  // parts of exactly zero.
  ASSERT_TRUE(mFinder.FindRoots(3, mRoots.mPoles, true, true));
  ASSERT_EQ(mRoots.mPoles.mCount, 3);
  const double sorted[] = {-3.0, 1.0, 2.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(mRoots.mPoles.mPoints[i].real(), sorted[i], 1e-14);
    EXPECT_EQ(mRoots.mPoles.mPoints[i].imag(), 0.0);
  }

  // (s - (1 + 2j))(s - 0.5j) with complex coefficients.
  const Complex r1(1.0, 2.0);
  const Complex r2(0.0, 0.5);
  // By Vieta the constant is r1*r2 = (1+2j)(0.5j) = -1+0.5j and the linear term is -(r1+r2) =
  // -1-2.5j.
  SetPolynomial({r1 * r2, -(r1 + r2), 1.0});
  ASSERT_TRUE(mFinder.FindRoots(2, mRoots.mPoles, false, false));
  const Complex found0 = mRoots.mPoles.mPoints[0];
  const Complex found1 = mRoots.mPoles.mPoints[1];
  // Unsorted, the order is not fixed: the first must match either root, the sum must match, and
  // the second must make the polynomial vanish.
  EXPECT_NEAR(std::min(std::abs(found0 - r1), std::abs(found0 - r2)), 0.0, 1e-14);
  EXPECT_NEAR(std::abs(found0 + found1 - (r1 + r2)), 0.0, 1e-14);
  EXPECT_NEAR(std::abs(mFinder.Eval(2, found1)), 0.0, 1e-13);
}

TEST_F(PolynomialRoots, TinyImaginaryPartsAreCleanedOnlyRelativeToTheRealPart) {
  // The root -2+1e-20j has an imaginary part negligible against a real part of 2 and is zeroed,
  // while 0.39 against 1.31 survives.
  SetPolynomial({-Complex(-2.0, 1e-20), 1.0});
  ASSERT_TRUE(mFinder.FindRoots(1, mRoots.mPoles, false, false));
  EXPECT_EQ(mRoots.mPoles.mPoints[0], Complex(-2.0, 0.0));

  SetPolynomial({-Complex(-1.31, 0.39), 1.0});
  ASSERT_TRUE(mFinder.FindRoots(1, mRoots.mPoles, false, false));
  EXPECT_NEAR(mRoots.mPoles.mPoints[0].imag(), 0.39, 1e-15);

  // Degree zero has no roots; the call still succeeds and leaves a count of zero.
  EXPECT_TRUE(mFinder.FindRoots(0, mRoots.mPoles, false, false));
  EXPECT_EQ(mRoots.mPoles.mCount, 0);
}

TEST_F(PolynomialRoots, EvalCoversTheOriginNegativeDegreesAndComplexPowers) {
  SetPolynomial({3.0, 0.0, 1.0});  // s^2 + 3
  // Eval gives the constant at the origin and zero for a negative degree; (-1+j)^2 = -2j, so s^2+3
  // there is 3-2j.
  EXPECT_EQ(mFinder.Eval(2, Complex(0.0, 0.0)), Complex(3.0, 0.0));
  EXPECT_EQ(mFinder.Eval(-1, Complex(1.0, 0.0)), Complex(0.0, 0.0));
  EXPECT_NEAR(std::abs(mFinder.Eval(2, Complex(2.0, 0.0)) - 7.0), 0.0, 1e-14);
  EXPECT_NEAR(std::abs(mFinder.Eval(2, Complex(0.0, std::sqrt(3.0)))), 0.0, 1e-14);
  EXPECT_NEAR(std::abs(mFinder.Eval(2, Complex(-1.0, 1.0)) - Complex(3.0, -2.0)), 0.0, 1e-14);
}

TEST(Factorial, SmallWholeNumbers) {
  EXPECT_EQ(Dsp::Factorial(0.0), 1.0);
  EXPECT_EQ(Dsp::Factorial(1.0), 1.0);
  EXPECT_EQ(Dsp::Factorial(6.0), 720.0);
  EXPECT_EQ(Dsp::Factorial(12.0), 479001600.0);
}

}  // namespace
