/*
 * Fills rectangles and polygons one row at a time, and puts or reads single pixels. Each drawing
 * call builds a RasterPlotter for its colour, alpha and mode and hands it inclusive row spans. The
 * rectangle is intersected with the clip first. The polygon finds each visible row's leftmost and
 * rightmost edge crossing.
 */
#include "platform/raster/RasterFills.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/raster/RasterPlotter.h"

void RasterFillRect(RasterBitmap* dest, int x, int y, int w, int h, RasterPixel colour, float alpha, int mode) {
  RasterPlotter plotter(dest, colour, alpha, mode);
  if (!plotter.CanDraw()) return;
  const RasterRect area = RasterRect::Intersect({x, y, w, h}, plotter.Clip());
  for (int row = area.y; row < area.y + area.h; ++row) plotter.Span(row, area.x, std::int64_t(area.x) + area.w - 1);
}

void RasterFillTriangle(RasterBitmap* dest, int x1, int y1, int x2, int y2, int x3, int y3, RasterPixel colour,
                        float alpha, int mode) {
  const int xs[3] = {x1, x2, x3};
  const int ys[3] = {y1, y2, y3};
  RasterFillConvexPolygon(dest, xs, ys, 3, colour, alpha, mode);
}

void RasterFillConvexPolygon(RasterBitmap* dest, const int* xs, const int* ys, int count, RasterPixel colour,
                             float alpha, int mode) {
  RasterPlotter plotter(dest, colour, alpha, mode);
  if (!plotter.CanDraw() || !xs || !ys || count < 1) return;
  const RasterRect& clip = plotter.Clip();
  const std::int64_t top = std::max<std::int64_t>(*std::min_element(ys, ys + count), clip.y);
  const std::int64_t bottom =
      std::min<std::int64_t>(*std::max_element(ys, ys + count), std::int64_t(clip.y) + clip.h - 1);
  for (std::int64_t y = top; y <= bottom; ++y) {
    double lo = INFINITY;
    double hi = -INFINITY;
    for (int i = 0; i < count; ++i) {
      // The last point joins the first; with a single point the edge joins itself and fills that
      // one pixel.
      const int j = (i + 1) % count;
      const std::int64_t ya = ys[i], yb = ys[j];
      if (y < std::min(ya, yb) || y > std::max(ya, yb)) continue;
      // Horizontal edges add both of their ends and are kept out of the division below.
      if (ya == yb) {
        lo = std::min<double>({lo, double(xs[i]), double(xs[j])});
        hi = std::max<double>({hi, double(xs[i]), double(xs[j])});
        continue;
      }
      // Example: the edge from (0, 0) to (10, 4) gives x 5 at y 2.
      const double x = xs[i] + double(y - ya) * (double(xs[j]) - xs[i]) / double(yb - ya);
      lo = std::min(lo, x);
      hi = std::max(hi, x);
    }
    // ceil and floor keep only pixels on or inside the edges: 2.5 .. 7.5 fills 3 .. 7.
    if (lo <= hi) plotter.Span(y, std::int64_t(std::ceil(lo)), std::int64_t(std::floor(hi)));
  }
}

void RasterPutPixel(RasterBitmap* dest, int x, int y, RasterPixel colour, float alpha, int mode) {
  RasterPlotter plotter(dest, colour, alpha, mode);
  if (plotter.CanDraw()) plotter.Plot(x, y);
}

RasterPixel RasterGetPixel(const RasterBitmap* src, int x, int y) {
  if (!src || !src->Bounds().Contains(x, y)) return 0;
  return src->Row(y)[x];
}
