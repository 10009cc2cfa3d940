#pragma once

#include <cstdint>

namespace Dsp {

// Parameters of a pole-filter design. Every design reads only the fields it needs; the processors fill
// the order, a rate of 1, the cutoff as a fraction of the sample rate and, for Chebyshev, the ripple.
struct DesignSpec {
  int32_t mDesignOrder = 0;
  double mDesignRate = 1.0;
  double mDesignCutoff = 0.0;
  double mDesignRippleDb = 0.0;
  double mDesignStopDb = 0.0;
  double mDesignCentre = 0.0;
  double mDesignWidth = 0.0;
  double mDesignGainDb = 0.0;
  double mDesignRolloff = 0.0;
};

}  // namespace Dsp
