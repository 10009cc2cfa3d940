#pragma once
// The FreeType library instance shared by every font of the process (internal to the FreeType font back end).

#include <ft2build.h>
#include FT_FREETYPE_H

/// The library, made on first use; null when FreeType cannot start. Call with RasterFontMutex held.
FT_Library RasterFreeTypeLibrary();
