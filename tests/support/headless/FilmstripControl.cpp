#include "tests/support/headless/FilmstripControl.h"

#include <algorithm>

#include "framework/graphics/IGraphics.h"

namespace {

IRECT FrameArea(int x, int y, const IImageStrip& image) {
  const int frames = std::max(1, image.mFrames);
  const int w = image.mFramesSideBySide ? image.mWidth / frames : image.mWidth;
  const int h = image.mFramesSideBySide ? image.mHeight : image.mHeight / frames;
  return IRECT(x, y, x + w, y + h);
}

}  // namespace

FilmstripControl::FilmstripControl(IPlugBase* plug, int x, int y, const IImageStrip& image, int paramIdx)
    : IControl(plug, FrameArea(x, y, image), paramIdx), mImage(image) {}

int FilmstripControl::FrameForValue() const {
  const double v = std::clamp(mNormValue, 0.0, 1.0);
  return 1 + static_cast<int>(v * (mImage.mFrames - 1) + 0.5);
}

bool FilmstripControl::Paint(IGraphics* graphics) {
  ++mPaintCount;
  return graphics->BlitFrame(&mImage, &mArea, FrameForValue(), &mComposite);
}
