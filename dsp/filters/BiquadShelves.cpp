/*
 * Designs the low and high shelves. ShelfTermsAt turns the trig pair, the gain and the slope into
 * cos w, A and sq. Each FromTrig form builds all six coefficients from those three values alone,
 * so the Fast forms differ only by parabolic trig and FastSqrt.
 */
#include "dsp/filters/BiquadShelves.h"

#include <cmath>

namespace Dsp {
namespace {

// What the FromTrig forms of both shelves take.
struct ShelfTerms {
  double mCos;
  double mAmplitude;
  double mSq;
};

ShelfTerms ShelfTermsAt(const SinCos& trig, double gainDb, double slope, bool fastRoots) {
  const double a = ShelfAmplitude(gainDb);
  return ShelfTerms{trig.mCos, a, ShelfSq(a, slope, trig.mSin, fastRoots)};
}

}  // namespace

double ShelfSq(double amplitude, double slope, double sinW, bool fastRoots) {
  auto root = [fastRoots](double x) { return fastRoots ? FastSqrt(x) : std::sqrt(x); };
  const double a = amplitude;
  // The bracket (1/S - 1)(1/A + A) + 2 must stay at or above 0. With S = 1 it is exactly 2, so
  // alpha = sin w / sqrt(2).
  const double alpha = root((1.0 / slope - 1.0) * (1.0 / a + a) + 2.0) * (sinW * 0.5);
  // Example: 0 dB gives A = 1, and then sq = 2 alpha.
  return 2.0 * root(a) * alpha;
}

void BiquadLs::DesignLowShelf(double f, double gainDb, double slope) {
  const ShelfTerms t = ShelfTermsAt(StandardTrig(f), gainDb, slope, false);
  DesignLowShelfFromTrig(t.mCos, t.mAmplitude, t.mSq);
}

void BiquadLs::DesignLowShelfFast(double f, double gainDb, double slope) {
  const ShelfTerms t = ShelfTermsAt(FastTrig(f), gainDb, slope, true);
  DesignLowShelfFromTrig(t.mCos, t.mAmplitude, t.mSq);
}

void BiquadLs::DesignLowShelfFromTrig(double cosW, double a, double sq) {
  const double cs = cosW;
  // At 0 dB every (A - 1) term vanishes and the numerator equals the denominator term for term, so
  // the stage passes the signal unchanged. At DC the response is 4A²(1 - cos w) over 4(1 - cos w),
  // a gain of A² = 10^(gain/20).
  SetNormalised(a * ((a + 1.0) - (a - 1.0) * cs + sq), 2.0 * a * ((a - 1.0) - (a + 1.0) * cs),
                a * ((a + 1.0) - (a - 1.0) * cs - sq), (a + 1.0) + (a - 1.0) * cs + sq,
                -2.0 * ((a - 1.0) + (a + 1.0) * cs), (a + 1.0) + (a - 1.0) * cs - sq);
}

void BiquadHs::DesignHighShelf(double f, double gainDb, double slope) {
  const ShelfTerms t = ShelfTermsAt(StandardTrig(f), gainDb, slope, false);
  DesignHighShelfFromTrig(t.mCos, t.mAmplitude, t.mSq);
}

void BiquadHs::DesignHighShelfFast(double f, double gainDb, double slope) {
  const ShelfTerms t = ShelfTermsAt(FastTrig(f), gainDb, slope, true);
  DesignHighShelfFromTrig(t.mCos, t.mAmplitude, t.mSq);
}

void BiquadHs::DesignHighShelfFromTrig(double cosW, double a, double sq) {
  const double cs = cosW;
  // These are the low-shelf formulas with cos w negated and the signs of the z^-1 terms flipped,
  // which moves the gain A² from DC to half the sample rate.
  SetNormalised(a * ((a + 1.0) + (a - 1.0) * cs + sq), -2.0 * a * ((a - 1.0) + (a + 1.0) * cs),
                a * ((a + 1.0) + (a - 1.0) * cs - sq), (a + 1.0) - (a - 1.0) * cs + sq,
                2.0 * ((a - 1.0) - (a + 1.0) * cs), (a + 1.0) - (a - 1.0) * cs - sq);
}

}  // namespace Dsp
