#pragma once
// Straight lines.

#include "platform/raster/RasterBitmap.h"

/// A one-pixel line from (x1, y1) to (x2, y2), both ends included, in colour blended with the alpha
/// and mode of RasterBlend.h. Anti-aliased lines share each step's coverage between the two pixels
/// nearest the true line; plain lines take the nearest pixel. Only the clip changes.
void RasterLine(RasterBitmap* dest, int x1, int y1, int x2, int y2, RasterPixel colour, float alpha, int mode,
                bool antiAlias);
