/*
 * Draws one filmstrip frame over an area sized by FilmstripFrameArea, choosing the frame from the
 * normalized value through FilmstripFrame.
 */
#include "framework/graphics/IBitmapControl.h"

#include "framework/graphics/IFrameRules.h"
#include "framework/graphics/IGraphics.h"

IBitmapControl::IBitmapControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, int blendMode)
    : IControl(plug, FilmstripFrameArea(x, y, image), paramIdx, IChannelBlend(blendMode, 1.0f)) {
  // Without an image the control keeps a default strip.
  if (image) mImage = *image;
}

int IBitmapControl::FrameForValue() const { return FilmstripFrame(mImage.mFrames, mNormValue); }

bool IBitmapControl::Paint(IGraphics* graphics) {
  graphics->BlitFrame(&mImage, &mArea, FrameForValue(), &mComposite);
  return true;
}
