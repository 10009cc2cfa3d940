/*
 * Probes the line, curve and fill drawers on small black bitmaps drawn in opaque white, then
 * checks geometry from the pixels alone. The checks cover pixel counts, distance from the ideal
 * line or circle, total coverage and which pixels changed. Most tests use copy blending at full
 * opacity, so a pixel's red value measures its coverage. The last test runs every drawing call
 * with normal and extreme arguments inside a clip and again with a null bitmap.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/raster/RasterBlend.h"
#include "platform/raster/RasterCurves.h"
#include "platform/raster/RasterFills.h"
#include "platform/raster/RasterLine.h"
#include "tests/platform/raster/RasterTestSupport.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Both colours are opaque, so drawing changes only red, green and blue and red alone measures
// coverage.
const RasterPixel kBlack = RasterPack(255, 0, 0, 0);
const RasterPixel kWhite = RasterPack(255, 255, 255, 255);

// Total coverage drawn in white onto black, in pixels.
double InkOf(const RasterBitmap& bitmap) {
  double sum = 0.0;
  ForEachChanged(bitmap, kBlack, [&](int, int, RasterPixel p) { sum += RasterRed(p) / 255.0; });
  return sum;
}

double DistanceFrom(int x, int y, double cx, double cy) { return std::hypot(x - cx, y - cy); }

}  // namespace

TEST(RasterLine, PlainLinesTakeTheNearestPixelOfEveryStepEndsIncluded) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{0, 5, 9, 5}, {3, 9, 3, 0}, {0, 0, 9, 9}, {9, 1, 0, 4}, {2, 1, 5, 9}};
  for (const Case& c : cases) {
    RasterMemBitmap bitmap(12, 12);
    Fill(bitmap, kBlack);
    RasterLine(&bitmap, c.x1, c.y1, c.x2, c.y2, kWhite, 1.0f, kRasterBlendCopy, false);
    // One pixel per step along the major axis plus the start; (2,1) to (5,9) has max(3,8) = 8
    // steps and 9 pixels.
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(CountChanged(bitmap, kBlack), steps + 1);
    EXPECT_EQ(bitmap.Row(c.y1)[c.x1], kWhite);
    EXPECT_EQ(bitmap.Row(c.y2)[c.x2], kWhite);
    // Every pixel lies within half a pixel of the true line along the minor axis.
    ForEachChanged(bitmap, kBlack, [&](int x, int y, RasterPixel) {
      // The cross product of the line direction with the offset from the start, divided by the
      // major-axis extent, is the pixel's distance from the true line along the minor axis.
      const double cross = std::fabs(double(c.x2 - c.x1) * (y - c.y1) - double(c.y2 - c.y1) * (x - c.x1));
      EXPECT_LE(cross / steps, 0.5 + 1e-9) << x << "," << y;
    });
  }
}

TEST(RasterLine, AntiAliasedCoverageSharesEachColumnBetweenTheTwoNearestRows) {
  RasterMemBitmap bitmap(20, 10);
  Fill(bitmap, kBlack);
  // The slope is 7/19, so each column's ideal y falls between two rows.
  RasterLine(&bitmap, 0, 0, 19, 7, kWhite, 1.0f, kRasterBlendCopy, true);
  for (int x = 0; x < 20; ++x) {
    const double y = 7.0 * x / 19.0;
    int column = 0;
    for (int row = 0; row < 10; ++row) {
      const int red = RasterRed(bitmap.Row(row)[x]);
      // Rows other than floor(y) and the one below it must stay black.
      if (row != int(std::floor(y)) && row != int(std::floor(y)) + 1) {
        EXPECT_EQ(red, 0);
      }
      column += red;
    }
    // The two shared rows together carry about one full pixel of coverage.
    EXPECT_NEAR(column, 255, 2) << x;
    // The upper row gets 1 minus the fractional part of y; at x=3, y = 21/19 = 1.105, so row 1
    // gets about 228.
    EXPECT_NEAR(RasterRed(bitmap.Row(int(std::floor(y)))[x]), 255 * (1.0 - (y - std::floor(y))), 1.5);
  }
}

TEST(RasterCurves, CircleOutlinesKeepToTheirRadius) {
  for (bool antiAlias : {false, true}) {
    RasterMemBitmap bitmap(40, 40);
    Fill(bitmap, kBlack);
    RasterCircle(&bitmap, 20.0f, 19.5f, 12.0f, kWhite, 1.0f, kRasterBlendCopy, antiAlias);
    ForEachChanged(bitmap, kBlack, [&](int x, int y, RasterPixel) {
      // Plain outline pixels stay within half a pixel of the radius, anti-aliased ones within one
      // pixel.
      EXPECT_LT(std::fabs(DistanceFrom(x, y, 20.0, 19.5) - 12.0), antiAlias ? 1.0 : 0.5);
    });
    if (antiAlias) {
      // Total ink is near the circumference 2*pi*12, about 75.4 pixels, within 3%.
      EXPECT_NEAR(InkOf(bitmap), 2 * kPi * 12.0, 0.03 * 2 * kPi * 12.0);
    }
  }
}

TEST(RasterCurves, FilledCirclesCoverTheirArea) {
  for (bool antiAlias : {false, true}) {
    RasterMemBitmap bitmap(40, 40);
    Fill(bitmap, kBlack);
    RasterFillCircle(&bitmap, 19.0f, 20.0f, 10.0f, kWhite, 1.0f, kRasterBlendCopy, antiAlias);
    // Total ink is near the area pi*100, about 314.2 pixels, within 3% with or without
    // anti-aliasing.
    EXPECT_NEAR(InkOf(bitmap), kPi * 100.0, 0.03 * kPi * 100.0);
    ForEachChanged(bitmap, kBlack, [&](int x, int y, RasterPixel) {
      // A plain fill stays inside the radius; anti-aliased edges may reach half a pixel past it.
      EXPECT_LT(DistanceFrom(x, y, 19.0, 20.0), antiAlias ? 10.5 : 10.0 + 1e-9);
    });
    EXPECT_EQ(bitmap.Row(20)[19], kWhite);
  }
}

TEST(RasterCurves, ArcsRunClockwiseFromUp) {
  RasterMemBitmap bitmap(30, 30);
  Fill(bitmap, kBlack);
  // Angles are in radians: 0 points up and pi/2 points right.
  RasterArc(&bitmap, 15.0f, 15.0f, 10.0f, 0.0f, float(kPi / 2), kWhite, 1.0f, kRasterBlendCopy, false);
  EXPECT_EQ(bitmap.Row(5)[15], kWhite);   // straight up
  EXPECT_EQ(bitmap.Row(15)[25], kWhite);  // straight right
  EXPECT_EQ(bitmap.Row(25)[15], kBlack);
  // Only the upper-right quadrant may change; rows grow downward, so up means y <= 15.
  ForEachChanged(bitmap, kBlack, [](int x, int y, RasterPixel) {
    EXPECT_GE(x, 15);
    EXPECT_LE(y, 15);
  });
}

TEST(RasterCurves, RoundedRectangleOutlineBlendsEachPixelOnce) {
  for (int radius : {0, 3}) {
    RasterMemBitmap bitmap(30, 20);
    Fill(bitmap, kBlack);
    // Half opacity makes a pixel blended twice differ from one blended once, so overlaps where
    // corners meet the straight sides show up.
    RasterRoundRect(&bitmap, 2, 3, 20, 10, radius, kWhite, 0.5f, kRasterBlendCopy, false);
    // One half-opacity blend of white over black gives 128 in each colour channel.
    const RasterPixel once = RasterPack(255, 128, 128, 128);
    ForEachChanged(bitmap, kBlack, [&](int x, int y, RasterPixel p) {
      EXPECT_EQ(p, once) << x << "," << y;
      EXPECT_TRUE(RasterRect({2, 3, 20, 10}).Contains(x, y));
      // The strip one pixel inside the outline must stay black, so the outline is one pixel thick.
      EXPECT_FALSE(RasterRect({2 + radius + 1, 4, 18 - 2 * radius, 8}).Contains(x, y));  // nothing inside
    });
    EXPECT_EQ(bitmap.Row(3)[12], once);
    EXPECT_EQ(bitmap.Row(8)[21], once);
    // With radius 3 the corner pixel is cut away; with radius 0 the corner is square and drawn.
    EXPECT_EQ(bitmap.Row(3)[2], radius ? kBlack : once);
  }
}

TEST(RasterFills, TrianglesAndPolygonsTakeThePixelsInsideOrOnTheirOutline) {
  RasterMemBitmap bitmap(16, 16);
  Fill(bitmap, kBlack);
  RasterFillTriangle(&bitmap, 0, 0, 10, 0, 0, 10, kWhite, 1.0f, kRasterBlendCopy);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) EXPECT_EQ(bitmap.Row(y)[x], x + y <= 10 ? kWhite : kBlack) << x << "," << y;

  Fill(bitmap, kBlack);
  const int xs[] = {2, 8, 8, 2};
  const int ys[] = {2, 2, 6, 6};
  RasterFillConvexPolygon(&bitmap, xs, ys, 4, kWhite, 1.0f, kRasterBlendCopy);
  // Corners 2..8 by 2..6 inclusive give 7 by 5 = 35 pixels.
  EXPECT_EQ(CountChanged(bitmap, kBlack), 7 * 5);
  // A null y array and a zero vertex count both draw nothing, so the count stays the same.
  RasterFillConvexPolygon(&bitmap, xs, nullptr, 4, kBlack, 1.0f, kRasterBlendCopy);
  RasterFillConvexPolygon(&bitmap, xs, ys, 0, kBlack, 1.0f, kRasterBlendCopy);
  EXPECT_EQ(CountChanged(bitmap, kBlack), 7 * 5);
}

TEST(RasterFills, RectanglesAndPixels) {
  RasterMemBitmap bitmap(10, 10);
  Fill(bitmap, kBlack);
  RasterFillRect(&bitmap, 3, 4, 5, 2, kWhite, 1.0f, kRasterBlendCopy);
  ForEachChanged(bitmap, kBlack, [](int x, int y, RasterPixel) {
    EXPECT_TRUE(RasterRect({3, 4, 5, 2}).Contains(x, y));
  });
  // A 5 by 2 rectangle covers exactly 10 pixels.
  EXPECT_EQ(CountChanged(bitmap, kBlack), 10);
  RasterPutPixel(&bitmap, 9, 9, kWhite, 1.0f, kRasterBlendCopy);
  EXPECT_EQ(RasterGetPixel(&bitmap, 9, 9), kWhite);
  // Reads outside the bitmap or from a null bitmap return 0.
  EXPECT_EQ(RasterGetPixel(&bitmap, 10, 9), 0u);
  EXPECT_EQ(RasterGetPixel(&bitmap, -1, 0), 0u);
  EXPECT_EQ(RasterGetPixel(nullptr, 0, 0), 0u);
}

// Every drawing call, once with ordinary and once with extreme arguments, must stay inside the
// clip and leave a missing bitmap alone.
TEST(RasterShapes, EveryOperationHonoursTheClip) {
  using Draw = void (*)(RasterBitmap*, bool extreme);
  const struct {
    const char* name;
    Draw draw;
  } operations[] = {
      {"line", [](RasterBitmap* b,
                  bool e) { RasterLine(b, e ? INT_MIN : 0, 0, e ? INT_MAX : 19, 19, kWhite, 1.0f, 0, false); }},
      {"aa line",
       [](RasterBitmap* b, bool e) { RasterLine(b, 0, e ? INT_MAX : 19, 19, e ? INT_MIN : 0, kWhite, 1.0f, 0, true); }},
      {"arc", [](RasterBitmap* b, bool e) { RasterArc(b, 10, 10, e ? 1e30f : 5, -7.0f, 7.0f, kWhite, 1.0f, 0, true); }},
      {"circle",
       [](RasterBitmap* b, bool e) { RasterCircle(b, e ? -1e9f : 10, 10, e ? 1e9f + 10 : 5, kWhite, 1.0f, 0, false); }},
      {"disc", [](RasterBitmap* b, bool e) { RasterFillCircle(b, 10, 10, e ? 3e38f : 9, kWhite, 1.0f, 0, true); }},
      {"round rect",
       [](RasterBitmap* b, bool e) {
         // With extreme arguments x plus width lies far outside the int range.
         RasterRoundRect(b, e ? INT_MIN : 8, 8, e ? INT_MAX : 12, 12, e ? INT_MAX : 2, kWhite, 1.0f, 0, true);
       }},
      {"rect",
       [](RasterBitmap* b, bool e) {
         RasterFillRect(b, e ? INT_MIN : 0, 0, e ? INT_MAX : 20, e ? INT_MAX : 20, kWhite, 1.0f, 0);
       }},
      {"triangle",
       [](RasterBitmap* b, bool e) {
         RasterFillTriangle(b, e ? INT_MIN : 0, 0, e ? INT_MAX : 19, 0, 10, e ? INT_MAX : 19, kWhite, 1.0f, 0);
       }},
      {"polygon",
       [](RasterBitmap* b, bool e) {
         const int xs[] = {e ? INT_MIN : 0, 19, 19, 0};
         const int ys[] = {0, e ? INT_MIN : 0, e ? INT_MAX : 19, 19};
         RasterFillConvexPolygon(b, xs, ys, 4, kWhite, 1.0f, 0);
       }},
      {"pixel",
       [](RasterBitmap* b, bool e) {
         // Extreme x values near INT_MAX put every pixel far off the bitmap.
         for (int i = 0; i < 20; ++i) RasterPutPixel(b, e ? INT_MAX - i : i, i, kWhite, 1.0f, 0);
       }},
  };
  const RasterRect clip{5, 6, 8, 7};
  for (const auto& operation : operations) {
    for (bool extreme : {false, true}) {
      SCOPED_TRACE(std::string(operation.name) + (extreme ? " extreme" : ""));
      RasterMemBitmap bitmap(20, 20);
      // kSentinel marks untouched pixels with a value none of the operations draws.
      Fill(bitmap, kSentinel);
      bitmap.SetClip(clip);
      operation.draw(&bitmap, extreme);
      ForEachChanged(bitmap, kSentinel,
                     [&](int x, int y, RasterPixel) { EXPECT_TRUE(clip.Contains(x, y)) << x << "," << y; });
      if (!extreme) {
        // Only ordinary arguments must draw something inside the clip; extreme ones may draw
        // nothing there.
        EXPECT_GT(CountChanged(bitmap, kSentinel), 0);
      }
      // Drawing onto a null bitmap must return without effect.
      operation.draw(nullptr, extreme);
    }
  }
}
