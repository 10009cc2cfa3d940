#pragma once
// Circles, arcs, discs and rounded rectangles. A pixel (x, y) is the point (x, y): a circle of
// radius r about (cx, cy) passes through the pixels at distance r from the centre. Angles are in
// radians, 0 pointing up and growing clockwise. Colour, alpha and mode as in RasterBlend.h; only
// the clip changes; a non-finite or negative radius or centre draws nothing.

#include "platform/raster/RasterBitmap.h"

/// The part of the circle from minAngle to maxAngle (the whole circle when they span 2 pi or more).
void RasterArc(RasterBitmap* dest, float cx, float cy, float r, float minAngle, float maxAngle, RasterPixel colour,
               float alpha, int mode, bool antiAlias);
/// A one-pixel circle outline.
void RasterCircle(RasterBitmap* dest, float cx, float cy, float r, RasterPixel colour, float alpha, int mode,
                  bool antiAlias);
/// A filled circle: the pixels within r of the centre (anti-aliased: coverage fades over one pixel).
void RasterFillCircle(RasterBitmap* dest, float cx, float cy, float r, RasterPixel colour, float alpha, int mode,
                      bool antiAlias);
/// The outline of the rectangle of pixels x .. x + w - 1, y .. y + h - 1 with quarter-circle
/// corners of the given radius (limited to half the shorter side).
void RasterRoundRect(RasterBitmap* dest, int x, int y, int w, int h, int cornerRadius, RasterPixel colour, float alpha,
                     int mode, bool antiAlias);
