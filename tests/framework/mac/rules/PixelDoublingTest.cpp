/*
 * Checks the helpers that copy a surface at twice its size for high-density displays. It covers
 * the density threshold, the doubled row span and buffer size, the 32-byte alignment of the image
 * start, and the 2 by 2 copy of each pixel.
 */
#include "framework/mac/rules/PixelDoubling.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

TEST(PixelDoubling, DensityThreshold) {
  EXPECT_TRUE(IsHighDensity(2.0));
  // Only a density of 2.0 or more counts as high; 1.9 does not.
  EXPECT_FALSE(IsHighDensity(1.5));
  EXPECT_FALSE(IsHighDensity(1.9));
  EXPECT_FALSE(IsHighDensity(1.0));
}

TEST(PixelDoubling, SpansAndBufferSize) {
  struct Case {
    int width;
    int span;
  };
  // The span is in pixels: twice the width, rounded up to a multiple of 4. So 401 gives 802, which
  // rounds to 804.
  const Case cases[] = {{400, 800}, {401, 804}, {1, 4}, {2, 4}, {3, 8}};
  for (const Case& c : cases) EXPECT_EQ(DoubledRowSpan(c.width), c.span) << c.width;
  // Twice the 280 rows, each 800 pixels of 4 bytes, plus 32 spare bytes so the image start can
  // move to a 32-byte boundary.
  EXPECT_EQ(DoubledBufferBytes(280, 800), 280u * 800u * 8u + 32u);
}

TEST(PixelDoubling, ImageStartsOnA32ByteBoundaryInsideTheBuffer) {
  std::vector<unsigned char> buffer(128);
  // Every misalignment from 0 to 31 must land on a boundary within the first 32 bytes, the slack
  // the buffer size includes.
  for (int offset = 0; offset < 32; ++offset) {
    unsigned char* base = buffer.data() + offset;
    auto* start = reinterpret_cast<unsigned char*>(DoubledImageStart(base));
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(start) % 32, 0u);
    EXPECT_GE(start, base);
    EXPECT_LT(start, base + 32);
  }
}

TEST(PixelDoubling, EachPixelBecomesATwoByTwoBlock) {
  // 3 x 2 surface with a row span of 4 (the last pixel of each row is padding that must not be copied).
  const std::uint32_t source[] = {1, 2, 3, 99, 4, 5, 6, 99};
  const int span2 = DoubledRowSpan(3);
  std::vector<std::uint32_t> target(static_cast<size_t>(span2) * 4, 0);
  DoublePixels(source, 3, 2, 4, target.data(), span2);
  const std::vector<std::uint32_t> expected = {
      1, 1, 2, 2, 3, 3, 0, 0,  //
      1, 1, 2, 2, 3, 3, 0, 0,  //
      4, 4, 5, 5, 6, 6, 0, 0,  //
      4, 4, 5, 5, 6, 6, 0, 0,
  };
  EXPECT_EQ(target, expected);
}

}  // namespace
