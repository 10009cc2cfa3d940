#pragma once
// Small helpers for the raster kit's pixel-probe tests.

#include <functional>

#include "platform/raster/RasterBitmap.h"

constexpr RasterPixel kSentinel = RasterPack(0x5A, 0x11, 0x22, 0x33);

/// Sets every pixel of the bitmap to the value.
inline void Fill(RasterBitmap& bitmap, RasterPixel value) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) bitmap.Row(y)[x] = value;
}

/// Calls visit(x, y, pixel) for every pixel that no longer holds the value.
inline void ForEachChanged(const RasterBitmap& bitmap, RasterPixel value,
                           const std::function<void(int, int, RasterPixel)>& visit) {
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x)
      if (bitmap.Row(y)[x] != value) visit(x, y, bitmap.Row(y)[x]);
}

inline int CountChanged(const RasterBitmap& bitmap, RasterPixel value) {
  int count = 0;
  ForEachChanged(bitmap, value, [&](int, int, RasterPixel) { ++count; });
  return count;
}
