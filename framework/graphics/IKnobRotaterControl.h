#pragma once

#include "framework/graphics/IImageStrip.h"
#include "framework/graphics/IKnobControl.h"

// A knob drawn as a picture turned about the centre of its area by an angle that follows the value.
class IKnobRotaterControl : public IKnobControl {
 public:
  // The area is the picture's size placed at (x, y); angles in radians for values 0 and 1.
  IKnobRotaterControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, double minAngle,
                      double maxAngle, int yOffset = 0, int axis = kAxisVertical, double gearing = 4.0);

  bool Paint(IGraphics* graphics) override;

  IImageStrip mImage;
  double mMinAngle;
  double mMaxAngle;
  int mYOffset;
};

// A knob composed of three layers: a base, a mask turned by the value's angle, and a fixed top.
class IKnobRotatingMaskControl : public IKnobControl {
 public:
  // The area is the base layer's size placed at (x, y); angles in degrees for values 0 and 1.
  IKnobRotatingMaskControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* baseLayer,
                           const IImageStrip* maskLayer, const IImageStrip* topLayer, double minAngleDegrees,
                           double maxAngleDegrees, int axis = kAxisVertical, double gearing = 4.0);

  bool Paint(IGraphics* graphics) override;

  IImageStrip mBaseLayer;
  IImageStrip mMaskLayer;
  IImageStrip mTopLayer;
  double mMinAngle;
  double mMaxAngle;
};
