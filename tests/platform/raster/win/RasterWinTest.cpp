// The raster kit's Windows side: the DIB-section system bitmap, PNG through the Windows Imaging Component
// (memory, files and module resources) and GDI glyphs.
#include <gtest/gtest.h>
#include <windows.h>
// windows.h renames DrawText to DrawTextA, which would rename the kit's font call too.
#undef DrawText

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "platform/raster/RasterSysBitmap.h"
#include "platform/raster/RasterCachedFont.h"
#include "platform/raster/RasterPlatformFont.h"
#include "platform/raster/RasterPng.h"
#include "platform/raster/win/RasterPngResource.h"
#include "tests/platform/raster/win/PngReference.h"
#include "tests/platform/raster/win/RasterWinTestResources.h"

namespace {

// The device context shares the bitmap's pixel memory, so kit writes and GDI reads see the same
// data.
TEST(RasterSysBitmapWin, DeviceContextShowsThePixelsTopDown) {
  RasterSysBitmap surface(6, 4);
  HDC dc = static_cast<HDC>(surface.DeviceContext());
  ASSERT_NE(nullptr, dc);
  // The row span is wider than 6 pixels; here it is 8, and 12 for a width of 9 below.
  EXPECT_EQ(8, surface.RowSpan());
  surface.Row(0)[1] = RasterPack(255, 10, 20, 30);
  surface.Row(3)[5] = RasterPack(255, 200, 100, 50);
  // Flushes GDI's batch so that reads and writes on either side happen before the next check.
  GdiFlush();
  // GDI reads the same memory: row 0 of the bitmap is the top row of the device context.
  EXPECT_EQ(RGB(10, 20, 30), GetPixel(dc, 1, 0));
  EXPECT_EQ(RGB(200, 100, 50), GetPixel(dc, 5, 3));
  // An untouched pixel reads black, so a new section starts zeroed.
  EXPECT_EQ(RGB(0, 0, 0), GetPixel(dc, 0, 0));

  // GDI drawing lands in the pixels the kit sees.
  SetPixel(dc, 2, 2, RGB(1, 2, 3));
  GdiFlush();
  // GDI's RGB(1,2,3) shows up as red 1 and blue 3, so the channel order agrees.
  EXPECT_EQ(1, RasterRed(surface.Row(2)[2]));
  EXPECT_EQ(3, RasterBlue(surface.Row(2)[2]));
}

TEST(RasterSysBitmapWin, ResizeGivesAFreshSectionAndEmptyHasNone) {
  RasterSysBitmap surface(4, 4);
  surface.Row(1)[1] = RasterPack(255, 9, 9, 9);
  ASSERT_TRUE(surface.Resize(9, 2));
  ASSERT_NE(nullptr, surface.DeviceContext());
  EXPECT_EQ(12, surface.RowSpan());
  // A resize gives fresh zeroed pixels rather than keeping the old ones.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_EQ(0u, surface.Row(y)[x]);
  ASSERT_TRUE(surface.Resize(0, 0));
  EXPECT_EQ(nullptr, surface.DeviceContext());
  EXPECT_EQ(nullptr, surface.Pixels());
  // Sizes the kit refuses leave the bitmap as it was.
  ASSERT_TRUE(surface.Resize(3, 3));
  // 2^40 pixels are refused, and the 3x3 bitmap and its device context remain.
  EXPECT_FALSE(surface.Resize(1 << 20, 1 << 20));
  EXPECT_EQ(3, surface.Width());
  EXPECT_NE(nullptr, surface.DeviceContext());
}

struct ReferencePng {
  const char* name;
  const unsigned char* data;
  size_t size;
  // Points to a height by width table of expected red, green, blue and alpha bytes.
  const unsigned char (*rgba)[kReferenceWidth][4];
  // WIC may narrow 16-bit samples by truncation rather than rounding.
  int tolerance;
};

const ReferencePng kReferences[] = {
    {"grey 8-bit", kGrey8Png, sizeof kGrey8Png, kGrey8Rgba, 0},
    {"palette with tRNS", kPaletteAlphaPng, sizeof kPaletteAlphaPng, kPaletteAlphaRgba, 0},
    {"RGBA 16-bit", kRgba16Png, sizeof kRgba16Png, kRgba16Rgba, 1},
};

TEST(RasterPngWin, DecodesEveryReferenceToStraightAlpha) {
  for (const ReferencePng& ref : kReferences) {
    SCOPED_TRACE(ref.name);
    auto bitmap = RasterLoadPngMemory(ref.data, ref.size);
    ASSERT_NE(nullptr, bitmap);
    ASSERT_EQ(kReferenceWidth, bitmap->Width());
    ASSERT_EQ(kReferenceHeight, bitmap->Height());
    for (int y = 0; y < kReferenceHeight; ++y)
      for (int x = 0; x < kReferenceWidth; ++x) {
        const RasterPixel p = bitmap->Row(y)[x];
        const int got[4] = {RasterRed(p), RasterGreen(p), RasterBlue(p), RasterAlpha(p)};
        // Channels are compared in red, green, blue, alpha order, within each reference's
        // tolerance.
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(ref.rgba[y][x][c], got[c], ref.tolerance) << x << "," << y << " " << c;
      }
  }
}

TEST(RasterPngWin, DamagedDataGivesNull) {
  const std::vector<unsigned char> whole(kGrey8Png, kGrey8Png + sizeof kGrey8Png);
  EXPECT_EQ(nullptr, RasterLoadPngMemory(whole.data(), whole.size() / 2));
  // Seven bytes is shorter than the 8-byte PNG signature.
  EXPECT_EQ(nullptr, RasterLoadPngMemory(whole.data(), 7));
  EXPECT_EQ(nullptr, RasterLoadPngMemory(nullptr, whole.size()));
  std::vector<unsigned char> notPng(whole);
  // Changes one signature byte, so the data is no longer recognised as PNG.
  notPng[1] = 'X';
  EXPECT_EQ(nullptr, RasterLoadPngMemory(notPng.data(), notPng.size()));
}

TEST(RasterPngWin, EncodedBitmapDecodesToTheSamePixels) {
  RasterMemBitmap original(7, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) original.Row(y)[x] = RasterPack(x * 40, y * 50, x * 30 + y, 255 - x * y);
  std::vector<unsigned char> encoded;
  ASSERT_TRUE(RasterEncodePng(&original, &encoded));
  auto decoded = RasterLoadPngMemory(encoded.data(), encoded.size());
  ASSERT_NE(nullptr, decoded);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) EXPECT_EQ(original.Row(y)[x], decoded->Row(y)[x]) << x << "," << y;

  const std::string path = testing::TempDir() + "raster_win_round_trip.png";
  ASSERT_TRUE(RasterWritePngFile(&original, path.c_str()));
  auto fromFile = RasterLoadPngFile(path.c_str());
  // The file is removed before the asserts so a failing check does not leave it behind.
  std::remove(path.c_str());
  ASSERT_NE(nullptr, fromFile);
  // Only the last pixel is checked on the file path; the full comparison was done in memory above.
  EXPECT_EQ(original.Row(4)[6], fromFile->Row(4)[6]);
  RasterMemBitmap empty;
  EXPECT_FALSE(RasterEncodePng(&empty, &encoded));
}

TEST(RasterPngWin, ResourcesOfTypePngLoadByIdentifier) {
  // A null name gives the test executable's own module, where the test resources are linked.
  HMODULE self = GetModuleHandleA(nullptr);
  auto bitmap = RasterLoadPngResource(self, kTestPngResource);
  ASSERT_NE(nullptr, bitmap);
  EXPECT_EQ(kReferenceWidth, bitmap->Width());
  // The palette reference's alpha at (1,0) shows that tRNS survives the resource path.
  EXPECT_EQ(kPaletteAlphaRgba[0][1][3], RasterAlpha(bitmap->Row(0)[1]));
  EXPECT_EQ(nullptr, RasterLoadPngResource(self, kMissingResource));
  // Both a missing identifier and a too-short resource give null.
  EXPECT_EQ(nullptr, RasterLoadPngResource(self, kTooShortResource));
}

RasterFontRequest Request(int height, int quality = 0) {
  RasterFontRequest request;
  request.height = height;
  request.quality = quality;
  request.faceName = "Arial";
  return request;
}

TEST(RasterFontWin, PositiveHeightIsTheCellHeight) {
  for (int height : {9, 14, 30}) {
    auto font = RasterCreatePlatformFont(Request(height));
    ASSERT_NE(nullptr, font) << height;
    // A positive height gives a font whose ascent plus descent equals that height.
    EXPECT_EQ(height, font->Ascent() + font->Descent()) << height;
  }
  // A height of 5000 is refused.
  EXPECT_EQ(nullptr, RasterCreatePlatformFont(Request(5000)));
}

TEST(RasterFontWin, GlyphsAreGreyScaleOrOneBitAndBlanksHaveOnlyAnAdvance) {
  struct Case {
    int quality;
    bool oneBit;
  };
  // Quality 0 gives grey-scale coverage, quality 3 one-bit coverage.
  for (const Case c : {Case{0, false}, Case{3, true}}) {
    SCOPED_TRACE(c.quality);
    auto font = RasterCreatePlatformFont(Request(40, c.quality));
    ASSERT_NE(nullptr, font);
    RasterPlatformFont::Glyph glyph;
    ASSERT_TRUE(font->RenderGlyph(U'O', &glyph));
    ASSERT_GT(glyph.width, 0);
    ASSERT_GT(glyph.height, 20);
    // A round glyph's advance exceeds half its inked width, and horizontal text has no vertical
    // advance.
    EXPECT_GT(glyph.advanceX, glyph.width / 2);
    EXPECT_EQ(0, glyph.advanceY);
    EXPECT_GT(glyph.top, 20);
    EXPECT_LE(glyph.top, font->Ascent());
    std::set<int> levels(glyph.coverage.begin(), glyph.coverage.end());
    // Some pixel is fully covered at either quality.
    EXPECT_TRUE(levels.count(255));
    if (c.oneBit)
      EXPECT_EQ((std::set<int>{0, 255}), levels);
    else
      EXPECT_GT(levels.size(), 2u);

    // A space has an advance but no bitmap.
    ASSERT_TRUE(font->RenderGlyph(U' ', &glyph));
    EXPECT_EQ(0, glyph.width);
    EXPECT_TRUE(glyph.coverage.empty());
    EXPECT_GT(glyph.advanceX, 0);
  }
}

TEST(RasterFontWin, CachedFontDrawsInsideTheBoxAndMeasuresWhatItDraws) {
  RasterCachedFont font;
  font.SetPlatformFont(RasterCreatePlatformFont(Request(20)));
  font.SetTextColour(RasterPack(255, 255, 255, 255));
  RasterMemBitmap canvas(120, 40);
  RasterTextBox measured{10, 5, 10, 5};
  // kRasterTextMeasure fills in the box's right and bottom without drawing.
  ASSERT_GT(font.DrawText(&canvas, "Gain", -1, &measured, kRasterTextMeasure), 0);
  RasterTextBox box{10, 5, 110, 35};
  ASSERT_GT(font.DrawText(&canvas, "Gain", -1, &box, 0), 0);
  int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (RasterAlpha(canvas.Row(y)[x]) != 0) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  // Text is compared by geometry: the inked area lies within the measured extent.
  ASSERT_GE(maxX, 0);
  EXPECT_GE(minX, 10);
  // Ink must lie within the measured box's right edge and above its bottom.
  EXPECT_LT(maxX, measured.right + 1);
  EXPECT_GE(minY, 5);
  EXPECT_LT(maxY, measured.bottom);
}

}  // namespace
