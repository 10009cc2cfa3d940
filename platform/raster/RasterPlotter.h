#pragma once
// Writes one colour into a bitmap pixel by pixel or span by span, inside the bitmap's clip; the
// shared back end of the kit's lines, curves and fills.

#include <algorithm>
#include <cstdint>

#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterBlend.h"

class RasterPlotter {
 public:
  RasterPlotter(RasterBitmap* dest, RasterPixel colour, float alpha, int mode)
      : mDest(dest), mColour(colour), mBlender(alpha, mode), mClip(dest ? dest->Clip() : RasterRect{}) {}

  /// False when nothing can be drawn (no bitmap, empty clip or zero alpha).
  bool CanDraw() const { return mDest && !mClip.IsEmpty() && !mBlender.DrawsNothing(); }
  const RasterRect& Clip() const { return mClip; }

  /// Blends the colour into (x, y) at coverage 0..256; outside the clip nothing happens.
  void Plot(std::int64_t x, std::int64_t y, int coverage = 256) {
    if (coverage <= 0 || x < mClip.x || y < mClip.y || x >= std::int64_t(mClip.x) + mClip.w ||
        y >= std::int64_t(mClip.y) + mClip.h)
      return;
    RasterPixel& pixel = mDest->Row(int(y))[x];
    pixel = mBlender.Combine(pixel, mColour, coverage > 256 ? 256 : coverage);
  }

  /// Blends the colour into pixels first..last (inclusive) of row y.
  void Span(std::int64_t y, std::int64_t first, std::int64_t last) {
    if (y < mClip.y || y >= std::int64_t(mClip.y) + mClip.h) return;
    first = std::max<std::int64_t>(first, mClip.x);
    last = std::min<std::int64_t>(last, std::int64_t(mClip.x) + mClip.w - 1);
    RasterPixel* row = mDest->Row(int(y));
    for (std::int64_t x = first; x <= last; ++x) row[x] = mBlender.Combine(row[x], mColour);
  }

  /// Coverage 0..256 from a fraction 0..1 (values outside are clamped).
  static int Coverage(double fraction) {
    return fraction <= 0.0 ? 0 : fraction >= 1.0 ? 256 : int(fraction * 256.0 + 0.5);
  }

 private:
  RasterBitmap* mDest;
  RasterPixel mColour;
  RasterBlender mBlender;
  RasterRect mClip;
};
