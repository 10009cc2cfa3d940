#pragma once
// PNG images: decoding (libpng) into memory bitmaps, and encoding a bitmap for people to look at.
//
// Every PNG colour type and bit depth decodes to 8-bit straight-alpha pixels: palettes and grey
// expand to colour, tRNS transparency becomes alpha, 16-bit channels drop to 8 bits, interlacing is
// undone. A file that is not a PNG, is corrupt or truncated, or is larger than the limits below
// gives null; nothing it allocated stays behind.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/raster/RasterBitmap.h"

/// Largest PNG file (or resource) the loader reads.
constexpr std::size_t kRasterPngMaxBytes = std::size_t(64) << 20;
/// Largest width or height a PNG may declare (its pixel count must also fit kRasterMaxPixels).
constexpr int kRasterPngMaxSide = 1 << 16;

/// Decodes PNG data; null on any failure.
std::unique_ptr<RasterMemBitmap> RasterLoadPngMemory(const void* data, std::size_t size);
/// Decodes the PNG file at path; null on any failure.
std::unique_ptr<RasterMemBitmap> RasterLoadPngFile(const char* path);

/// Encodes the bitmap as an 8-bit RGBA PNG into out (replacing its contents). False on failure.
bool RasterEncodePng(const RasterBitmap* bitmap, std::vector<unsigned char>* out);
/// Writes the bitmap as an 8-bit RGBA PNG file. False on failure.
bool RasterWritePngFile(const RasterBitmap* bitmap, const char* path);
