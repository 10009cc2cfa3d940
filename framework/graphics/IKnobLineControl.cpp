/*
 * Draws a knob as a single stroked line. Paint maps the normalised value linearly onto the range
 * from mMinAngle to mMaxAngle, then strokes a segment from the inner radius to the outer radius
 * around the area's centre. The constructor stores the geometry as floats and supplies an outer
 * radius when it is zero.
 */
#include "framework/graphics/IKnobLineControl.h"

#include <cmath>

#include "framework/graphics/IGraphics.h"

IKnobLineControl::IKnobLineControl(IPlugBase* plug, IRECT area, int paramIdx, const IColor* colour, double innerRadius,
                                   double outerRadius, double minAngle, double maxAngle, int axis, double gearing)
    : IKnobControl(plug, area, paramIdx, axis, gearing, IChannelBlend(kBlendCopy, 1.0f)),
      mMinAngle(static_cast<float>(minAngle)),
      mMaxAngle(static_cast<float>(maxAngle)),
      mInnerRadius(static_cast<float>(innerRadius)),
      mOuterRadius(static_cast<float>(outerRadius)) {
  // A null colour leaves mLineColour as IColor's default.
  if (colour) mLineColour = *colour;
  // Only an exact 0 takes the default; for example, a 40-pixel-wide area gives an outer radius of
  // 20.
  if (mOuterRadius == 0.0f) mOuterRadius = 0.5f * static_cast<float>(area.Width());
}

bool IKnobLineControl::Paint(IGraphics* graphics) {
  // For example, min -2.5, max 2.5 and value 0.5 give angle 0, so the line points straight up.
  const double angle = mMinAngle + (mMaxAngle - mMinAngle) * mNormValue;
  const float s = std::sin(static_cast<float>(angle));
  // At angle 0, s is 0 and c is 1, so subtracting c from y points the line upward (y grows
  // downward), and positive angles move its tip to the right, which is clockwise.
  const float c = std::cos(static_cast<float>(angle));
  const float cx = static_cast<float>(mArea.mLeft + mArea.mRight) * 0.5f;
  const float cy = static_cast<float>(mArea.mTop + mArea.mBottom) * 0.5f;
  return graphics->StrokeLine(&mLineColour, cx + s * mInnerRadius, cy - c * mInnerRadius, cx + s * mOuterRadius,
                              cy - c * mOuterRadius, &mComposite, true);
}
