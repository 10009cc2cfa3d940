#pragma once
// Bitmaps of 32-bit pixels: the base every bitmap shares and the memory bitmap. The system bitmap (the editor's
// draw surface) is in RasterSysBitmap.h.

#include <vector>

#include "platform/raster/RasterPixel.h"
#include "platform/raster/RasterRect.h"

/// Largest pixel count (row span times height) a bitmap may hold: 256 MB of pixels.
constexpr long long kRasterMaxPixels = 1LL << 26;

/// A width x height grid of pixels, zeroed when made, rows RowSpan() pixels apart. Every drawing
/// call of the kit writes only inside the bitmap's clip rectangle (the whole bitmap unless set).
class RasterBitmap {
 public:
  virtual ~RasterBitmap() = default;
  RasterBitmap(const RasterBitmap&) = delete;
  RasterBitmap& operator=(const RasterBitmap&) = delete;

  /// Pixel memory, row 0 first; null for a 0 x 0 bitmap.
  RasterPixel* Pixels() { return mPixels; }
  const RasterPixel* Pixels() const { return mPixels; }
  /// Row y, for 0 <= y < Height().
  RasterPixel* Row(int y) { return mPixels + static_cast<long long>(y) * mRowSpan; }
  const RasterPixel* Row(int y) const { return mPixels + static_cast<long long>(y) * mRowSpan; }
  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  /// Distance between rows, in pixels: the width rounded up to the row alignment.
  int RowSpan() const { return mRowSpan; }
  RasterRect Bounds() const { return {0, 0, mWidth, mHeight}; }

  /// Makes the bitmap a fresh, zeroed width x height one and resets the clip. Negative sizes or
  /// more than kRasterMaxPixels (or memory that cannot be had) answer false and change nothing.
  bool Resize(int width, int height);

  /// Limits drawing to the part of the rectangle inside the bitmap (nothing when they do not meet).
  void SetClip(const RasterRect& clip) { mClip = RasterRect::Intersect(clip, Bounds()); }
  void ResetClip() { mClip = Bounds(); }
  /// The rectangle drawing may change: always inside the bitmap.
  const RasterRect& Clip() const { return mClip; }

 protected:
  /// A 0 x 0 bitmap; the derived class's constructor sizes it with Resize once its storage exists.
  explicit RasterBitmap(int rowAlignment);

  /// Replaces the pixel memory with rowSpan x height zeroed pixels, rows rowSpan apart (*pixels null when
  /// there are none). False, with the old memory kept, when the memory cannot be had.
  virtual bool ReplacePixels(int rowSpan, int height, RasterPixel** pixels) = 0;

 private:
  RasterPixel* mPixels = nullptr;
  int mWidth = 0;
  int mHeight = 0;
  int mRowSpan = 0;
  int mRowAlignment = 1;
  RasterRect mClip;
};

/// A bitmap in plain memory. 0 x 0 is allowed (a bitmap that Resize or RasterCopy fills later).
class RasterMemBitmap : public RasterBitmap {
 public:
  explicit RasterMemBitmap(int width = 0, int height = 0, int rowAlignment = 4);

 private:
  bool ReplacePixels(int rowSpan, int height, RasterPixel** pixels) override;

  std::vector<RasterPixel> mStore;
};

/// Plain pixel memory for ReplacePixels: rowSpan x height zeroed pixels in store. False, with store unchanged,
/// when the memory cannot be had.
bool RasterReplacePixelStore(std::vector<RasterPixel>* store, int rowSpan, int height, RasterPixel** pixels);
