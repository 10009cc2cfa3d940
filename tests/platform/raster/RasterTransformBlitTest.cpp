/*
 * Checks scaled and rotated blits on tiny bitmaps with known pixels: nearest-pixel doubling,
 * bilinear filtering between pixel centres, writes kept to the destination rectangle, direction
 * and pivot of rotation, optional clipping to the source rectangle, and that non-finite or missing
 * inputs draw nothing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/raster/RasterBlend.h"
#include "platform/raster/RasterTransformBlit.h"
#include "tests/platform/raster/RasterTestSupport.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Two distinct opaque colours, so a moved marker pixel is easy to find on the paper.
const RasterPixel kMarker = RasterPack(255, 250, 0, 0);
const RasterPixel kPaper = RasterPack(255, 0, 0, 250);

}  // namespace

TEST(RasterScaledBlit, NearestDoublingRepeatsEachPixelTwice) {
  RasterMemBitmap src(2, 2);
  // Each source pixel carries its index 0..3 in red, so every copy can be traced back to its
  // source pixel.
  for (int i = 0; i < 4; ++i) src.Row(i / 2)[i % 2] = RasterPack(255, i, 0, 0);
  RasterMemBitmap dest(4, 4);
  // Copy mode samples the nearest source pixel, so each one fills a 2x2 block.
  RasterScaledBlit(&dest, &src, {0, 0, 4, 4}, {0, 0, 2, 2}, 1.0f, kRasterBlendCopy);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dest.Row(y)[x], src.Row(y / 2)[x / 2]) << x << "," << y;
}

TEST(RasterScaledBlit, BilinearFollowsTheStraightLineBetweenPixelCentres) {
  RasterMemBitmap src(2, 1);
  src.Row(0)[0] = RasterPack(255, 0, 0, 0);
  src.Row(0)[1] = RasterPack(255, 255, 0, 0);
  RasterMemBitmap dest(4, 1);
  RasterScaledBlit(&dest, &src, {0, 0, 4, 1}, {0, 0, 2, 1}, 1.0f, kRasterBlendFilter);
  // Destination centres fall at source positions -0.25, 0.25, 0.75 and 1.25: 0, 63.75, 191.25, 255.
  const int expected[4] = {0, 64, 191, 255};
  for (int x = 0; x < 4; ++x) EXPECT_EQ(RasterRed(dest.Row(0)[x]), expected[x]);
}

TEST(RasterScaledBlit, WritesOnlyInsideTheDestinationRectangle) {
  RasterMemBitmap src(3, 3);
  Fill(src, kMarker);
  RasterMemBitmap dest(10, 10);
  Fill(dest, kSentinel);
  RasterScaledBlit(&dest, &src, {2, 3, 5, 4}, {0, 0, 3, 3}, 1.0f, kRasterBlendFilter);
  ForEachChanged(dest, kSentinel, [](int x, int y, RasterPixel p) {
    EXPECT_TRUE(RasterRect({2, 3, 5, 4}).Contains(x, y));
    EXPECT_EQ(p, kMarker);
  });
  // All 5 by 4 = 20 destination pixels are written, and the uniform source means filtering cannot
  // produce any other colour.
  EXPECT_EQ(CountChanged(dest, kSentinel), 20);
}

TEST(RasterRotatedBlit, QuarterTurnClockwiseMovesRightOfCentreToBelowIt) {
  RasterMemBitmap src(5, 5);
  Fill(src, kPaper);
  src.Row(2)[4] = kMarker;
  for (int mode : {kRasterBlendCopy, kRasterBlendFilter}) {
    RasterMemBitmap dest(5, 5);
    // A clockwise quarter turn about the centre (2,2) carries (4,2) to (2,4).
    RasterRotatedBlit(&dest, &src, {0, 0, 5, 5}, {0, 0, 5, 5}, kPi / 2, false, 1.0f, mode, 0.0, 0.0);
    EXPECT_EQ(dest.Row(4)[2], kMarker);
    EXPECT_EQ(CountChanged(dest, kPaper), 1);
    // At angle 0 over the same destination the marker returns and the old one is overwritten, so
    // each call rewrites every pixel.
    RasterRotatedBlit(&dest, &src, {0, 0, 5, 5}, {0, 0, 5, 5}, 0.0, false, 1.0f, mode, 0.0, 0.0);
    EXPECT_EQ(dest.Row(2)[4], kMarker);
    EXPECT_EQ(CountChanged(dest, kPaper), 1);
  }
}

TEST(RasterRotatedBlit, CentreOffsetMovesThePivot) {
  RasterMemBitmap src(5, 5);
  Fill(src, kPaper);
  src.Row(0)[0] = kMarker;
  RasterMemBitmap dest(5, 5);
  // Turning half a circle about the top-left pixel's centre leaves that pixel where it was.
  RasterRotatedBlit(&dest, &src, {0, 0, 5, 5}, {0, 0, 5, 5}, kPi, false, 1.0f, kRasterBlendCopy, -2.0, -2.0);
  EXPECT_EQ(dest.Row(0)[0], kMarker);
}

TEST(RasterRotatedBlit, ClipToSourceKeepsPixelsThatComeFromOutsideTheSourceRectangle) {
  RasterMemBitmap src(9, 9);
  Fill(src, kMarker);
  for (bool clip : {true, false}) {
    RasterMemBitmap dest(5, 5);
    Fill(dest, kSentinel);
    // The corners of a square turned by 45 degrees come from outside the square.
    RasterRotatedBlit(&dest, &src, {0, 0, 5, 5}, {2, 2, 5, 5}, kPi / 4, clip, 1.0f, kRasterBlendCopy, 0.0, 0.0);
    EXPECT_EQ(dest.Row(0)[0], clip ? kSentinel : kMarker);
    EXPECT_EQ(dest.Row(2)[2], kMarker);
  }
}

TEST(RasterRotatedBlit, NonFiniteAnglesAndMissingBitmapsDrawNothing) {
  RasterMemBitmap src(4, 4);
  Fill(src, kMarker);
  RasterMemBitmap dest(4, 4);
  Fill(dest, kSentinel);
  // A NaN angle, an infinite offset, null bitmaps and a negative width must each leave the
  // destination untouched.
  RasterRotatedBlit(&dest, &src, {0, 0, 4, 4}, {0, 0, 4, 4}, NAN, false, 1.0f, 0, 0.0, 0.0);
  RasterRotatedBlit(&dest, &src, {0, 0, 4, 4}, {0, 0, 4, 4}, 0.0, false, 1.0f, 0, INFINITY, 0.0);
  RasterRotatedBlit(&dest, nullptr, {0, 0, 4, 4}, {0, 0, 4, 4}, 0.0, false, 1.0f, 0, 0.0, 0.0);
  RasterRotatedBlit(nullptr, &src, {0, 0, 4, 4}, {0, 0, 4, 4}, 0.0, false, 1.0f, 0, 0.0, 0.0);
  RasterScaledBlit(&dest, &src, {0, 0, -4, 4}, {0, 0, 4, 4}, 1.0f, 0);
  EXPECT_EQ(CountChanged(dest, kSentinel), 0);
}
