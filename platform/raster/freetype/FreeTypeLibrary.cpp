#include "platform/raster/freetype/FreeTypeLibrary.h"

FT_Library RasterFreeTypeLibrary() {
  // Made once and kept for the life of the process: fonts cached by editors outlive them all.
  static FT_Library library = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return library;
}
