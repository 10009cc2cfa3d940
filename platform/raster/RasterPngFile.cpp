/*
 * File front ends for the PNG codec. Loading reads the whole file into memory, up to
 * kRasterPngMaxBytes, and decodes it from there. Writing encodes into memory first and opens the
 * file only after encoding succeeds.
 */
#include <cstdio>
#include <vector>

#include "platform/raster/RasterPng.h"

std::unique_ptr<RasterMemBitmap> RasterLoadPngFile(const char* path) {
  if (!path) return nullptr;
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return nullptr;
  std::vector<unsigned char> bytes;
  unsigned char chunk[65536];
  std::size_t got = 0;
  bool tooLarge = false;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
    // Stops as soon as the total would pass the cap, without buffering the rest of the file.
    if (bytes.size() + got > kRasterPngMaxBytes) {
      tooLarge = true;
      break;
    }
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  const bool readFailed = std::ferror(file) != 0;
  std::fclose(file);
  if (tooLarge || readFailed) return nullptr;
  return RasterLoadPngMemory(bytes.data(), bytes.size());
}

bool RasterWritePngFile(const RasterBitmap* bitmap, const char* path) {
  std::vector<unsigned char> bytes;
  if (!path || !RasterEncodePng(bitmap, &bytes)) return false;
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose's result counts, because buffered data can still fail to reach the file when it closes.
  return std::fclose(file) == 0 && written;
}
