#pragma once

class RasterBitmap;

// A decoded editor image, copied by value. The bitmap belongs to the process-wide bitmap cache and is
// never freed through a strip. A strip whose image failed to load has no bitmap and a 0 x 0 size.
struct IImageStrip {
  RasterBitmap* mPixels = nullptr;
  int mWidth = 0;
  int mHeight = 0;
  int mFrames = 1;
  bool mFramesSideBySide = false;

  // A strip over a bitmap that someone else keeps (the cache, or a test); null gives an unloaded strip.
  static IImageStrip Of(RasterBitmap* bitmap, int frames, bool framesSideBySide);

  bool IsLoaded() const { return mPixels != nullptr; }
};
