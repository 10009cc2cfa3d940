#include "platform/raster/RasterBitmap.h"

#include <new>

RasterBitmap::RasterBitmap(int width, int height, int rowAlignment)
    : mRowAlignment(rowAlignment < 1 ? 1 : rowAlignment) {
  Resize(width, height);
}

bool RasterBitmap::Resize(int width, int height) {
  if (width < 0 || height < 0 || width > kRasterMaxPixels || height > kRasterMaxPixels) return false;
  const long long span = (static_cast<long long>(width) + mRowAlignment - 1) / mRowAlignment * mRowAlignment;
  if (span * height > kRasterMaxPixels) return false;
  std::vector<RasterPixel> pixels;
  try {
    pixels.assign(static_cast<size_t>(span * height), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  mPixels.swap(pixels);
  mWidth = width;
  mHeight = height;
  mRowSpan = static_cast<int>(span);
  ResetClip();
  return true;
}
