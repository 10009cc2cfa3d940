/*
 * Draws a one-pixel line by stepping one pixel at a time along its longer axis and placing the
 * other coordinate from the gradient, through a RasterPlotter that blends and clips.
 */
#include "platform/raster/RasterLine.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "platform/raster/RasterPlotter.h"

void RasterLine(RasterBitmap* dest, int x1, int y1, int x2, int y2, RasterPixel colour, float alpha, int mode,
                bool antiAlias) {
  RasterPlotter plotter(dest, colour, alpha, mode);
  if (!plotter.CanDraw()) return;
  std::int64_t a0 = x1, b0 = y1, a1 = x2, b1 = y2;
  // Swapping steep lines keeps the gradient within -1..1, so each step moves the minor coordinate
  // by at most one pixel.
  const bool steep = std::llabs(b1 - b0) > std::llabs(a1 - a0);
  if (steep) {
    std::swap(a0, b0);
    std::swap(a1, b1);
  }
  if (a0 > a1) {
    std::swap(a0, a1);
    std::swap(b0, b1);
  }
  const double gradient = a1 == a0 ? 0.0 : double(b1 - b0) / double(a1 - a0);
  // Step only along the part of the major axis that the clip can show.
  const RasterRect& clip = plotter.Clip();
  const std::int64_t lowest = steep ? clip.y : clip.x;
  const std::int64_t highest = lowest + (steep ? clip.h : clip.w) - 1;
  // Stepping starts at the clip while b is still computed from a0, so a clipped line stays on the
  // true line.
  const std::int64_t first = std::max(a0, lowest);
  const std::int64_t last = std::min(a1, highest);
  for (std::int64_t a = first; a <= last; ++a) {
    const double b = double(b0) + gradient * double(a - a0);
    const double floorB = std::floor(b);
    const std::int64_t near = std::int64_t(floorB);
    auto plot = [&](std::int64_t minor, int coverage) {
      if (steep)
        plotter.Plot(minor, a, coverage);
      else
        plotter.Plot(a, minor, coverage);
    };
    if (antiAlias) {
      const double fraction = b - floorB;
      // Example: b 3.25 gives 0.75 of a pixel to row 3 and 0.25 to row 4.
      plot(near, RasterPlotter::Coverage(1.0 - fraction));
      plot(near + 1, RasterPlotter::Coverage(fraction));
    } else {
      plot(std::int64_t(std::floor(b + 0.5)), 256);
    }
  }
}
