#pragma once

#include "dsp/filters/Prototypes.h"

namespace Dsp {

// Analog low shelves: mDesignGainDb at DC, unity at infinity (the gain is fixed there), as many poles
// and finite zeros as the order. Settings that would give infinite or NaN points are refused.

// Poles and zeros on two circles whose radii multiply to 1.
class ButterLowShelf : public Prototype {
 public:
  bool DesignAnalog(const DesignSpec& params);
};

// Ripples by mDesignRippleDb on the shelf side; the ripple is limited to the shelf's own depth. A shelf
// of 0 dB, or no ripple, is refused.
class ChebyILowShelf : public Prototype {
 public:
  bool DesignAnalog(const DesignSpec& params);
};

// Ripples by mDesignRippleDb (the stop-band depth) on the flat side; the depth is limited to the
// shelf's own depth. A depth that reaches the whole shelf (or a shelf and depth of 0) is refused: it
// would put every pole on the imaginary axis.
class ChebyIILowShelf : public Prototype {
 public:
  bool DesignAnalog(const DesignSpec& params);
};

}  // namespace Dsp
