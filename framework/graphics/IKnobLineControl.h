#pragma once

#include "framework/graphics/IColor.h"
#include "framework/graphics/IKnobControl.h"

// A knob drawn as one straight line from the centre outwards, at an angle that follows the value.
class IKnobLineControl : public IKnobControl {
 public:
  // Angles in radians, 0 pointing up, growing clockwise; radii in pixels from the area's centre. An
  // outer radius of 0 reaches half the area's width.
  IKnobLineControl(IPlugBase* plug, IRECT area, int paramIdx, const IColor* colour, double innerRadius,
                   double outerRadius, double minAngle, double maxAngle, int axis = kAxisVertical,
                   double gearing = 4.0);

  bool Paint(IGraphics* graphics) override;

  IColor mLineColour;
  float mMinAngle;
  float mMaxAngle;
  float mInnerRadius;
  float mOuterRadius;
};
