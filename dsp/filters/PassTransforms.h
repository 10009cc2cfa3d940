#pragma once

#include "dsp/filters/Layout.h"
#include "dsp/filters/PoleDesignParameters.h"

namespace Dsp {

// Bilinear transforms, prewarped so that the prototype's 1 rad/s lands on mDesignCutoff / mDesignRate.
// The design frequency is held at 0.49 cycles per sample at most: from the Nyquist frequency on, the
// prewarp would turn infinite or negative and the filter unstable.
class LowPass {
 public:
  void MapToDigital(const DesignSpec& params, Layout& digital, const Layout& analog) const;
  void MapList(const DesignSpec& params, PointList& digital, const PointList& analog) const;
};

// Also turns the prototype's normal frequency (DC) into Nyquist.
class HighPass {
 public:
  void MapToDigital(const DesignSpec& params, Layout& digital, const Layout& analog) const;
  void MapList(const DesignSpec& params, PointList& digital, const PointList& analog) const;
};

// tan(w / 2) of the (clamped) design frequency w in radians per sample.
double PrewarpedTangent(const DesignSpec& params);

}  // namespace Dsp
