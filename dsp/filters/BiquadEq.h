#pragma once

#include "dsp/filters/Biquad.h"

namespace Dsp {

// Peak designs: f in cycles per sample, gain in dB, Q or a band width in octaves. The numerator is
// stored reversed (b0 = 1 - A alpha, b2 = 1 + A alpha): the magnitude is the textbook peak's, only
// the phase differs, and the owners' sound depends on it, so every form keeps it.
class BiquadEq : public Biquad {
 public:
  void DesignPeak(double f, double gainDb, double q);
  void DesignPeakFast(double f, double gainDb, double q);
  void DesignPeakBandwidth(double f, double gainDb, double bandwidthOctaves);
  void DesignPeakBandwidthFast(double f, double gainDb, double bandwidthOctaves);
  // sinW is accepted for symmetry with the other FromTrig forms and not read.
  void DesignPeakFromTrig(double sinW, double cosW, double alpha, double amplitude);

 private:
  void DesignPeakBandwidthWithTrig(double f, double gainDb, double bandwidthOctaves, const SinCos& trig);
};

}  // namespace Dsp
