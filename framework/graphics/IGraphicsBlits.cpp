// Image drawing onto the editor surface.

#include <cmath>

#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IRasterAdapter.h"
#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterBlit.h"
#include "platform/raster/RasterSysBitmap.h"
#include "platform/raster/RasterTransformBlit.h"

namespace {
// M_PI is not standard C++ and strict C++17 with the mingw headers lacks it; this is the same double.
constexpr double kPi = 3.141592653589793;
}  // namespace

bool IGraphics::BlitBitmap(const IImageStrip* image, const IRECT* dest, int srcX, int srcY,
                           const IChannelBlend* blend) {
  // False means there was nothing to draw with. An area entirely outside the paint area returns
  // true and draws nothing.
  if (!mSurface || !image || !image->mPixels || !dest) return false;
  const IRECT clip = dest->Clip(mPaintArea);
  if (clip.Empty()) return true;
  const IKitBlend kit = KitBlendFor(blend);
  // The source offset moves by however much clipping cut from dest: with dest left 10, paint area
  // from 30 and srcX 0, copying starts at source column 20 onto surface x 30.
  RasterBlit(mSurface.get(), image->mPixels, clip.mLeft, clip.mTop, srcX + clip.mLeft - dest->mLeft,
             srcY + clip.mTop - dest->mTop, clip.Width(), clip.Height(), kit.mAlpha, kit.mMode);
  return true;
}

bool IGraphics::BlitFrame(const IImageStrip* image, const IRECT* dest, int frame, const IChannelBlend* blend) {
  if (!image) return false;
  int srcX = 0;
  int srcY = 0;
  // Frame 1, or a strip of fewer than two frames, reads from the origin. Frame k starts
  // (k-1)/frames along the strip; with 4 side-by-side frames 200 px wide, frame 3 starts at 100.
  if (frame >= 2 && image->mFrames >= 2) {
    const double frameStart = static_cast<double>(frame - 1);
    if (image->mFramesSideBySide)
      srcX = static_cast<int>(frameStart * image->mWidth / image->mFrames + 0.5);
    else
      srcY = static_cast<int>(frameStart * image->mHeight / image->mFrames + 0.5);
  }
  return BlitBitmap(image, dest, srcX, srcY, blend);
}

bool IGraphics::BlitRotated(const IImageStrip* image, int centreX, int centreY, double angle, int yOffset,
                            const IChannelBlend* blend) {
  if (!mSurface || !image || !image->mPixels) return false;
  const int w = image->mWidth;
  const int h = image->mHeight;
  const IKitBlend kit = KitBlendFor(blend);
  // The box is w by h, centred on the given point; integer halving puts an odd extra pixel right
  // and below, so w 5 gives left centreX - 2.
  RasterRotatedBlit(mSurface.get(), image->mPixels, RasterRect{centreX - w / 2, centreY - h / 2, w, h},
                    image->mPixels->Bounds(), angle, false, kit.mAlpha, kit.mMode | kRasterBlendFilter, 0.0,
                    static_cast<double>(yOffset));
  return true;
}

bool IGraphics::BlitRotatedMasked(const IImageStrip* base, const IImageStrip* mask, const IImageStrip* top, int x,
                                  int y, double angleDegrees, const IChannelBlend* blend) {
  if (!mSurface || !base || !mask || !top || !base->mPixels || !mask->mPixels || !top->mPixels) return false;
  // DeleteSurfaces may have dropped the scratch bitmap, so it is recreated here when missing.
  if (!mScratch) mScratch = std::make_unique<RasterMemBitmap>(0, 0, 4);
  const double angle = angleDegrees * kPi / 180.0;
  // The scratch becomes a fresh copy of the base. The mask is added and the top is copied over it,
  // both rotated by the same angle, before the result is blitted.
  if (!RasterCopy(mScratch.get(), base->mPixels)) return false;
  const RasterRect baseRect{0, 0, base->mWidth, base->mHeight};
  // An odd width has no centre pixel column; half a pixel left keeps mask and base aligned.
  const double centreOffsetX = (base->mWidth % 2 != 0) ? -0.5 : 0.0;
  RasterRotatedBlit(mScratch.get(), mask->mPixels, baseRect, baseRect, angle, true, 1.0f,
                    kRasterBlendUseSourceAlpha | kRasterBlendFilter | kRasterBlendAdd, centreOffsetX, 0.0);
  RasterRotatedBlit(mScratch.get(), top->mPixels, baseRect, baseRect, angle, true, 1.0f,
                    kRasterBlendUseSourceAlpha | kRasterBlendFilter | kRasterBlendCopy, centreOffsetX, 0.0);
  const IRECT dest(x, y, x + base->mWidth, y + base->mHeight);
  const IRECT clip = dest.Clip(mPaintArea);
  if (clip.Empty()) return true;
  const IKitBlend kit = KitBlendFor(blend);
  // Composition happens at the scratch's origin, so the source offset is just how far clipping
  // moved the top-left corner from (x, y).
  RasterBlit(mSurface.get(), mScratch.get(), clip.mLeft, clip.mTop, clip.mLeft - x, clip.mTop - y, clip.Width(),
             clip.Height(), kit.mAlpha, kit.mMode);
  return true;
}
