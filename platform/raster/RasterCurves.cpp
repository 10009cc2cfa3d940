/*
 * Draws circles, arcs, discs and rounded rectangles by testing every pixel of the circle's square,
 * widened by one pixel and limited to the clip. PlotAroundCircle hands each pixel's distance and
 * offset from the centre to a shape's lambda. It plots the coverage the lambda returns through
 * RasterPlotter, which blends with the call's colour, alpha and mode. RasterArc adds an angle test
 * to the ring test; RasterRoundRect builds its outline from four straight lines and four quarter
 * arcs.
 */
#include "platform/raster/RasterCurves.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "platform/raster/RasterLine.h"
#include "platform/raster/RasterPlotter.h"

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr double kAngleTolerance = 1e-6;

// Calls coverageAt(distance, dx, dy) for every clipped pixel within reach of a circle and plots
// the coverage it answers.
template <typename CoverageAt>
void PlotAroundCircle(RasterPlotter& plotter, double cx, double cy, double r, CoverageAt coverageAt) {
  if (!plotter.CanDraw() || !std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(r) || r < 0.0) return;
  const RasterRect& clip = plotter.Clip();
  // The extra pixel keeps the anti-aliased fringe, which reaches r + 1; doubles keep far-off
  // centres from overflowing before the clip limits them.
  const double left = std::max<double>(std::floor(cx - r - 1.0), clip.x);
  const double right = std::min<double>(std::ceil(cx + r + 1.0), double(clip.x) + clip.w - 1);
  const double top = std::max<double>(std::floor(cy - r - 1.0), clip.y);
  const double bottom = std::min<double>(std::ceil(cy + r + 1.0), double(clip.y) + clip.h - 1);
  for (double y = top; y <= bottom; ++y) {
    for (double x = left; x <= right; ++x) {
      const double dx = x - cx;
      const double dy = y - cy;
      plotter.Plot(std::int64_t(x), std::int64_t(y), coverageAt(std::sqrt(dx * dx + dy * dy), dx, dy));
    }
  }
}

// Anti-aliased, 1 - offset is 1 on the ring and 0 one pixel away; plain rings take only pixels
// within half a pixel of r.
int RingCoverage(double distance, double r, bool antiAlias) {
  const double offset = std::fabs(distance - r);
  if (antiAlias) return RasterPlotter::Coverage(1.0 - offset);
  return offset < 0.5 ? 256 : 0;
}

}  // namespace

void RasterArc(RasterBitmap* dest, float cx, float cy, float r, float minAngle, float maxAngle, RasterPixel colour,
               float alpha, int mode, bool antiAlias) {
  if (!std::isfinite(minAngle) || !std::isfinite(maxAngle)) return;
  // Reversed limits draw the same arc: from is the smaller angle and span the distance between
  // them.
  const double from = std::min(minAngle, maxAngle);
  const double span = std::fabs(double(maxAngle) - double(minAngle));
  RasterPlotter plotter(dest, colour, alpha, mode);
  PlotAroundCircle(plotter, cx, cy, r, [&](double distance, double dx, double dy) {
    if (span < kTwoPi) {
      // The tolerance keeps the end pixels that lie exactly on the (float) limit angles.
      double turn = std::fmod(std::atan2(dx, -dy) - from + kAngleTolerance, kTwoPi);
      if (turn < 0.0) turn += kTwoPi;
      if (turn > span + 2.0 * kAngleTolerance) return 0;
    }
    return RingCoverage(distance, r, antiAlias);
  });
}

void RasterCircle(RasterBitmap* dest, float cx, float cy, float r, RasterPixel colour, float alpha, int mode,
                  bool antiAlias) {
  RasterPlotter plotter(dest, colour, alpha, mode);
  PlotAroundCircle(plotter, cx, cy, r,
                   [&](double distance, double, double) { return RingCoverage(distance, r, antiAlias); });
}

void RasterFillCircle(RasterBitmap* dest, float cx, float cy, float r, RasterPixel colour, float alpha, int mode,
                      bool antiAlias) {
  RasterPlotter plotter(dest, colour, alpha, mode);
  PlotAroundCircle(plotter, cx, cy, r, [&](double distance, double, double) {
    // Full coverage within r - 0.5 of the centre, none from r + 0.5 outward.
    if (antiAlias) return RasterPlotter::Coverage(r + 0.5 - distance);
    return distance <= r ? 256 : 0;
  });
}

void RasterRoundRect(RasterBitmap* dest, int x, int y, int w, int h, int cornerRadius, RasterPixel colour, float alpha,
                     int mode, bool antiAlias) {
  if (!dest || w <= 0 || h <= 0) return;
  // Example: w 10 and h 6 limit the radius to min(9, 5) / 2 = 2.
  const std::int64_t r = std::clamp<std::int64_t>(cornerRadius, 0, std::min(w - 1, h - 1) / 2);
  const std::int64_t right = std::int64_t(x) + w - 1;
  const std::int64_t bottom = std::int64_t(y) + h - 1;
  // The sides are horizontal or vertical, so pulling far ends into int range keeps what is visible.
  auto toInt = [](std::int64_t v) { return int(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX)); };
  auto line = [&](std::int64_t xa, std::int64_t ya, std::int64_t xb, std::int64_t yb) {
    // Sides that shrink to nothing, so that their ends come out reversed, are skipped.
    if (xa <= xb && ya <= yb)
      RasterLine(dest, toInt(xa), toInt(ya), toInt(xb), toInt(yb), colour, alpha, mode, antiAlias);
  };
  // The straight sides stop short of the corners so that no pixel is blended twice.
  const std::int64_t inset = r > 0 ? r + 1 : 0;
  line(x + inset, y, right - inset, y);
  // A one-row rectangle draws its only row once.
  if (bottom > y) line(x + inset, bottom, right - inset, bottom);
  line(x, y + std::max<std::int64_t>(inset, 1), x, bottom - std::max<std::int64_t>(inset, 1));
  if (right > x) line(right, y + std::max<std::int64_t>(inset, 1), right, bottom - std::max<std::int64_t>(inset, 1));
  if (r == 0) return;
  const float quarter = float(kTwoPi / 4.0);
  const float rf = float(r);
  // The quadrants run clockwise from the top-left: left to up, up to right, right to down, down to
  // left.
  RasterArc(dest, float(x + r), float(y + r), rf, -quarter, 0.0f, colour, alpha, mode, antiAlias);
  RasterArc(dest, float(right - r), float(y + r), rf, 0.0f, quarter, colour, alpha, mode, antiAlias);
  RasterArc(dest, float(right - r), float(bottom - r), rf, quarter, 2 * quarter, colour, alpha, mode, antiAlias);
  RasterArc(dest, float(x + r), float(bottom - r), rf, 2 * quarter, 3 * quarter, colour, alpha, mode, antiAlias);
}
