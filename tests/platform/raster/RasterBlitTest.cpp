/*
 * Checks RasterBlit's blend arithmetic against hand-worked 8-bit results, its clipping against
 * both bitmaps and the destination clip, and a blit from a bitmap onto itself. Each blend case
 * packs one destination and one source pixel into 1 by 1 bitmaps, blits them with the case's alpha
 * and mode, and compares all four channels. The clipping test rebuilds, pixel by pixel, which
 * destination pixels the blit may change, and expects every other pixel to keep kSentinel.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/raster/RasterBlend.h"
#include "platform/raster/RasterBlit.h"
#include "tests/platform/raster/RasterTestSupport.h"

namespace {

struct BlendCase {
  const char* name;
  // Channels are listed alpha, red, green, blue, the order RasterPack takes them in.
  int dest[4];  // alpha, red, green, blue
  int src[4];
  // alpha is the extra weight handed to RasterBlit, separate from the source pixel's own alpha;
  // mode is a combination of kRasterBlend flags.
  float alpha;
  int mode;
  int expected[4];
};

// Packs with the default layout, the same one the channel readers use in the test below.
RasterPixel Pack(const int (&c)[4]) { return RasterPack(c[0], c[1], c[2], c[3]); }

// Worked by hand from the blend formulas; each row pins one rounding or saturation rule.
const BlendCase kBlendCases[] = {
    {"copy", {255, 10, 20, 30}, {128, 200, 100, 50}, 1.0f, kRasterBlendCopy, {128, 200, 100, 50}},
    {"copy half", {255, 10, 20, 30}, {128, 200, 100, 50}, 0.5f, kRasterBlendCopy, {192, 105, 60, 40}},
    {"copy above one", {255, 10, 20, 30}, {128, 200, 100, 50}, 7.0f, kRasterBlendCopy, {128, 200, 100, 50}},
    {"unknown operation copies", {255, 10, 20, 30}, {128, 200, 100, 50}, 1.0f, 0x7F, {128, 200, 100, 50}},
    {"source alpha", {255, 10, 20, 30}, {128, 200, 100, 50}, 1.0f, kRasterBlendUseSourceAlpha, {255, 106, 60, 40}},
    {"source alpha over clear",
     {0, 10, 20, 30},
     {128, 200, 100, 50},
     1.0f,
     kRasterBlendUseSourceAlpha,
     {128, 106, 60, 40}},
    {"transparent source", {255, 10, 20, 30}, {0, 200, 100, 50}, 1.0f, kRasterBlendUseSourceAlpha, {255, 10, 20, 30}},
    {"source alpha quarter", {0, 10, 20, 30}, {255, 200, 100, 50}, 0.25f, kRasterBlendUseSourceAlpha, {64, 58, 40, 35}},
    {"add", {255, 10, 20, 30}, {128, 200, 100, 50}, 1.0f, kRasterBlendAdd, {255, 210, 120, 80}},
    {"add saturates", {0, 100, 250, 0}, {0, 200, 10, 0}, 1.0f, kRasterBlendAdd, {0, 255, 255, 0}},
    {"add source alpha",
     {255, 10, 20, 30},
     {128, 200, 100, 50},
     1.0f,
     kRasterBlendAdd | kRasterBlendUseSourceAlpha,
     {255, 111, 70, 55}},
    {"dodge", {255, 10, 20, 30}, {128, 200, 100, 50}, 1.0f, kRasterBlendDodge, {255, 46, 32, 37}},
    {"dodge by white", {0, 10, 0, 200}, {0, 255, 255, 0}, 1.0f, kRasterBlendDodge, {0, 255, 255, 200}},
    {"zero alpha", {255, 10, 20, 30}, {128, 200, 100, 50}, 0.0f, kRasterBlendCopy, {255, 10, 20, 30}},
    {"not a number", {255, 10, 20, 30}, {128, 200, 100, 50}, NAN, kRasterBlendAdd, {255, 10, 20, 30}},
};

}  // namespace

TEST(RasterBlend, ModesGiveTheirExact8BitResults) {
  for (const BlendCase& c : kBlendCases) {
    SCOPED_TRACE(c.name);
    RasterMemBitmap dest(1, 1);
    RasterMemBitmap src(1, 1);
    dest.Row(0)[0] = Pack(c.dest);
    src.Row(0)[0] = Pack(c.src);
    // For "copy half" the weight 0.5 moves each channel halfway toward the source: red 10 + (200 −
    // 10) × 0.5 = 105, green 60, blue 40, and alpha 255 toward 128 gives 191.5, stored as 192.
    RasterBlit(&dest, &src, 0, 0, 0, 0, 1, 1, c.alpha, c.mode);
    const RasterPixel got = dest.Row(0)[0];
    EXPECT_EQ(RasterAlpha(got), c.expected[0]);
    EXPECT_EQ(RasterRed(got), c.expected[1]);
    EXPECT_EQ(RasterGreen(got), c.expected[2]);
    EXPECT_EQ(RasterBlue(got), c.expected[3]);
  }
}

TEST(RasterBlit, ClipsToBothBitmapsAndTheClip) {
  RasterMemBitmap src(4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) src.Row(y)[x] = RasterPack(255, x, y, 9);
  struct Case {
    int destX, destY, srcX, srcY, w, h;
    RasterRect clip;
  } cases[] = {
      {1, 1, -2, -1, 10, 10, {0, 0, 8, 8}},  // source starts before its bitmap
      {-3, 5, 0, 0, 4, 4, {0, 0, 8, 8}},     // destination starts before its bitmap, ends after
      {0, 0, 0, 0, 4, 4, {1, 2, 2, 1}},      // narrowed by the clip
      {6, 6, 2, 2, 100, 100, {0, 0, 8, 8}},  // both run past their bitmaps
  };
  for (const Case& c : cases) {
    RasterMemBitmap dest(8, 8);
    Fill(dest, kSentinel);
    dest.SetClip(c.clip);
    RasterBlit(&dest, &src, c.destX, c.destY, c.srcX, c.srcY, c.w, c.h, 1.0f, kRasterBlendCopy);
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 8; ++x) {
        const int sx = x - c.destX + c.srcX;
        const int sy = y - c.destY + c.srcY;
        // A pixel may change only if it is in the requested rectangle, its source pixel exists and
        // the clip contains it; in the first case destination (1,1) maps to source (−2,−1), so the
        // first copied pixel is destination (3,2) from source (0,0).
        const bool inside = x >= c.destX && x < c.destX + c.w && y >= c.destY && y < c.destY + c.h &&
                            src.Bounds().Contains(sx, sy) && c.clip.Contains(x, y);
        EXPECT_EQ(dest.Row(y)[x], inside ? src.Row(sy)[sx] : kSentinel) << x << "," << y;
      }
    }
  }
}

TEST(RasterBlit, OverlappingBlitWithinOneBitmapReadsTheOriginalPixels) {
  RasterMemBitmap bitmap(6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) bitmap.Row(y)[x] = RasterPack(255, x, y, 0);
  // The destination lies one pixel down and right of the source inside the same bitmap; a blit
  // that read pixels it had already written would repeat the first column and row across the copy.
  // All pixels are opaque, so source-alpha blending leaves copied values unchanged.
  RasterBlit(&bitmap, &bitmap, 1, 1, 0, 0, 5, 5, 1.0f, kRasterBlendUseSourceAlpha);
  for (int y = 1; y < 6; ++y)
    for (int x = 1; x < 6; ++x) EXPECT_EQ(bitmap.Row(y)[x], RasterPack(255, x - 1, y - 1, 0));
}
