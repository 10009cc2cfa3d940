#pragma once

#include "dsp/filters/Cascade.h"
#include "dsp/filters/CascadeFilter.h"
#include "dsp/filters/Layout.h"
#include "dsp/filters/PassTransforms.h"
#include "dsp/filters/PoleDesignParameters.h"
#include "dsp/filters/Prototypes.h"

namespace Dsp {

// A filter designed from an analog prototype. Its Layout base is the digital layout of the last design.
class PoleFilter : public CascadeFilter, public virtual Layout {
 public:
  virtual ~PoleFilter() = default;
  // Prototype, transform, stages. Coefficients and stage count are replaced; the channel history is
  // kept, so a filter can be redesigned between blocks without a click. A design the prototype
  // refuses gives false and leaves the filter as it was.
  virtual bool DesignFromSpec(const DesignSpec& params) = 0;
};

// A complete pole filter of up to N poles for `Channels` channels. The stage count stays 0, and the
// filter passes its input unchanged, until the first design.
template <class PrototypeKind, class TransformKind, int N, int Channels>
class PoleFilterSpace : public PoleFilter, public LayoutSpace<N>, public CascadeSpace<N> {
 public:
  // The prototype designer with its own analog layout.
  class PrototypeSpace : public PrototypeKind, public LayoutSpace<N> {};

  PoleFilterSpace() { this->BindHistory(Channels, mHistory); }

  bool DesignFromSpec(const DesignSpec& params) override {
    if (!mAnalogPrototype.DesignAnalog(params)) return false;
    mTransform.MapToDigital(params, DigitalLayout(), mAnalogPrototype);
    this->SetFromLayout(DigitalLayout());
    return true;
  }

  Layout& DigitalLayout() { return *this; }

  // Public so that an owner can run the three design steps itself.
  PrototypeSpace mAnalogPrototype;
  TransformKind mTransform;

 private:
  double mHistory[Channels * CascadeSpace<N>::kMaxStages * 4] = {};
};

template <int N, int Channels>
class ButterLowPass : public PoleFilterSpace<Butter, LowPass, N, Channels> {};

// Odd orders pass with a gain of -1: each real zero at +1 enters as -1 + z^-1.
template <int N, int Channels>
class ButterHighPass : public PoleFilterSpace<Butter, HighPass, N, Channels> {};

template <int N, int Channels>
class ChebyILowPass : public PoleFilterSpace<ChebyI, LowPass, N, Channels> {};

template <int N, int Channels>
class BesselLowPass : public PoleFilterSpace<Bessel, LowPass, N, Channels> {};

}  // namespace Dsp
