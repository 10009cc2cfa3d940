/*
 * Blends a rectangle of one bitmap onto another, and copies a whole bitmap. RasterBlit intersects
 * the requested rectangle, the source moved into destination coordinates and the destination clip,
 * then writes row by row. Rows are copied outright when the blender says a plain copy gives the
 * same result, and blended with Combine pixel by pixel otherwise. RasterCopy resizes the
 * destination and copies every row.
 */
#include "platform/raster/RasterBlit.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/raster/RasterBlend.h"

void RasterBlit(RasterBitmap* dest, const RasterBitmap* src, int destX, int destY, int srcX, int srcY, int width,
                int height, float alpha, int mode) {
  const RasterBlender blender(alpha, mode);
  if (!dest || !src || width <= 0 || height <= 0 || blender.DrawsNothing()) return;
  // Work in destination coordinates; 64-bit so that far-off positions cannot overflow.
  const std::int64_t shiftX = std::int64_t(destX) - srcX;
  const std::int64_t shiftY = std::int64_t(destY) - srcY;
  const RasterRect& clip = dest->Clip();
  // shiftX is where source column 0 lands. Example: destX 10, srcX 4 and clip.x 12 give shiftX 6
  // and left 12, so fromX below is 6, two columns past srcX.
  const std::int64_t left = std::max({std::int64_t(destX), shiftX, std::int64_t(clip.x)});
  const std::int64_t top = std::max({std::int64_t(destY), shiftY, std::int64_t(clip.y)});
  const std::int64_t right =
      std::min({std::int64_t(destX) + width, shiftX + src->Width(), std::int64_t(clip.x) + clip.w});
  const std::int64_t bottom =
      std::min({std::int64_t(destY) + height, shiftY + src->Height(), std::int64_t(clip.y) + clip.h});
  if (right <= left || bottom <= top) return;
  const int cols = int(right - left);
  const int rows = int(bottom - top);
  const int fromX = int(left - shiftX);
  const int fromY = int(top - shiftY);

  // A blit within one bitmap reads from a snapshot so that overlapping rows stay intact.
  std::vector<RasterPixel> snapshot;
  const RasterPixel* source = src->Row(fromY) + fromX;
  int sourceSpan = src->RowSpan();
  // Rows are written top to bottom, so a blit that moves pixels down within one bitmap would
  // otherwise read rows it has already overwritten; memcpy also needs ranges that do not overlap.
  if (src == dest) {
    snapshot.resize(size_t(cols) * rows);
    for (int y = 0; y < rows; ++y)
      std::memcpy(&snapshot[size_t(y) * cols], source + std::int64_t(y) * sourceSpan, sizeof(RasterPixel) * cols);
    source = snapshot.data();
    sourceSpan = cols;
  }
  for (int y = 0; y < rows; ++y) {
    RasterPixel* out = dest->Row(int(top) + y) + left;
    const RasterPixel* in = source + std::int64_t(y) * sourceSpan;
    if (blender.IsPlainCopy()) {
      std::memcpy(out, in, sizeof(RasterPixel) * cols);
    } else {
      for (int x = 0; x < cols; ++x) out[x] = blender.Combine(out[x], in[x]);
    }
  }
}

bool RasterCopy(RasterBitmap* dest, const RasterBitmap* src) {
  if (!dest || !src) return false;
  if (dest == src) return true;
  if (!dest->Resize(src->Width(), src->Height())) return false;
  for (int y = 0; y < src->Height(); ++y) std::memcpy(dest->Row(y), src->Row(y), sizeof(RasterPixel) * src->Width());
  return true;
}
