#pragma once
// Smooth shapes for the editor's artwork, drawn on the raster kit's bitmaps: each shape is a signed
// distance (negative inside) turned into coverage over one pixel, composed "over" what is there with
// straight alpha, so edges stay clean on transparent images too.

#include <functional>

#include "platform/raster/RasterBitmap.h"

// A colour with straight alpha, each channel 0..1.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// From a 0xRRGGBB value and an alpha.
Rgba Hex(unsigned rgb, float alpha = 1.0f);
Rgba Mix(const Rgba& from, const Rgba& to, float t);

// Angles in radians, 0 pointing up, growing clockwise (the raster kit's convention).
struct Canvas {
  RasterBitmap* mBitmap;

  // Composes colour over the pixel at the given coverage (0..1); outside the bitmap nothing happens.
  void Over(int x, int y, const Rgba& colour, float coverage) const;

  // The general shape: distance(px, py) at each pixel centre inside the box, colour(px, py) there.
  void Shape(float left, float top, float right, float bottom, const std::function<float(float, float)>& distance,
             const std::function<Rgba(float, float)>& colour) const;

  void Disc(float cx, float cy, float r, const Rgba& colour) const;
  // A disc whose colour runs from top to bottom of it.
  void DiscGradient(float cx, float cy, float r, const Rgba& top, const Rgba& bottom) const;
  // A disc that fades out over `soft` pixels past its radius.
  void SoftDisc(float cx, float cy, float r, float soft, const Rgba& colour) const;
  void Ring(float cx, float cy, float r, float width, const Rgba& colour) const;
  // An arc of the given width with round ends, from angle a0 to a1 (a0 <= a1, within -pi .. pi).
  void Arc(float cx, float cy, float r, float width, float a0, float a1, const Rgba& colour) const;
  // A line of the given width with round ends.
  void Segment(float x0, float y0, float x1, float y1, float width, const Rgba& colour) const;
  void RoundRect(float x, float y, float w, float h, float radius, const Rgba& colour) const;
  void RoundRectGradient(float x, float y, float w, float h, float radius, const Rgba& top, const Rgba& bottom) const;
  void RoundRectOutline(float x, float y, float w, float h, float radius, float width, const Rgba& colour) const;
};

// The signed distance from (px, py) to a rectangle with rounded corners.
float RoundRectDistance(float px, float py, float x, float y, float w, float h, float radius);
