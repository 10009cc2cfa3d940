#include "dsp/filters/BiquadShelves.h"

#include <cmath>

namespace Dsp {

double ShelfSq(double amplitude, double slope, double sinW, bool fastRoots) {
  auto root = [fastRoots](double x) { return fastRoots ? FastSqrt(x) : std::sqrt(x); };
  const double a = amplitude;
  const double alpha = root((1.0 / slope - 1.0) * (1.0 / a + a) + 2.0) * (sinW * 0.5);
  return 2.0 * root(a) * alpha;
}

void BiquadLs::DesignLowShelf(double f, double gainDb, double slope) {
  const double a = ShelfAmplitude(gainDb);
  const SinCos t = StandardTrig(f);
  DesignLowShelfFromTrig(t.mCos, a, ShelfSq(a, slope, t.mSin, false));
}

void BiquadLs::DesignLowShelfFast(double f, double gainDb, double slope) {
  const double a = ShelfAmplitude(gainDb);
  const SinCos t = FastTrig(f);
  DesignLowShelfFromTrig(t.mCos, a, ShelfSq(a, slope, t.mSin, true));
}

void BiquadLs::DesignLowShelfFromTrig(double cosW, double a, double sq) {
  const double cs = cosW;
  SetNormalised(a * ((a + 1.0) - (a - 1.0) * cs + sq), 2.0 * a * ((a - 1.0) - (a + 1.0) * cs),
                a * ((a + 1.0) - (a - 1.0) * cs - sq), (a + 1.0) + (a - 1.0) * cs + sq,
                -2.0 * ((a - 1.0) + (a + 1.0) * cs), (a + 1.0) + (a - 1.0) * cs - sq);
}

void BiquadHs::DesignHighShelf(double f, double gainDb, double slope) {
  const double a = ShelfAmplitude(gainDb);
  const SinCos t = StandardTrig(f);
  DesignHighShelfFromTrig(t.mCos, a, ShelfSq(a, slope, t.mSin, false));
}

void BiquadHs::DesignHighShelfFast(double f, double gainDb, double slope) {
  const double a = ShelfAmplitude(gainDb);
  const SinCos t = FastTrig(f);
  DesignHighShelfFromTrig(t.mCos, a, ShelfSq(a, slope, t.mSin, true));
}

void BiquadHs::DesignHighShelfFromTrig(double cosW, double a, double sq) {
  const double cs = cosW;
  SetNormalised(a * ((a + 1.0) + (a - 1.0) * cs + sq), -2.0 * a * ((a - 1.0) + (a + 1.0) * cs),
                a * ((a + 1.0) + (a - 1.0) * cs - sq), (a + 1.0) - (a - 1.0) * cs + sq,
                2.0 * ((a - 1.0) - (a + 1.0) * cs), (a + 1.0) - (a - 1.0) * cs - sq);
}

}  // namespace Dsp
