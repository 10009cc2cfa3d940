#pragma once

#include "dsp/filters/Layout.h"
#include "dsp/filters/PoleDesignParameters.h"

namespace Dsp {

// An analog low-pass prototype with its cutoff at 1 radian per second: as many poles as the order, every
// zero at infinity, the gain fixed at DC.
class Prototype : public virtual Layout {
 protected:
  // Sets both lists to `order` points with every zero at infinity and the normal frequency to DC.
  void BeginAnalog(int order);
};

class Butter : public Prototype {
 public:
  void DesignAnalog(const DesignSpec& params);
};

// Reads the ripple in dB as well as the order.
class ChebyI : public Prototype {
 public:
  void DesignAnalog(const DesignSpec& params);
};

// Poles scaled so that the -3 dB point lies close to 1 radian per second.
class Bessel : public Prototype {
 public:
  void DesignAnalog(const DesignSpec& params);
};

}  // namespace Dsp
