#pragma once
// Blits that scale or rotate the source. Both map the source rectangle onto the destination
// rectangle, sample at pixel centres (nearest pixel, or bilinear with kRasterBlendFilter) and blend
// with the alpha and mode of RasterBlend.h. Only pixels inside the destination rectangle and the
// destination's clip change; missing bitmaps, empty or negative rectangles draw nothing.

#include "platform/raster/RasterBitmap.h"

/// Stretches srcRect of src over destRect of dest.
void RasterScaledBlit(RasterBitmap* dest, const RasterBitmap* src, const RasterRect& destRect,
                      const RasterRect& srcRect, float alpha, int mode);

/// Draws srcRect of src, scaled to destRect's size and turned by angle radians (positive turns
/// clockwise on screen) about destRect's centre moved by (centreOffsetX, centreOffsetY). Destination
/// pixels whose source point falls outside srcRect (clipToSource) or outside src (otherwise) stay.
void RasterRotatedBlit(RasterBitmap* dest, const RasterBitmap* src, const RasterRect& destRect,
                       const RasterRect& srcRect, double angle, bool clipToSource, float alpha, int mode,
                       double centreOffsetX, double centreOffsetY);
