#pragma once
// An integer rectangle given by its top-left corner and size, as the kit's drawing calls take it.

#include <algorithm>
#include <cstdint>

struct RasterRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;

  bool IsEmpty() const { return w <= 0 || h <= 0; }
  bool Contains(int px, int py) const { return px >= x && py >= y && px - x < w && py - y < h; }

  /// The overlap of two rectangles; empty (all zero) when they do not overlap. Safe for any int values.
  static RasterRect Intersect(const RasterRect& a, const RasterRect& b) {
    const std::int64_t left = std::max<std::int64_t>(a.x, b.x);
    const std::int64_t top = std::max<std::int64_t>(a.y, b.y);
    const std::int64_t right = std::min<std::int64_t>(std::int64_t(a.x) + a.w, std::int64_t(b.x) + b.w);
    const std::int64_t bottom = std::min<std::int64_t>(std::int64_t(a.y) + a.h, std::int64_t(b.y) + b.h);
    if (a.IsEmpty() || b.IsEmpty() || right <= left || bottom <= top) return {};
    return {int(left), int(top), int(right - left), int(bottom - top)};
  }
};
