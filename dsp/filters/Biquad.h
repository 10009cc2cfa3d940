#pragma once

#include "dsp/filters/Cascade.h"
#include "dsp/filters/FastMath.h"

namespace Dsp {

// A one-stage cascade with the closed-form audio-EQ designs. f is in cycles per sample, Q is the
// quality factor; the FromTrig forms take the sine and cosine of w = 2 pi f from the caller and the
// Fast forms use the parabolic sine and cosine. A design writes only the stage's five target
// coefficients: never the ramped copy or any filter history.
class Biquad : public CascadeSpace<1> {
 public:
  Biquad();

  void DesignLowPass(double f, double q);
  void DesignHighPass(double f, double q);
  void DesignBandPassSkirt(double f, double q);
  void DesignBandPassPeak(double f, double q);
  void DesignNotch(double f, double q);
  void DesignAllPass(double f, double q);

  void DesignLowPassFast(double f, double q);
  void DesignHighPassFast(double f, double q);
  void DesignBandPassSkirtFast(double f, double q);
  void DesignBandPassPeakFast(double f, double q);
  void DesignNotchFast(double f, double q);
  void DesignAllPassFast(double f, double q);

  void DesignLowPassFromTrig(double sinW, double cosW, double q);
  // Its pass-band gain is -1: the numerator is the negated textbook one.
  void DesignHighPassFromTrig(double sinW, double cosW, double q);
  void DesignBandPassSkirtFromTrig(double sinW, double cosW, double q);
  void DesignBandPassPeakFromTrig(double sinW, double cosW, double q);
  void DesignNotchFromTrig(double sinW, double cosW, double q);
  void DesignAllPassFromTrig(double sinW, double cosW, double q);

 protected:
  // w = 2 pi f, and its sine and cosine by the standard functions or the parabolic approximation.
  static double AngleOf(double f);
  static SinCos StandardTrig(double f);
  static SinCos FastTrig(double f);

  using TrigDesign = void (Biquad::*)(double sinW, double cosW, double q);
  void DesignWithTrig(const SinCos& trig, double q, TrigDesign design);

  // Divides by a0 through its reciprocal, formed once, and stores the feedback terms negated.
  void SetNormalised(double b0, double b1, double b2, double a0, double a1, double a2);
};

// Shelf and peak amplitude: 10^(gain / 40).
double ShelfAmplitude(double gainDb);

}  // namespace Dsp
