#pragma once
// Filled rectangles and polygons, and single pixels. A pixel (x, y) is the point (x, y); polygon
// fills take every pixel inside or on the outline. Colour, alpha and mode as in RasterBlend.h;
// only the clip changes.

#include "platform/raster/RasterBitmap.h"

/// The pixels x .. x + w - 1, y .. y + h - 1.
void RasterFillRect(RasterBitmap* dest, int x, int y, int w, int h, RasterPixel colour, float alpha, int mode);
void RasterFillTriangle(RasterBitmap* dest, int x1, int y1, int x2, int y2, int x3, int y3, RasterPixel colour,
                        float alpha, int mode);
/// A convex polygon of count points (a polygon that is not convex fills each row from its leftmost
/// to its rightmost edge). Null arrays or count < 1 draw nothing.
void RasterFillConvexPolygon(RasterBitmap* dest, const int* xs, const int* ys, int count, RasterPixel colour,
                             float alpha, int mode);
/// One pixel, blended; outside the clip nothing happens.
void RasterPutPixel(RasterBitmap* dest, int x, int y, RasterPixel colour, float alpha, int mode);
/// The pixel at (x, y); 0 outside the bitmap or without one.
RasterPixel RasterGetPixel(const RasterBitmap* src, int x, int y);
