// Biquad designs against the closed-form gains of the audio-EQ shelves, peaks and second-order families.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "dsp/filters/FastMath.h"
#include "dsp/filters/FilterKit.h"

namespace {

using Dsp::Complex;

constexpr double kPi = 3.141592653589793;

// Converts a frequency given as a fraction of the sample rate to radians per sample: f 0.1 gives
// 0.628, and f 0.5 gives pi, the Nyquist frequency.
double W(double f) { return 2.0 * kPi * f; }
// Converts decibels to a linear amplitude: 6 dB gives about 1.995 and -9.5 dB about 0.335.
double Db(double gainDb) { return std::pow(10.0, gainDb / 20.0); }

// Frequencies (radians per sample) where a peak of quality q has half its gain in dB: the analog
// solutions of |1 - W^2| = W / q, carried through the bilinear warp around the centre w0.
double HalfGainEdge(double w0, double q, double side) {
  // Side -1 gives the positive root of W^2 + W/q - 1 = 0, below the centre, and side +1 the root
  // of W^2 - W/q - 1 = 0, above it; the two roots multiply to 1. For q 1 they are 0.618 and 1.618.
  const double analog = (side / q + std::sqrt(1.0 / (q * q) + 4.0)) / 2.0;
  // Scaling by tan(w0 / 2) puts the analog centre at 1, and 2 atan maps the analog edge back to
  // radians per sample.
  return 2.0 * std::atan(analog * std::tan(w0 / 2.0));
}

// mF is in cycles per sample, mGainDb is the peak's gain at its centre and mQ is its quality.
struct PeakCase {
  double mF;
  double mGainDb;
  double mQ;
};

TEST(BiquadPeak, GainsAtDcNyquistCentreAndHalfGainEdges) {
  // The cases cover boosts and cuts, narrow and wide peaks, and centres from near DC up to 0.3 of
  // the sample rate.
  for (const PeakCase& c :
       {PeakCase{0.1, 6.0, 1.0}, PeakCase{0.01, -9.5, 0.7}, PeakCase{0.3, 12.0, 4.0}, PeakCase{0.002, 3.0, 0.3}}) {
    for (bool fast : {false, true}) {
      Dsp::BiquadPeak<2> peak;
      if (fast) {
        peak.DesignPeakFast(c.mF, c.mGainDb, c.mQ);
      } else {
        peak.DesignPeak(c.mF, c.mGainDb, c.mQ);
      }
      const double w0 = W(c.mF);
      SCOPED_TRACE(testing::Message() << "f " << c.mF << " gain " << c.mGainDb << " Q " << c.mQ << " fast " << fast);
      EXPECT_NEAR(std::abs(peak.ResponseAt(0.0)), 1.0, 1e-10);
      EXPECT_NEAR(std::abs(peak.ResponseAt(kPi)), 1.0, 1e-10);
      // Only the exact design is held to the closed-form gains at the centre and the edges; the
      // fast design is checked only at DC and Nyquist, where every peak is flat.
      if (!fast) {
        EXPECT_NEAR(std::abs(peak.ResponseAt(w0)), Db(c.mGainDb), 1e-12);
        // The edges carry half the gain in dB: a 6 dB peak is 3 dB up at both of them, and a -9.5
        // dB cut is 4.75 dB down.
        EXPECT_NEAR(std::abs(peak.ResponseAt(HalfGainEdge(w0, c.mQ, -1.0))), Db(c.mGainDb / 2.0), 1e-12);
        EXPECT_NEAR(std::abs(peak.ResponseAt(HalfGainEdge(w0, c.mQ, 1.0))), Db(c.mGainDb / 2.0), 1e-12);
      }
      // The numerator is stored reversed: 1 - A alpha comes first.
      EXPECT_LT(peak.StageAt(0).mB0, peak.StageAt(0).mB2);
    }
  }
}

TEST(BiquadPeak, ZeroGainIsAnAllPassAndBandwidthFormMatchesItsQ) {
  Dsp::BiquadPeak<1> peak;
  // At 0 dB the peak's numerator equals its denominator, so every frequency passes with unit gain.
  peak.DesignPeak(0.1, 0.0, 2.0);
  for (double w : {0.0, 0.4, 0.63, 2.0, kPi}) {
    EXPECT_NEAR(std::abs(peak.ResponseAt(w)), 1.0, 1e-14) << w;
  }

  // A band width in octaves corresponds to 1/Q = 2 sinh(ln 2 / 2 * bw * w0 / sin w0).
  const double f = 0.05;
  const double bw = 1.5;
  const double w0 = W(f);
  // For f 0.05 and 1.5 octaves: w0 is 0.314 and sin w0 is 0.309, so the sinh argument is 0.5285
  // and q comes to about 0.90.
  const double q = 1.0 / (2.0 * std::sinh(std::log(2.0) / 2.0 * bw * w0 / std::sin(w0)));
  Dsp::BiquadPeak<1> byQ;
  byQ.DesignPeak(f, 4.0, q);
  peak.DesignPeakBandwidth(f, 4.0, bw);
  for (double w : {0.0, 0.2, w0, 0.5, kPi}) {
    EXPECT_NEAR(std::abs(peak.ResponseAt(w) - byQ.ResponseAt(w)), 0.0, 1e-12) << w;
  }
  // The fast bandwidth form is checked only at DC, the one point where its approximations cannot
  // move the gain.
  peak.DesignPeakBandwidthFast(f, 4.0, bw);
  EXPECT_NEAR(std::abs(peak.ResponseAt(0.0)), 1.0, 1e-12);
}

TEST(BiquadShelves, GainsAtDcNyquistAndTheShelfMidpoint) {
  struct Case {
    double mF;
    double mGainDb;
    double mSlope;
  };
  for (const Case& c : {Case{0.01, 6.0, 1.7000000476837158}, Case{0.2, -4.5, 0.5}, Case{0.05, 15.0, 1.0}}) {
    SCOPED_TRACE(testing::Message() << "f " << c.mF << " gain " << c.mGainDb << " S " << c.mSlope);
    Dsp::BiquadLowShelf<2> low;
    Dsp::BiquadHighShelf<2> high;
    low.DesignLowShelf(c.mF, c.mGainDb, c.mSlope);
    high.DesignHighShelf(c.mF, c.mGainDb, c.mSlope);
    // The low shelf carries the full gain at DC, unity at Nyquist and half the gain in dB at the
    // design frequency: -4.5 dB gives -2.25 dB there. The high shelf mirrors it.
    EXPECT_NEAR(std::abs(low.ResponseAt(0.0)), Db(c.mGainDb), 1e-12);
    EXPECT_NEAR(std::abs(low.ResponseAt(kPi)), 1.0, 1e-12);
    EXPECT_NEAR(std::abs(low.ResponseAt(W(c.mF))), Db(c.mGainDb / 2.0), 1e-12);
    EXPECT_NEAR(std::abs(high.ResponseAt(0.0)), 1.0, 1e-12);
    EXPECT_NEAR(std::abs(high.ResponseAt(kPi)), Db(c.mGainDb), 1e-12);
    EXPECT_NEAR(std::abs(high.ResponseAt(W(c.mF))), Db(c.mGainDb / 2.0), 1e-12);

    // The approximations of the fast forms move the corner, never the shelf levels.
    low.DesignLowShelfFast(c.mF, c.mGainDb, c.mSlope);
    high.DesignHighShelfFast(c.mF, c.mGainDb, c.mSlope);
    EXPECT_NEAR(std::abs(low.ResponseAt(0.0)), Db(c.mGainDb), 1e-12);
    EXPECT_NEAR(std::abs(low.ResponseAt(kPi)), 1.0, 1e-12);
    EXPECT_NEAR(std::abs(high.ResponseAt(0.0)), 1.0, 1e-12);
    EXPECT_NEAR(std::abs(high.ResponseAt(kPi)), Db(c.mGainDb), 1e-12);
    // The corner is held only to 2 percent of the linear half-gain level.
    EXPECT_NEAR(std::abs(high.ResponseAt(W(c.mF))), Db(c.mGainDb / 2.0), 0.02 * Db(c.mGainDb / 2.0));
  }
}

TEST(BiquadShelves, FlatHighShelfIsExactlyIdentityAndDesignsTouchOnlyTargets) {
  Dsp::BiquadHighShelf<2> shelf;
  // The ramp field is set before the design, so the later check shows that designing leaves it
  // alone.
  shelf.StageAt(0).mRampA1 = 0.5;
  double block[4] = {0.25, -0.5, 1.0, 0.75};
  // The block holds two interleaved stereo frames, so the left channel's newest input is block[2],
  // 1.0; the design that follows must keep it in the history.
  shelf.ProcessDirectForm1(2, block, 0);
  // Denominators are stored as 1 - a1 z^-1 - a2 z^-2, so a 0 dB shelf whose numerator equals its
  // denominator needs exactly b0 1, b1 -a1 and b2 -a2.
  shelf.DesignHighShelf(0.1, 0.0, 0.5);
  const auto& s = shelf.StageAt(0);
  EXPECT_EQ(s.mB0, 1.0);
  EXPECT_EQ(s.mB1, -s.mA1);
  EXPECT_EQ(s.mB2, -s.mA2);
  EXPECT_EQ(s.mRampA1, 0.5);
  EXPECT_EQ(shelf.NumStages(), 1);
  EXPECT_EQ(shelf.HistoryAt(0, 0, 0), 1.0);  // newest input of the left channel
}

// The second-order families: value of |H| (or H itself where the sign matters) at DC, at the design
// frequency and at Nyquist, from the closed forms.
TEST(BiquadFamilies, ClosedFormResponses) {
  const double f = 0.08;
  const double q = 2.5;
  using Design = void (Dsp::Biquad::*)(double, double);
  // mDc and mNyquist are complex because their sign matters (the high-pass gives -1 at Nyquist).
  // mAtCentre is compared against |H| at the design frequency.
  struct Case {
    const char* mName;
    Design mDesign;
    Complex mDc;
    double mAtCentre;
    Complex mNyquist;
  };
  // At the design frequency the low-pass and the skirt band-pass reach Q, the peak band-pass
  // reaches 1, the notch reaches 0 and the all-pass stays at 1.
  const Case cases[] = {
      {"low-pass", &Dsp::Biquad::DesignLowPass, 1.0, q, 0.0},
      {"high-pass", &Dsp::Biquad::DesignHighPass, 0.0, q, -1.0},
      {"band-pass skirt", &Dsp::Biquad::DesignBandPassSkirt, 0.0, q, 0.0},
      {"band-pass peak", &Dsp::Biquad::DesignBandPassPeak, 0.0, 1.0, 0.0},
      {"notch", &Dsp::Biquad::DesignNotch, 1.0, 0.0, 1.0},
      {"all-pass", &Dsp::Biquad::DesignAllPass, 1.0, 1.0, 1.0},
  };
  for (const Case& c : cases) {
    Dsp::Biquad biquad;
    (biquad.*c.mDesign)(f, q);
    EXPECT_NEAR(std::abs(biquad.ResponseAt(0.0) - c.mDc), 0.0, 1e-12) << c.mName;
    EXPECT_NEAR(std::abs(biquad.ResponseAt(W(f))), c.mAtCentre, 1e-12) << c.mName;
    EXPECT_NEAR(std::abs(biquad.ResponseAt(kPi) - c.mNyquist), 0.0, 1e-12) << c.mName;
  }
  Dsp::Biquad allPass;
  allPass.DesignAllPass(f, q);
  // The all-pass numerator is its denominator reversed, so its last coefficient is the normalised
  // leading 1.
  EXPECT_NEAR(allPass.StageAt(0).mB2, 1.0, 1e-15);
}

TEST(BiquadFamilies, FastAndFromTrigFormsFollowTheirTrigonometry) {
  using Design = void (Dsp::Biquad::*)(double, double);
  using TrigDesign = void (Dsp::Biquad::*)(double, double, double);
  struct Forms {
    Design mFast;
    TrigDesign mFromTrig;
  };
  const Forms forms[] = {
      {&Dsp::Biquad::DesignLowPassFast, &Dsp::Biquad::DesignLowPassFromTrig},
      {&Dsp::Biquad::DesignHighPassFast, &Dsp::Biquad::DesignHighPassFromTrig},
      {&Dsp::Biquad::DesignBandPassSkirtFast, &Dsp::Biquad::DesignBandPassSkirtFromTrig},
      {&Dsp::Biquad::DesignBandPassPeakFast, &Dsp::Biquad::DesignBandPassPeakFromTrig},
      {&Dsp::Biquad::DesignNotchFast, &Dsp::Biquad::DesignNotchFromTrig},
      {&Dsp::Biquad::DesignAllPassFast, &Dsp::Biquad::DesignAllPassFromTrig},
  };
  const double f = 0.75;  // wrapped once, to -pi/2
  // The fast form wraps f 0.75 to -pi/2 and takes the same parabolic sine and cosine, so the
  // coefficients built from that trigonometry must match bit for bit.
  const Dsp::SinCos trig = Dsp::ParabolicSinCos(-kPi / 2.0);
  for (const Forms& form : forms) {
    Dsp::Biquad fast;
    Dsp::Biquad fromTrig;
    (fast.*form.mFast)(f, 0.9);
    (fromTrig.*form.mFromTrig)(trig.mSin, trig.mCos, 0.9);
    EXPECT_EQ(fast.StageAt(0).mB1, fromTrig.StageAt(0).mB1);
    EXPECT_EQ(fast.StageAt(0).mA1, fromTrig.StageAt(0).mA1);
    EXPECT_EQ(fast.StageAt(0).mA2, fromTrig.StageAt(0).mA2);
  }
}

TEST(FastMath, ParabolicSineAndCosineStayCloseToTheStandardOnes) {
  double worst = 0.0;
  // Sweeps 4001 angles over [-pi, pi] and keeps the worst error of either sine or cosine.
  for (int i = -2000; i <= 2000; ++i) {
    const double w = kPi * i / 2000.0;
    const Dsp::SinCos fast = Dsp::ParabolicSinCos(w);
    worst = std::max(worst, std::fabs(fast.mSin - std::sin(w)));
    worst = std::max(worst, std::fabs(fast.mCos - std::cos(w)));
  }
  EXPECT_LE(worst, 0.0011);
  // The nine-digit constants leave it 1.04e-8 short of 1.
  EXPECT_NEAR(Dsp::ParabolicSinCos(kPi / 2.0).mSin, 1.0, 1.1e-8);
  EXPECT_EQ(Dsp::ParabolicSinCos(0.0).mSin, 0.0);
  // The cosine at 0 comes out bit for bit as the sine at pi/2, and 1.5 pi wraps to -0.5 pi.
  EXPECT_EQ(Dsp::ParabolicSinCos(0.0).mCos, Dsp::ParabolicSinCos(kPi / 2.0).mSin);
  EXPECT_EQ(Dsp::ParabolicSinCos(1.5 * kPi).mSin, Dsp::ParabolicSinCos(-0.5 * kPi).mSin);
}

TEST(FastMath, FastSquareRootIsExactOnEvenPowersAndAtMostSixPercentHigh) {
  // Exact at powers of four (4, 1, 0.25); 2 gives 1.5, which is 6.07 percent above 1.414, near the
  // bound.
  EXPECT_EQ(Dsp::FastSqrt(4.0), 2.0);
  EXPECT_EQ(Dsp::FastSqrt(1.0), 1.0);
  EXPECT_EQ(Dsp::FastSqrt(0.25), 0.5);
  EXPECT_EQ(Dsp::FastSqrt(2.0), 1.5);
  // The factor 1.07 steps about 136 points geometrically from 0.01 to 100. The ratio must never
  // fall below 1, apart from rounding, and never exceed 1.061.
  for (double x = 0.01; x < 100.0; x *= 1.07) {
    const double ratio = Dsp::FastSqrt(x) / std::sqrt(x);
    EXPECT_GE(ratio, 1.0 - 1e-15) << x;
    EXPECT_LE(ratio, 1.061) << x;
  }
}

}  // namespace
