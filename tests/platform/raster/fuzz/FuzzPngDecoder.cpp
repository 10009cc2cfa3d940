// Feeds arbitrary bytes to the PNG decoder: it must answer null or a bitmap of the declared size
// without reading or writing out of bounds, leaking, or aborting.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/raster/RasterPng.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto bitmap = RasterLoadPngMemory(data, size);
  if (!bitmap) return 0;
  if (bitmap->Width() <= 0 || bitmap->Height() <= 0 || bitmap->RowSpan() < bitmap->Width()) std::abort();
  // Touch every pixel so that a short or missing row shows up under the sanitizers.
  RasterPixel sum = 0;
  for (int y = 0; y < bitmap->Height(); ++y)
    for (int x = 0; x < bitmap->Width(); ++x) sum ^= bitmap->Row(y)[x];
  volatile RasterPixel keep = sum;
  (void)keep;
  return 0;
}
