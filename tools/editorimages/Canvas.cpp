/*
 * Draws anti-aliased shapes into the bitmap that mBitmap points to, which must be set before any
 * call. Shape is the one rasteriser: it scans a padded box around the shape, asks a distance
 * function for each pixel centre, turns that into coverage and hands the pixel to Over. Over
 * composes in straight alpha. Every named shape only supplies a distance and a colour function;
 * the gradient shapes blend two colours by vertical position.
 */
#include "tools/editorimages/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/raster/RasterPixel.h"

namespace {

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Clamps, then rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128.
int ToByte(float v) { return static_cast<int>(Clamp01(v) * 255.0f + 0.5f); }

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float SegmentDistance(float px, float py, float x0, float y0, float x1, float y1) {
  const float dx = x1 - x0, dy = y1 - y0;
  const float span = dx * dx + dy * dy;
  // Projects the point onto the segment, with t clamped to 0..1 so that points past either end
  // measure to that end, which gives round caps. A zero-length segment has span 0, so t is 0 and
  // the distance is to the single point, which draws a dot.
  const float t = span > 0.0f ? Clamp01(((px - x0) * dx + (py - y0) * dy) / span) : 0.0f;
  return Length(px - (x0 + t * dx), py - (y0 + t * dy));
}

}  // namespace

Rgba Hex(unsigned rgb, float alpha) {
  // For example, 0xFF8000 gives r = 1, g = 128 / 255 ≈ 0.502 and b = 0.
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

Rgba Mix(const Rgba& from, const Rgba& to, float t) {
  // t is not clamped here, so callers clamp it when it could leave 0..1.
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

float RoundRectDistance(float px, float py, float x, float y, float w, float h, float radius) {
  // q is how far the point lies beyond an inner rectangle shrunk by the radius on each side.
  // Outside it, the Euclidean length of q's positive part gives round corners; inside it, the
  // larger negative q gives the depth. For example, a 10 x 10 box at 0,0 with radius 2 and the
  // point 5,5 gives qx = qy = 0 - 3 = -3, so 0 - 3 - 2 = -5, five pixels from every edge.
  const float hx = w * 0.5f, hy = h * 0.5f;
  const float qx = std::fabs(px - (x + hx)) - (hx - radius);
  const float qy = std::fabs(py - (y + hy)) - (hy - radius);
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
}

void Canvas::Over(int x, int y, const Rgba& colour, float coverage) const {
  if (x < 0 || y < 0 || x >= mBitmap->Width() || y >= mBitmap->Height()) return;
  const float sa = Clamp01(colour.a * coverage);
  // Returning here leaves the pixel untouched, and it also keeps oa above zero for the division
  // below.
  if (sa <= 0.0f) return;
  RasterPixel& pixel = mBitmap->Row(y)[x];
  const float da = RasterAlpha(pixel) / 255.0f;
  const float oa = sa + da * (1.0f - sa);
  // Channels are weighted by their alphas and divided by the combined alpha. Opaque red at
  // coverage 0.5 over a transparent pixel gives sa = 0.5, da = 0 and oa = 0.5, so red stays at 1
  // and only the alpha drops to 128. This keeps edges from darkening on transparent images.
  const auto channel = [&](float s, int d) { return (s * sa + d / 255.0f * da * (1.0f - sa)) / oa; };
  pixel = RasterPack(ToByte(oa), ToByte(channel(colour.r, RasterRed(pixel))),
                     ToByte(channel(colour.g, RasterGreen(pixel))), ToByte(channel(colour.b, RasterBlue(pixel))));
}

void Canvas::Shape(float left, float top, float right, float bottom, const std::function<float(float, float)>& distance,
                   const std::function<Rgba(float, float)>& colour) const {
  // The box is widened by a pixel on each side so that pixels half covered at the edge are
  // reached, then clipped to the bitmap.
  const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
  const int x1 = std::min(mBitmap->Width(), static_cast<int>(std::ceil(right)) + 1);
  const int y1 = std::min(mBitmap->Height(), static_cast<int>(std::ceil(bottom)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // A distance of -0.5 or less gives full coverage and +0.5 or more gives none; a centre
      // exactly on the edge gets 0.5.
      const float coverage = Clamp01(0.5f - distance(px, py));
      if (coverage > 0.0f) Over(x, y, colour(px, py), coverage);
    }
  }
}

void Canvas::Disc(float cx, float cy, float r, const Rgba& colour) const { DiscGradient(cx, cy, r, colour, colour); }

void Canvas::DiscGradient(float cx, float cy, float r, const Rgba& top, const Rgba& bottom) const {
  // The gradient runs over the diameter, from cy - r to cy + r.
  Shape(
      cx - r, cy - r, cx + r, cy + r, [=](float px, float py) { return Length(px - cx, py - cy) - r; },
      [=](float, float py) { return Mix(top, bottom, Clamp01((py - (cy - r)) / (2.0f * r))); });
}

void Canvas::SoftDisc(float cx, float cy, float r, float soft, const Rgba& colour) const {
  const float reach = r + soft;
  Shape(
      cx - reach, cy - reach, cx + reach, cy + reach,
      [=](float px, float py) {
        // Coverage falls from 1 at the radius to 0 at the soft edge.
        const float d = Length(px - cx, py - cy);
        // For soft = 4 and d = r + 2, this gives 0, so coverage is 0.5.
        return d <= r ? -1.0f : (d - r) / soft - 0.5f;
      },
      [=](float, float) { return colour; });
}

void Canvas::Ring(float cx, float cy, float r, float width, const Rgba& colour) const {
  const float reach = r + width;
  Shape(
      cx - reach, cy - reach, cx + reach, cy + reach,
      [=](float px, float py) { return std::fabs(Length(px - cx, py - cy) - r) - width * 0.5f; },
      [=](float, float) { return colour; });
}

void Canvas::Arc(float cx, float cy, float r, float width, float a0, float a1, const Rgba& colour) const {
  const float reach = r + width;
  // Uses sin for x and minus cos for y, so angle 0 lands straight above the centre: a0 = 0 gives
  // cx, cy - r.
  const float x0 = cx + std::sin(a0) * r, y0 = cy - std::cos(a0) * r;
  const float x1 = cx + std::sin(a1) * r, y1 = cy - std::cos(a1) * r;
  Shape(
      cx - reach, cy - reach, cx + reach, cy + reach,
      [=](float px, float py) {
        // atan2 of dx against the upward offset measures with the same convention, within -pi ..
        // pi. Inside a0 .. a1 the point is nearer either the band or an end cap; outside that
        // range only the round end caps count.
        const float angle = std::atan2(px - cx, cy - py);
        const float band = std::fabs(Length(px - cx, py - cy) - r);
        const float toEnds = std::min(Length(px - x0, py - y0), Length(px - x1, py - y1));
        return (angle >= a0 && angle <= a1 ? std::min(band, toEnds) : toEnds) - width * 0.5f;
      },
      [=](float, float) { return colour; });
}

void Canvas::Segment(float x0, float y0, float x1, float y1, float width, const Rgba& colour) const {
  // The box is padded by the full width, more than the half width the stroke reaches.
  Shape(
      std::min(x0, x1) - width, std::min(y0, y1) - width, std::max(x0, x1) + width, std::max(y0, y1) + width,
      [=](float px, float py) { return SegmentDistance(px, py, x0, y0, x1, y1) - width * 0.5f; },
      [=](float, float) { return colour; });
}

void Canvas::RoundRect(float x, float y, float w, float h, float radius, const Rgba& colour) const {
  RoundRectGradient(x, y, w, h, radius, colour, colour);
}

void Canvas::RoundRectGradient(float x, float y, float w, float h, float radius, const Rgba& top,
                               const Rgba& bottom) const {
  Shape(
      x, y, x + w, y + h, [=](float px, float py) { return RoundRectDistance(px, py, x, y, w, h, radius); },
      [=](float, float py) { return Mix(top, bottom, Clamp01((py - y) / h)); });
}

void Canvas::RoundRectOutline(float x, float y, float w, float h, float radius, float width, const Rgba& colour) const {
  Shape(
      x - width, y - width, x + w + width, y + h + width,
      [=](float px, float py) { return std::fabs(RoundRectDistance(px, py, x, y, w, h, radius)) - width * 0.5f; },
      [=](float, float) { return colour; });
}
