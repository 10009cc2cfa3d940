/*
 * Bitmap control that adds one to mPaintCount on each Paint call, then lets IBitmapControl draw.
 */
#include "tests/support/headless/FilmstripControl.h"

FilmstripControl::FilmstripControl(IPlugBase* plug, int x, int y, const IImageStrip& image, int paramIdx)
    : IBitmapControl(plug, x, y, paramIdx, &image, kBlendAlpha) {}

bool FilmstripControl::Paint(IGraphics* graphics) {
  ++mPaintCount;
  return IBitmapControl::Paint(graphics);
}
