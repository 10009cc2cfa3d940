/*
 * The scaled and rotated blits share one loop. BlendMapped visits each destination pixel of
 * destRect inside the clip. A lambda supplied by each call maps that pixel's centre to a source
 * point, and Sampler reads the source there, nearest or bilinear, within a region. A pixel whose
 * source point falls outside the region stays as it is; every other pixel is blended with the
 * call's alpha and mode.
 */
#include "platform/raster/RasterTransformBlit.h"

#include <cmath>

#include "platform/raster/RasterBlend.h"

namespace {

// Reads a source bitmap at real-valued positions where pixel (i, j) has its centre at (i, j).
class Sampler {
 public:
  Sampler(const RasterBitmap& src, const RasterRect& region, bool bilinear)
      : mSrc(src), mRegion(region), mBilinear(bilinear) {}

  /// False when (u, v) lies outside the region's pixels.
  bool Sample(double u, double v, RasterPixel* out) const {
    // Pixel i is centred on i, so a region with x 0 and w 4 accepts u from -0.5 up to, but not
    // including, 3.5. Written negated, the test also rejects NaN.
    if (!(u >= mRegion.x - 0.5 && u < mRegion.x + mRegion.w - 0.5 && v >= mRegion.y - 0.5 &&
          v < mRegion.y + mRegion.h - 0.5))
      return false;
    if (!mBilinear) {
      *out = At(int(std::floor(u + 0.5)), int(std::floor(v + 0.5)));
      return true;
    }
    // The weights are in 256ths. For u 2.25, x is 2 and wx is 64, giving three quarters of pixel 2
    // and a quarter of pixel 3. When the fraction is within 1/512 of 1, the weight rounds to 256,
    // all of the right pixel.
    const double fu = std::floor(u);
    const double fv = std::floor(v);
    const int x = int(fu);
    const int y = int(fv);
    const int wx = int((u - fu) * 256.0 + 0.5);
    const int wy = int((v - fv) * 256.0 + 0.5);
    const RasterPixel top = Mix(At(x, y), At(x + 1, y), wx);
    const RasterPixel bottom = Mix(At(x, y + 1), At(x + 1, y + 1), wx);
    *out = Mix(top, bottom, wy);
    return true;
  }

 private:
  // Clamping repeats the edge pixel for the bilinear neighbours x+1 and y+1 at the region's last
  // row and column.
  RasterPixel At(int x, int y) const {
    x = x < mRegion.x ? mRegion.x : x >= mRegion.x + mRegion.w ? mRegion.x + mRegion.w - 1 : x;
    y = y < mRegion.y ? mRegion.y : y >= mRegion.y + mRegion.h ? mRegion.y + mRegion.h - 1 : y;
    return mSrc.Row(y)[x];
  }
  // Blends each of the four 8-bit fields: w 0 gives a, w 256 gives b, and adding 128 rounds to
  // nearest.
  static RasterPixel Mix(RasterPixel a, RasterPixel b, int w) {
    RasterPixel out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const int c = (RasterChannel(a, shift) * (256 - w) + RasterChannel(b, shift) * w + 128) >> 8;
      out |= RasterPixel(c) << shift;
    }
    return out;
  }

  const RasterBitmap& mSrc;
  RasterRect mRegion;
  bool mBilinear;
};

// Visits every destination pixel of destRect inside dest's clip; mapToSource gives its source point.
template <typename MapToSource>
void BlendMapped(RasterBitmap* dest, const RasterRect& destRect, const Sampler& sampler, float alpha, int mode,
                 MapToSource mapToSource) {
  const RasterBlender blender(alpha, mode);
  const RasterRect area = RasterRect::Intersect(destRect, dest->Clip());
  if (area.IsEmpty() || blender.DrawsNothing()) return;
  for (int y = area.y; y < area.y + area.h; ++y) {
    RasterPixel* row = dest->Row(y);
    for (int x = area.x; x < area.x + area.w; ++x) {
      double u = 0.0;
      double v = 0.0;
      // Each destination pixel is mapped from its centre.
      mapToSource(x + 0.5, y + 0.5, &u, &v);
      RasterPixel pixel;
      if (sampler.Sample(u, v, &pixel)) row[x] = blender.Combine(row[x], pixel);
    }
  }
}

}  // namespace

void RasterScaledBlit(RasterBitmap* dest, const RasterBitmap* src, const RasterRect& destRect,
                      const RasterRect& srcRect, float alpha, int mode) {
  if (!dest || !src || destRect.IsEmpty()) return;
  // The mapping still uses the whole srcRect. Destination pixels whose source point lies in
  // srcRect but outside src are left unchanged.
  const RasterRect region = RasterRect::Intersect(srcRect, src->Bounds());
  if (region.IsEmpty()) return;
  const Sampler sampler(*src, region, (mode & kRasterBlendFilter) != 0);
  // Source pixels per destination pixel. With srcRect.w 50 over destRect.w 100 the scale is 0.5,
  // and the first destination centre maps to srcRect.x + 0.25 - 0.5. The -0.5 moves the point into
  // the sampler's centred coordinates.
  const double scaleX = double(srcRect.w) / destRect.w;
  const double scaleY = double(srcRect.h) / destRect.h;
  BlendMapped(dest, destRect, sampler, alpha, mode, [&](double px, double py, double* u, double* v) {
    *u = srcRect.x + (px - destRect.x) * scaleX - 0.5;
    *v = srcRect.y + (py - destRect.y) * scaleY - 0.5;
  });
}

void RasterRotatedBlit(RasterBitmap* dest, const RasterBitmap* src, const RasterRect& destRect,
                       const RasterRect& srcRect, double angle, bool clipToSource, float alpha, int mode,
                       double centreOffsetX, double centreOffsetY) {
  if (!dest || !src || destRect.IsEmpty() || srcRect.IsEmpty()) return;
  // A non-finite angle or offset would make every mapped point NaN, so nothing would be drawn
  // anyway.
  if (!std::isfinite(angle) || !std::isfinite(centreOffsetX) || !std::isfinite(centreOffsetY)) return;
  const RasterRect region = clipToSource ? RasterRect::Intersect(srcRect, src->Bounds()) : src->Bounds();
  if (region.IsEmpty()) return;
  const Sampler sampler(*src, region, (mode & kRasterBlendFilter) != 0);
  const double scaleX = double(srcRect.w) / destRect.w;
  const double scaleY = double(srcRect.h) / destRect.h;
  // The pivot is the centre of destRect moved by the offset.
  const double centreX = destRect.x + destRect.w * 0.5 + centreOffsetX;
  const double centreY = destRect.y + destRect.h * 0.5 + centreOffsetY;
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  BlendMapped(dest, destRect, sampler, alpha, mode, [&](double px, double py, double* u, double* v) {
    // Turn the destination point back by the angle to find where it came from.
    const double dx = px - centreX;
    const double dy = py - centreY;
    // Rotates the destination offset back by the angle. For a quarter turn (c 0, s 1), a point one
    // pixel right of the pivot reads the source one unit above it, which makes the image turn
    // clockwise with y pointing down. The offset is added back afterwards, so the pivot itself
    // samples srcRect's centre plus the scaled offset.
    const double rx = c * dx + s * dy;
    const double ry = -s * dx + c * dy;
    *u = srcRect.x + srcRect.w * 0.5 + (centreOffsetX + rx) * scaleX - 0.5;
    *v = srcRect.y + srcRect.h * 0.5 + (centreOffsetY + ry) * scaleY - 0.5;
  });
}
