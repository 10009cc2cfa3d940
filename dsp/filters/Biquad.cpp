/*
 * Turns a frequency in cycles per sample and a Q into the coefficients of the single stage. Each
 * public design takes the standard or parabolic sine and cosine of w. DesignWithTrig passes them
 * through a member pointer to the matching FromTrig formula. That formula builds six raw
 * coefficients, and SetNormalised divides them into stage 0.
 */
#include "dsp/filters/Biquad.h"

#include <cmath>

#include "dsp/filters/FastMath.h"

namespace Dsp {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// Q must be nonzero; for example sin w = 0.5 and Q = 0.5 give alpha = 0.5.
double AlphaFromQ(double sinW, double q) { return sinW / (2.0 * q); }

}  // namespace

// The inherited count starts at 0, and at 0 neither SetPassThrough, ResponseAt nor the processing
// loops touch the one stage CascadeSpace<1> provides.
Biquad::Biquad() { mNumStages = 1; }

double Biquad::AngleOf(double f) { return kTwoPi * f; }
SinCos Biquad::StandardTrig(double f) { return StandardSinCos(AngleOf(f)); }
SinCos Biquad::FastTrig(double f) { return ParabolicSinCos(AngleOf(f)); }

// The formula is called on this object, so each design kind combines with either trig source:
// twelve public forms share six formulas.
void Biquad::DesignWithTrig(const SinCos& trig, double q, TrigDesign design) {
  (this->*design)(trig.mSin, trig.mCos, q);
}

// +40 dB gives 10, 0 dB gives 1, and any negative gain gives a value between 0 and 1.
double ShelfAmplitude(double gainDb) { return std::pow(10.0, gainDb / 40.0); }

void Biquad::SetNormalised(double b0, double b1, double b2, double a0, double a1, double a2) {
  // a0 must be nonzero; its reciprocal is formed once and multiplied into the other five terms.
  const double scale = 1.0 / a0;
  Stage& s = mStages[0];
  s.mB0 = b0 * scale;
  s.mB1 = b1 * scale;
  s.mB2 = b2 * scale;
  // Feedback is negated because Stage adds mA1 y[n-1] and mA2 y[n-2]: a raw a1 of -2 cos w is
  // stored as +2 cos w / a0.
  s.mA1 = -a1 * scale;
  s.mA2 = -a2 * scale;
}

void Biquad::DesignLowPassFromTrig(double sinW, double cosW, double q) {
  const double alpha = AlphaFromQ(sinW, q);
  // Example: f = 0.25 gives sin w = 1 and cos w = 0, and Q = 0.5 makes alpha 1. Then b = 0.5, 1,
  // 0.5 and a0 = 2, which store as 0.25, 0.5, 0.25 with both feedback terms 0. The gain at DC is
  // 1.
  SetNormalised((1.0 - cosW) / 2.0, 1.0 - cosW, (1.0 - cosW) / 2.0, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha);
}

void Biquad::DesignHighPassFromTrig(double sinW, double cosW, double q) {
  const double alpha = AlphaFromQ(sinW, q);
  // At z = -1 the numerator sums to -2(1 + cos w) and the denominator to 2(1 + cos w), so the
  // response there is -1.
  SetNormalised(-(1.0 + cosW) / 2.0, 1.0 + cosW, -(1.0 + cosW) / 2.0, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha);
}

void Biquad::DesignBandPassSkirtFromTrig(double sinW, double cosW, double q) {
  const double alpha = AlphaFromQ(sinW, q);
  // b0 = sin w / 2 = Q alpha, so the gain at the centre frequency is Q rather than 1.
  SetNormalised(sinW / 2.0, 0.0, -sinW / 2.0, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha);
}

void Biquad::DesignBandPassPeakFromTrig(double sinW, double cosW, double q) {
  const double alpha = AlphaFromQ(sinW, q);
  SetNormalised(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha);
}

void Biquad::DesignNotchFromTrig(double sinW, double cosW, double q) {
  const double alpha = AlphaFromQ(sinW, q);
  // The numerator 1 - 2 cos w z^-1 + z^-2 vanishes at z = e^{+-jw}, putting both zeros on the unit
  // circle at w.
  SetNormalised(1.0, -2.0 * cosW, 1.0, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha);
}

void Biquad::DesignAllPassFromTrig(double sinW, double cosW, double q) {
  const double alpha = AlphaFromQ(sinW, q);
  // The numerator is the denominator reversed, so the magnitude is 1 at every frequency and only
  // the phase varies.
  SetNormalised(1.0 - alpha, -2.0 * cosW, 1.0 + alpha, 1.0 + alpha, -2.0 * cosW, 1.0 - alpha);
}

void Biquad::DesignLowPass(double f, double q) { DesignWithTrig(StandardTrig(f), q, &Biquad::DesignLowPassFromTrig); }
void Biquad::DesignHighPass(double f, double q) { DesignWithTrig(StandardTrig(f), q, &Biquad::DesignHighPassFromTrig); }
void Biquad::DesignBandPassSkirt(double f, double q) {
  DesignWithTrig(StandardTrig(f), q, &Biquad::DesignBandPassSkirtFromTrig);
}
void Biquad::DesignBandPassPeak(double f, double q) {
  DesignWithTrig(StandardTrig(f), q, &Biquad::DesignBandPassPeakFromTrig);
}
void Biquad::DesignNotch(double f, double q) { DesignWithTrig(StandardTrig(f), q, &Biquad::DesignNotchFromTrig); }
void Biquad::DesignAllPass(double f, double q) { DesignWithTrig(StandardTrig(f), q, &Biquad::DesignAllPassFromTrig); }
// The Fast forms differ from the standard ones only by the parabolic error in sin w and cos w.
void Biquad::DesignLowPassFast(double f, double q) { DesignWithTrig(FastTrig(f), q, &Biquad::DesignLowPassFromTrig); }
void Biquad::DesignHighPassFast(double f, double q) { DesignWithTrig(FastTrig(f), q, &Biquad::DesignHighPassFromTrig); }
void Biquad::DesignBandPassSkirtFast(double f, double q) {
  DesignWithTrig(FastTrig(f), q, &Biquad::DesignBandPassSkirtFromTrig);
}
void Biquad::DesignBandPassPeakFast(double f, double q) {
  DesignWithTrig(FastTrig(f), q, &Biquad::DesignBandPassPeakFromTrig);
}
void Biquad::DesignNotchFast(double f, double q) { DesignWithTrig(FastTrig(f), q, &Biquad::DesignNotchFromTrig); }
void Biquad::DesignAllPassFast(double f, double q) { DesignWithTrig(FastTrig(f), q, &Biquad::DesignAllPassFromTrig); }

}  // namespace Dsp
