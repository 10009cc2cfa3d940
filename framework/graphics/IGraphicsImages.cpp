// Editor images: fetching through the process-wide cache, and bitmaps derived from them.

#include <memory>

#include "framework/graphics/IBitmapCache.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IRasterAdapter.h"
#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterBlit.h"
#include "platform/raster/RasterTransformBlit.h"

IImageStrip IGraphics::FetchBitmap(int resourceId, const char* fileName, int frames, bool framesSideBySide) {
  IBitmapCache& cache = IBitmapCache::Instance();
  RasterBitmap* bitmap = cache.Find(resourceId);
  if (!bitmap) {
    // Decoded outside the cache's lock, so one slow image does not hold up other editors.
    std::unique_ptr<RasterBitmap> loaded(LoadPlatformBitmap(resourceId, fileName));
    bitmap = loaded.get();
    cache.Add(resourceId, std::move(loaded));
  }
  // An image that failed to load gives a strip without pixels and of no size, which every drawing
  // operation refuses; nothing is cached, so a later fetch tries again.
  return IImageStrip::Of(bitmap, frames, framesSideBySide);
}

void IGraphics::RegisterBitmapInCache(const IImageStrip* strip) {
  if (strip) IBitmapCache::Instance().Add(IBitmapCache::kDerivedId, std::unique_ptr<RasterBitmap>(strip->mPixels));
}

void IGraphics::DropBitmap(const IImageStrip* strip) {
  if (strip) IBitmapCache::Instance().Drop(strip->mPixels);
}

IImageStrip IGraphics::ResampleBitmap(const IImageStrip* source, int width, int height) {
  if (!source || !source->mPixels) return IImageStrip();
  auto bitmap = std::make_unique<RasterMemBitmap>(width, height, 4);
  RasterScaledBlit(bitmap.get(), source->mPixels, bitmap->Bounds(), source->mPixels->Bounds(), 1.0f,
                   kRasterBlendFilter);
  IImageStrip strip = IImageStrip::Of(bitmap.release(), source->mFrames, false);
  RegisterBitmapInCache(&strip);
  return strip;
}

IImageStrip IGraphics::CutBitmap(const IImageStrip* source, const IRECT* r) {
  if (!source || !source->mPixels || !r) return IImageStrip();
  auto bitmap = std::make_unique<RasterMemBitmap>(r->Width(), r->Height(), 4);
  RasterBlit(bitmap.get(), source->mPixels, 0, 0, r->mLeft, r->mTop, r->Width(), r->Height(), 1.0f, kRasterBlendCopy);
  IImageStrip strip = IImageStrip::Of(bitmap.release(), source->mFrames, false);
  RegisterBitmapInCache(&strip);
  return strip;
}
