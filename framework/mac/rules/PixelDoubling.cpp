/*
 * Makes the 2x copy of a 32-bit pixel surface. A caller allocates DoubledBufferBytes, takes the
 * aligned start from DoubledImageStart and passes DoubledRowSpan as targetSpan to DoublePixels.
 */
#include "framework/mac/rules/PixelDoubling.h"

bool IsHighDensity(double devicePixelsPerPoint) { return devicePixelsPerPoint > 1.9; }

// Adding 3 and clearing the low two bits rounds up: width 5 gives 10, then 12.
int DoubledRowSpan(int width) { return (2 * width + 3) & ~3; }

// 8 bytes per doubled pixel pair: the doubled image is height x 2 rows of span x 4 bytes.
std::size_t DoubledBufferBytes(int height, int doubledSpan) {
  return static_cast<std::size_t>(height) * static_cast<std::size_t>(doubledSpan) * 8 + 32;
}

std::uint32_t* DoubledImageStart(void* buffer) {
  const auto address = reinterpret_cast<std::uintptr_t>(buffer);
  // Adding 31 and clearing the low five bits rounds up to a 32-byte boundary; an aligned address
  // stays put, and the 32 spare bytes cover at most 31 skipped.
  return reinterpret_cast<std::uint32_t*>((address + 31) & ~static_cast<std::uintptr_t>(31));
}

void DoublePixels(const std::uint32_t* source, int width, int height, int sourceSpan, std::uint32_t* target,
                  int targetSpan) {
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* in = source + static_cast<std::ptrdiff_t>(y) * sourceSpan;
    std::uint32_t* top = target + static_cast<std::ptrdiff_t>(2 * y) * targetSpan;
    std::uint32_t* bottom = top + targetSpan;
    for (int x = 0; x < width; ++x) {
      top[2 * x] = top[2 * x + 1] = bottom[2 * x] = bottom[2 * x + 1] = in[x];
    }
  }
}
