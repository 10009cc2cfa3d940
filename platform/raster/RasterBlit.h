#pragma once
// Rectangle blits between bitmaps and whole-bitmap copies.

#include "platform/raster/RasterBitmap.h"

/// Blends width x height pixels of src from (srcX, srcY) onto dest at (destX, destY) with the alpha
/// and mode of RasterBlend.h. Clipped to both bitmaps and to dest's clip; a missing bitmap, an empty
/// or fully outside rectangle draws nothing. src may be dest itself.
void RasterBlit(RasterBitmap* dest, const RasterBitmap* src, int destX, int destY, int srcX, int srcY, int width,
                int height, float alpha, int mode);

/// dest takes src's size and pixels (and a reset clip). False, with dest unchanged, when either is
/// missing or dest cannot take that size.
bool RasterCopy(RasterBitmap* dest, const RasterBitmap* src);
