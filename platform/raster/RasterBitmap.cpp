/*
 * Sizes a bitmap by rounding the width up to the row alignment, checking the pixel limit, then
 * asking the derived class for zeroed memory; the members change only after that succeeds, so a
 * failed Resize leaves the bitmap as it was.
 */
#include "platform/raster/RasterBitmap.h"

#include <new>

RasterBitmap::RasterBitmap(int rowAlignment) : mRowAlignment(rowAlignment < 1 ? 1 : rowAlignment) {}

bool RasterBitmap::Resize(int width, int height) {
  if (width < 0 || height < 0 || width > kRasterMaxPixels || height > kRasterMaxPixels) return false;
  // Computed in long long so that span times height below cannot overflow; for example, width 10
  // with alignment 4 gives span 12.
  const long long span = (static_cast<long long>(width) + mRowAlignment - 1) / mRowAlignment * mRowAlignment;
  if (span * height > kRasterMaxPixels) return false;
  RasterPixel* pixels = nullptr;
  if (!ReplacePixels(static_cast<int>(span), height, &pixels)) return false;
  mPixels = pixels;
  mWidth = width;
  mHeight = height;
  mRowSpan = static_cast<int>(span);
  ResetClip();
  return true;
}

RasterMemBitmap::RasterMemBitmap(int width, int height, int rowAlignment) : RasterBitmap(rowAlignment) {
  Resize(width, height);
}

bool RasterMemBitmap::ReplacePixels(int rowSpan, int height, RasterPixel** pixels) {
  return RasterReplacePixelStore(&mStore, rowSpan, height, pixels);
}

bool RasterReplacePixelStore(std::vector<RasterPixel>* store, int rowSpan, int height, RasterPixel** pixels) {
  std::vector<RasterPixel> fresh;
  try {
    // bad_alloc is caught here so a failed allocation answers false and the old store stays in
    // place.
    fresh.assign(static_cast<size_t>(rowSpan) * static_cast<size_t>(height), 0);
  } catch (const std::bad_alloc&) {
    return false;
  }
  store->swap(fresh);
  *pixels = store->empty() ? nullptr : store->data();
  return true;
}
