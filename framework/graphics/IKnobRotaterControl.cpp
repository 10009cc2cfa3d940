/*
 * Knobs drawn by turning a picture through an angle interpolated linearly between two end angles
 * by the normalised value. The area is the picture's size placed at (x, y). The masked variant
 * instead composes a base layer, a mask rotated by the angle and a fixed top layer, anchored at
 * the area's top-left corner. Both helpers below accept a null image pointer.
 */
#include "framework/graphics/IKnobRotaterControl.h"

#include "framework/graphics/IGraphics.h"

namespace {

IRECT PictureArea(int x, int y, const IImageStrip* image) {
  // Without an image the area is zero-sized at (x, y); at (0, 0) it is the empty rectangle, which
  // hit tests treat as "none".
  if (!image) return IRECT(x, y, x, y);
  return IRECT(x, y, x + image->mWidth, y + image->mHeight);
}

// A null pointer yields a default-constructed strip, so the image members can still be initialised
// in the initialiser list.
IImageStrip CopyOf(const IImageStrip* image) { return image ? *image : IImageStrip(); }

}  // namespace

IKnobRotaterControl::IKnobRotaterControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image,
                                         double minAngle, double maxAngle, int yOffset, int axis, double gearing)
    : IKnobControl(plug, PictureArea(x, y, image), paramIdx, axis, gearing, IChannelBlend(kBlendAlpha, 1.0f)),
      mImage(CopyOf(image)),
      mMinAngle(minAngle),
      mMaxAngle(maxAngle),
      mYOffset(yOffset) {}

bool IKnobRotaterControl::Paint(IGraphics* graphics) {
  // Integer division rounds the centre down; for example, left 10 and right 41 give cx 25.
  const int cx = (mArea.mLeft + mArea.mRight) / 2;
  const int cy = (mArea.mTop + mArea.mBottom) / 2;
  // For example, min -2.4, max 2.4 and value 0.25 give an angle of -1.2.
  const double angle = mMinAngle + (mMaxAngle - mMinAngle) * mNormValue;
  return graphics->BlitRotated(&mImage, cx, cy, angle, mYOffset, &mComposite);
}

IKnobRotatingMaskControl::IKnobRotatingMaskControl(IPlugBase* plug, int x, int y, int paramIdx,
                                                   const IImageStrip* baseLayer, const IImageStrip* maskLayer,
                                                   const IImageStrip* topLayer, double minAngleDegrees,
                                                   double maxAngleDegrees, int axis, double gearing)
    : IKnobControl(plug, PictureArea(x, y, baseLayer), paramIdx, axis, gearing, IChannelBlend(kBlendAlpha, 1.0f)),
      mBaseLayer(CopyOf(baseLayer)),
      mMaskLayer(CopyOf(maskLayer)),
      mTopLayer(CopyOf(topLayer)),
      mMinAngle(minAngleDegrees),
      mMaxAngle(maxAngleDegrees) {}

bool IKnobRotatingMaskControl::Paint(IGraphics* graphics) {
  const double angle = mMinAngle + (mMaxAngle - mMinAngle) * mNormValue;
  // Unlike the single-picture knob, this passes the area's top-left corner rather than its centre,
  // and no y offset.
  return graphics->BlitRotatedMasked(&mBaseLayer, &mMaskLayer, &mTopLayer, mArea.mLeft, mArea.mTop, angle, &mComposite);
}
