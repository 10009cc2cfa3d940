#include "platform/raster/RasterFont.h"

std::recursive_mutex& RasterFontMutex() {
  // Never destroyed: fonts held in process-wide caches are deleted during static destruction,
  // possibly after a static mutex would already be gone.
  static auto* mutex = new std::recursive_mutex;
  return *mutex;
}
