#pragma once
// The bitmap a back end presents on screen. Its pixel memory comes from the system bitmap back end: plain memory
// (platform/raster/memory) where the presenter copies from memory, a DIB section with its device context in a
// Windows build.

#include <memory>

#include "platform/raster/RasterBitmap.h"

/// Rows are aligned to 4 pixels.
class RasterSysBitmap final : public RasterBitmap {
 public:
  explicit RasterSysBitmap(int width = 0, int height = 0);
  ~RasterSysBitmap() override;

  /// The device context the presenter blits from; null where the system has none.
  void* DeviceContext() const;

 private:
  struct SystemPixels;

  bool ReplacePixels(int rowSpan, int height, RasterPixel** pixels) override;

  std::unique_ptr<SystemPixels> mSystem;
};
