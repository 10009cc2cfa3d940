#pragma once

#include "dsp/filters/Layout.h"
#include "dsp/filters/PoleDesignParameters.h"

namespace Dsp {

// The band edges shared by the band transforms, in radians per sample. The width is a fraction of the
// sample rate and is not divided by the rate; the edges are kept a hair inside (0, pi).
class BandTransform {
 public:
  double mUpperEdge = 0.0;
  double mLowerEdge = 0.0;

 protected:
  void SetEdges(const DesignSpec& params);
  // pi when the band centre lies below a quarter of the rate, else DC: the side that passes.
  static double FarSideFromBand(const DesignSpec& params);
};

// Every analog point becomes two digital points of a band-pass around the band.
class BandPass : public BandTransform {
 public:
  void MapToDigital(const DesignSpec& params, Layout& digital, const Layout& analog);
  void MapList(const DesignSpec& params, PointList& digital, const PointList& analog);
  static Complex MapPoint(double upperEdge, double lowerEdge, int index, const Complex& z);
};

class BandStop : public BandTransform {
 public:
  void MapToDigital(const DesignSpec& params, Layout& digital, const Layout& analog);
  void MapList(const DesignSpec& params, PointList& digital, const PointList& analog);
  static Complex MapPoint(double upperEdge, double lowerEdge, int index, const Complex& z);
  // The 2m band-stop images of m analog zeros at infinity.
  static void MapInfiniteZeros(double upperEdge, double lowerEdge, int count, Layout& digital);
};

}  // namespace Dsp
