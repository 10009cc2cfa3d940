// PNG images stored as resources of type "PNG" in a Windows module.
#pragma once

#include <memory>

#include "platform/raster/RasterBitmap.h"

/// Decodes the resource of type "PNG" with the identifier from the module (an HMODULE); null when the
/// resource is missing, shorter than a PNG signature (8 bytes) or does not decode.
std::unique_ptr<RasterMemBitmap> RasterLoadPngResource(void* module, int resourceId);
