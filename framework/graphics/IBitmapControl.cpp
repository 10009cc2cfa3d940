#include "framework/graphics/IBitmapControl.h"

#include "framework/graphics/IGraphics.h"

namespace {

IRECT FrameArea(int x, int y, const IImageStrip* image) {
  if (!image || image->mFrames < 1) return IRECT(x, y, x, y);
  return IRECT(x, y, x + image->mWidth, y + image->mHeight / image->mFrames);
}

}  // namespace

IBitmapControl::IBitmapControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, int blendMode)
    : IControl(plug, FrameArea(x, y, image), paramIdx, IChannelBlend(blendMode, 1.0f)) {
  if (image) mImage = *image;
}

int IBitmapControl::FrameForValue() const {
  const int frames = mImage.mFrames;
  if (frames < 2) return 1;
  // Compared before truncating, so that no value (not even a non-finite one) leaves the strip.
  const double c = (frames - 1) * mNormValue + 0.5;
  if (!(c >= 0.0)) return 1;
  if (c >= frames) return frames;
  return static_cast<int>(c) + 1;
}

bool IBitmapControl::Paint(IGraphics* graphics) {
  graphics->BlitFrame(&mImage, &mArea, FrameForValue(), &mComposite);
  return true;
}
