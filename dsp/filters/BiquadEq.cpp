/*
 * Designs the peaking stage. Each public form gets sin w and cos w, then derives alpha either from
 * Q or from a band width in octaves. It hands alpha and A = 10^(gain/40) to DesignPeakFromTrig,
 * whose coefficients go through SetNormalised into stage 0.
 */
#include "dsp/filters/BiquadEq.h"

#include <cmath>

namespace Dsp {

void BiquadEq::DesignPeak(double f, double gainDb, double q) {
  const SinCos t = StandardTrig(f);
  DesignPeakFromTrig(t.mSin, t.mCos, t.mSin / (2.0 * q), ShelfAmplitude(gainDb));
}

void BiquadEq::DesignPeakFast(double f, double gainDb, double q) {
  const SinCos t = FastTrig(f);
  DesignPeakFromTrig(t.mSin, t.mCos, t.mSin / (2.0 * q), ShelfAmplitude(gainDb));
}

void BiquadEq::DesignPeakBandwidth(double f, double gainDb, double bandwidthOctaves) {
  DesignPeakBandwidthWithTrig(f, gainDb, bandwidthOctaves, StandardTrig(f));
}

void BiquadEq::DesignPeakBandwidthFast(double f, double gainDb, double bandwidthOctaves) {
  DesignPeakBandwidthWithTrig(f, gainDb, bandwidthOctaves, FastTrig(f));
}

void BiquadEq::DesignPeakBandwidthWithTrig(double f, double gainDb, double bandwidthOctaves, const SinCos& trig) {
  // ln 2 / 2; the angle is taken before the fast forms wrap it.
  const double w = AngleOf(f);
  // For a small band width sinh x is close to x, so alpha tends to w times the band width times ln
  // 2 / 2 and no longer depends on sin w.
  const double alpha = trig.mSin * std::sinh(w * (bandwidthOctaves * 0.34657359027997264) / trig.mSin);
  DesignPeakFromTrig(trig.mSin, trig.mCos, alpha, ShelfAmplitude(gainDb));
}

void BiquadEq::DesignPeakFromTrig(double, double cosW, double alpha, double a) {
  // At 0 dB A = 1 and the numerator is the denominator reversed, so the stage is an all-pass with
  // a phase shift rather than an identity.
  SetNormalised(1.0 - a * alpha, -2.0 * cosW, 1.0 + a * alpha, 1.0 + alpha / a, -2.0 * cosW, 1.0 - alpha / a);
}

}  // namespace Dsp
