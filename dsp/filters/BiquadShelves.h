#pragma once

#include "dsp/filters/Biquad.h"

namespace Dsp {

// Shelf designs: f in cycles per sample, gain in dB, S the shelf slope. The FromTrig forms take
// cos w, the amplitude A = 10^(gain/40) and sq = 2 sqrt(A) alpha; the Fast forms also replace both
// square roots by FastSqrt.
class BiquadLs : public Biquad {
 public:
  void DesignLowShelf(double f, double gainDb, double slope);
  void DesignLowShelfFast(double f, double gainDb, double slope);
  void DesignLowShelfFromTrig(double cosW, double amplitude, double sq);
};

class BiquadHs : public Biquad {
 public:
  void DesignHighShelf(double f, double gainDb, double slope);
  void DesignHighShelfFast(double f, double gainDb, double slope);
  void DesignHighShelfFromTrig(double cosW, double amplitude, double sq);
};

// 2 sqrt(A) alpha of a shelf with amplitude A, slope S and sin w.
double ShelfSq(double amplitude, double slope, double sinW, bool fastRoots);

}  // namespace Dsp
