#pragma once

#include "dsp/filters/Layout.h"
#include "dsp/filters/PoleDesignParameters.h"

namespace Dsp {

// An analog prototype with its cutoff at 1 radian per second. Every DesignAnalog answers whether it
// made the design: a refused design (an order the layout cannot hold, or settings that would give
// infinite or NaN points) leaves the layout as it was.
class Prototype : public virtual Layout {
 protected:
  // Sets both lists to `order` points with every zero at infinity and the normal frequency to DC.
  void BeginAnalog(int order);
  bool OrderFits(int order) const;
};

// A low-pass with as many poles as the order, every zero at infinity and the gain fixed at DC.
class Butter : public Prototype {
 public:
  bool DesignAnalog(const DesignSpec& params);
};

// Reads the ripple in dB as well as the order; a ripple that is not above 0 dB is refused.
class ChebyI : public Prototype {
 public:
  bool DesignAnalog(const DesignSpec& params);
};

// Poles scaled so that the -3 dB point lies close to 1 radian per second.
class Bessel : public Prototype {
 public:
  bool DesignAnalog(const DesignSpec& params);
};

// Inverse Chebyshev: a flat pass band and zeros on the imaginary axis that hold the stop band
// mDesignStopDb below it; a stop-band depth that is not above 0 dB is refused. For odd orders one
// zero lies far out on the imaginary axis (about 1.6e16) and stands for the zero at infinity.
class ChebyII : public Prototype {
 public:
  bool DesignAnalog(const DesignSpec& params);
};

}  // namespace Dsp
