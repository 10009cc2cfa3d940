#include "platform/raster/RasterFontLibrary.h"

#include "platform/raster/RasterFont.h"

std::recursive_mutex& RasterFontMutex() {
  // Never destroyed: fonts held in process-wide caches are deleted during static destruction,
  // possibly after a static mutex would already be gone.
  static auto* mutex = new std::recursive_mutex;
  return *mutex;
}

FT_Library RasterFreeTypeLibrary() {
  // Made once and kept for the life of the process: fonts cached by editors outlive them all.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}
