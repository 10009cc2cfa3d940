/*
 * Builds an image strip over a bitmap held elsewhere, taking its size from the bitmap, or 0 x 0
 * when the bitmap is null.
 */
#include "framework/graphics/IImageStrip.h"

#include "platform/raster/RasterBitmap.h"

IImageStrip IImageStrip::Of(RasterBitmap* bitmap, int frames, bool framesSideBySide) {
  IImageStrip strip;
  strip.mPixels = bitmap;
  strip.mWidth = bitmap ? bitmap->Width() : 0;
  strip.mHeight = bitmap ? bitmap->Height() : 0;
  strip.mFrames = frames;
  strip.mFramesSideBySide = framesSideBySide;
  return strip;
}
