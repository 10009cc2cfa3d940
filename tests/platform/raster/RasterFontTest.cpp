/*
 * Exercises platform fonts made from a RasterFontRequest and the RasterCachedFont that draws with
 * them: cell and em heights, requests that give no font, measuring, alignment, italic and turned
 * text, edge quality, colour alpha, clipping and malformed UTF-8. Most tests draw black text on a
 * white bitmap, take the bounds of the changed pixels and check them against a box measured with
 * kRasterTextMeasure, allowing one pixel either side. MakeFont returns null when no platform font
 * can be made, and each test asserts it got one before drawing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/raster/RasterCachedFont.h"
#include "tests/platform/raster/RasterTestSupport.h"

namespace {

const RasterPixel kWhite = RasterPack(255, 255, 255, 255);
const RasterPixel kBlack = RasterPack(255, 0, 0, 0);
// Single line, not clipped to its rectangle and centred vertically; most drawing tests use it.
constexpr int kCaptionFormat = kRasterTextNoClip | kRasterTextSingleLine | kRasterTextVCentre;

// Defaults to regular weight 400 and quality 0; the new RasterCachedFont takes ownership of the
// platform font.
std::unique_ptr<RasterCachedFont> MakeFont(int height, int weight = 400, int quality = 0, const char* face = "Arial") {
  RasterFontRequest request;
  request.height = height;
  request.weight = weight;
  request.quality = quality;
  request.faceName = face;
  auto platformFont = RasterCreatePlatformFont(request);
  if (!platformFont) return nullptr;
  auto font = std::make_unique<RasterCachedFont>();
  font->SetPlatformFont(std::move(platformFont));
  return font;
}

RasterTextBox Measure(RasterCachedFont& font, const char* text, RasterTextBox box, int format) {
  // With a null bitmap and kRasterTextMeasure nothing is drawn; DrawText writes the text's extent
  // into right and bottom of the copy, which is returned.
  font.DrawText(nullptr, text, -1, &box, format | kRasterTextMeasure);
  return box;
}

// The smallest rectangle holding every pixel that changed.
RasterRect InkBounds(const RasterBitmap& bitmap, RasterPixel background) {
  // Starts from an impossible box so the first changed pixel sets all four edges: one changed
  // pixel at (4,7) gives {4, 7, 1, 1}; if nothing changed right stays −1 and an empty rectangle is
  // returned.
  int left = bitmap.Width(), top = bitmap.Height(), right = -1, bottom = -1;
  ForEachChanged(bitmap, background, [&](int x, int y, RasterPixel) {
    left = std::min(left, x);
    top = std::min(top, y);
    right = std::max(right, x);
    bottom = std::max(bottom, y);
  });
  return right < 0 ? RasterRect{} : RasterRect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

TEST(RasterPlatformFont, PositiveHeightsAreCellHeights) {
  for (int height : {8, 11, 12, 16, 24, 40}) {
    RasterFontRequest request;
    request.height = height;
    request.faceName = "Arial";
    auto font = RasterCreatePlatformFont(request);
    ASSERT_NE(font, nullptr) << height;
    // A positive height is the full cell, ascent plus descent, to within one pixel; for −40 the
    // cell is expected near 44.7.
    EXPECT_NEAR(font->Ascent() + font->Descent(), height, 1) << height;
    request.height = -height;  // em size: Arial's cell is about 1.117 em
    auto emFont = RasterCreatePlatformFont(request);
    ASSERT_NE(emFont, nullptr);
    EXPECT_NEAR(emFont->Ascent() + emFont->Descent(), height * 1.117, 1.0) << height;
  }
}

// A null face name and heights of 2^20 and INT_MIN give no font, but an unknown face still gives
// one.
TEST(RasterPlatformFont, UnservableRequestsGiveNull) {
  RasterFontRequest request;
  request.faceName = nullptr;
  EXPECT_EQ(RasterCreatePlatformFont(request), nullptr);
  request.faceName = "Arial";
  for (int height : {1 << 20, INT_MIN}) {
    request.height = height;
    EXPECT_EQ(RasterCreatePlatformFont(request), nullptr);
  }
  request.height = 12;
  request.faceName = "No Such Face";  // substituted, as the platform substitutes unknown faces
  EXPECT_NE(RasterCreatePlatformFont(request), nullptr);
}

TEST(RasterCachedFont, WithoutPlatformFontOrTextNothingHappens) {
  RasterCachedFont font;
  RasterMemBitmap bitmap(20, 20);
  RasterTextBox box{0, 0, 20, 20};
  EXPECT_EQ(font.DrawText(&bitmap, "abc", -1, &box, 0), 0);
  auto real = MakeFont(12);
  ASSERT_NE(real, nullptr);
  EXPECT_EQ(real->DrawText(&bitmap, nullptr, -1, &box, 0), 0);
  EXPECT_EQ(real->DrawText(&bitmap, "abc", -1, nullptr, 0), 0);
  // A new bitmap starts zeroed, so no pixel differing from 0 proves none of the three calls drew.
  EXPECT_EQ(CountChanged(bitmap, 0), 0);
}

TEST(RasterCachedFont, MeasuringSetsRightAndBottomOnly) {
  auto font = MakeFont(12);
  ASSERT_NE(font, nullptr);
  const RasterTextBox box = Measure(*font, "v1.1.1", {100, 10, 0, 0}, kCaptionFormat | kRasterTextCentre);
  // Measuring leaves left and top where they were and sets right and bottom, here a 12-pixel-high
  // box starting at (100, 10).
  EXPECT_EQ(box.left, 100);
  EXPECT_EQ(box.top, 10);
  EXPECT_GT(box.right - box.left, 15);
  EXPECT_LT(box.right - box.left, 45);
  EXPECT_EQ(box.bottom - box.top, 12);
  const RasterTextBox wider = Measure(*font, "v1.1.1 v1.1.1", {0, 0, 0, 0}, 0);
  EXPECT_GT(wider.right, box.right - box.left);
  RasterTextBox cut{0, 0, 0, 0};
  // Passing 6 as the length measures only "v1.1.1", so the result must equal the full measurement
  // of that string.
  font->DrawText(nullptr, "v1.1.1 v1.1.1", 6, &cut, kRasterTextMeasure);
  EXPECT_EQ(cut.right, box.right - box.left);
  auto bold = MakeFont(12, 700);
  ASSERT_NE(bold, nullptr);
  EXPECT_GT(Measure(*bold, "Generic Instrument", {}, 0).right, Measure(*font, "Generic Instrument", {}, 0).right);
}

TEST(RasterCachedFont, TextStaysInItsMeasuredBoxAlignedInTheRectangle) {
  auto font = MakeFont(12);
  ASSERT_NE(font, nullptr);
  font->SetTextColour(kBlack);
  const char* text = "Generic Instrument";
  const RasterTextBox measured = Measure(*font, text, {0, 0, 0, 0}, 0);
  const int w = measured.right;
  const int h = measured.bottom;
  const RasterTextBox area{60, 20, 260, 50};
  const struct {
    int flag;
    int left;
  } alignments[] = {
      {0, area.left},
      {kRasterTextCentre, (area.left + area.right) / 2 - w / 2},
      {kRasterTextRight, area.right - w},
  };
  for (const auto& alignment : alignments) {
    SCOPED_TRACE(alignment.flag);
    RasterMemBitmap bitmap(320, 80);
    Fill(bitmap, kWhite);
    RasterTextBox box = area;
    // DrawText returns the drawn height, the same h that measuring gave.
    EXPECT_EQ(font->DrawText(&bitmap, text, -1, &box, kCaptionFormat | alignment.flag), h);
    const RasterRect ink = InkBounds(bitmap, kWhite);
    ASSERT_FALSE(ink.IsEmpty());
    // The measured box, placed by the alignment and centred vertically, holds every drawn pixel.
    const int top = (area.top + area.bottom) / 2 - h / 2;
    EXPECT_GE(ink.x, alignment.left - 1);
    EXPECT_LE(ink.x + ink.w, alignment.left + w + 1);
    EXPECT_GE(ink.y, top - 1);
    EXPECT_LE(ink.y + ink.h, top + h + 1);
    if (alignment.flag == kRasterTextCentre) {
      EXPECT_NEAR(ink.x + ink.w / 2.0, (area.left + area.right) / 2.0, 1.5);
    }
  }
}

TEST(RasterCachedFont, ItalicSlantsTheStrokes) {
  std::vector<RasterRect> inks;
  for (bool italic : {false, true}) {
    RasterFontRequest request;
    request.height = 30;
    request.italic = italic;
    request.faceName = "Arial";
    RasterCachedFont font;
    font.SetPlatformFont(RasterCreatePlatformFont(request));
    font.SetTextColour(kBlack);
    RasterMemBitmap bitmap(40, 40);
    Fill(bitmap, kWhite);
    RasterTextBox box{0, 0, 40, 40};
    font.DrawText(&bitmap, "l", -1, &box, kRasterTextVCentre);
    inks.push_back(InkBounds(bitmap, kWhite));
  }
  // An upright l is a bar a few pixels wide; the slanted one leans over several more columns.
  EXPECT_GE(inks[1].w, inks[0].w + 3);
}

TEST(RasterCachedFont, TurnedTextStaysInItsMeasuredBox) {
  auto upright = MakeFont(14);
  ASSERT_NE(upright, nullptr);
  const RasterTextBox flat = Measure(*upright, "Generic", {}, 0);
  for (int escapement : {900, 450, -300}) {
    SCOPED_TRACE(escapement);
    RasterFontRequest request;
    request.height = 14;
    request.escapement = escapement;
    request.faceName = "Arial";
    RasterCachedFont font;
    font.SetPlatformFont(RasterCreatePlatformFont(request));
    font.SetTextColour(kBlack);
    const RasterTextBox measured = Measure(font, "Generic", {}, 0);
    // The other escapements only check that the ink stays inside the measured box.
    if (escapement == 900) {  // reads upwards: the upright box turned on its side
      EXPECT_NEAR(measured.bottom, flat.right, 2);
      EXPECT_NEAR(measured.right, flat.bottom, 2);
    }
    RasterMemBitmap bitmap(120, 120);
    Fill(bitmap, kWhite);
    RasterTextBox box{10, 10, 110, 110};
    font.DrawText(&bitmap, "Generic", -1, &box, kRasterTextCentre | kRasterTextVCentre);
    const RasterRect ink = InkBounds(bitmap, kWhite);
    ASSERT_FALSE(ink.IsEmpty());
    // The box from 10 to 110 has its centre at 60, so centred text starts half the measured width
    // or height before it.
    const int left = 60 - measured.right / 2;
    const int top = 60 - measured.bottom / 2;
    EXPECT_GE(ink.x, left - 1);
    EXPECT_GE(ink.y, top - 1);
    EXPECT_LE(ink.x + ink.w, left + measured.right + 1);
    EXPECT_LE(ink.y + ink.h, top + measured.bottom + 1);
  }
}

TEST(RasterCachedFont, QualityChoosesMonoOrGreyEdges) {
  for (int quality : {3, 4}) {
    auto font = MakeFont(16, 400, quality);
    ASSERT_NE(font, nullptr);
    font->SetTextColour(kBlack);
    RasterMemBitmap bitmap(120, 30);
    Fill(bitmap, kWhite);
    RasterTextBox box{0, 0, 120, 30};
    font->DrawText(&bitmap, "Snare Room", -1, &box, kCaptionFormat);
    int grey = 0;
    // Counts changed pixels that are not pure black: anti-aliased edges leave grey pixels.
    ForEachChanged(bitmap, kWhite, [&](int, int, RasterPixel p) { grey += p != kBlack; });
    if (quality == 3) {
      // Quality 3 must draw only pure black, quality 4 more than ten grey pixels.
      EXPECT_EQ(grey, 0);
    } else {
      EXPECT_GT(grey, 10);
    }
  }
}

TEST(RasterCachedFont, ColourAlphaWeighsTheTextOnlyWhenAskedTo) {
  auto font = MakeFont(16, 400, 3);
  ASSERT_NE(font, nullptr);
  font->SetTextColour(RasterPack(128, 0, 0, 0));
  for (bool useAlpha : {false, true}) {
    RasterMemBitmap bitmap(60, 30);
    Fill(bitmap, kWhite);
    RasterTextBox box{0, 0, 60, 30};
    font->DrawText(&bitmap, "Tom", -1, &box, kCaptionFormat | (useAlpha ? kRasterTextUseColourAlpha : 0));
    int darkest = 255;
    ForEachChanged(bitmap, kWhite, [&](int, int, RasterPixel p) { darkest = std::min(darkest, RasterRed(p)); });
    // With alpha 128 honoured, white is moved 128/255 of the way to black: 255 − 128 = 127;
    // ignored, quality 3 draws solid black, 0.
    EXPECT_EQ(darkest, useAlpha ? 127 : 0);
  }
}

TEST(RasterCachedFont, DrawingHonoursTheBitmapClipAndWithoutNoClipTheRectangle) {
  auto font = MakeFont(20);
  ASSERT_NE(font, nullptr);
  font->SetTextColour(kBlack);
  const RasterRect clip{10, 0, 15, 40};
  for (int format : {kCaptionFormat, kRasterTextVCentre}) {
    RasterMemBitmap bitmap(100, 40);
    Fill(bitmap, kWhite);
    bitmap.SetClip(clip);
    RasterTextBox box{0, 0, 100, 40};
    font->DrawText(&bitmap, "Cymbals", -1, &box, format);
    // Even with kRasterTextNoClip the bitmap's clip from x 10 to 25 bounds every drawn pixel, and
    // some text must still appear inside it.
    ForEachChanged(bitmap, kWhite, [&](int x, int y, RasterPixel) { EXPECT_TRUE(clip.Contains(x, y)); });
    EXPECT_GT(CountChanged(bitmap, kWhite), 0);
  }
  RasterMemBitmap bitmap(100, 40);
  Fill(bitmap, kWhite);
  RasterTextBox narrow{0, 0, 12, 40};
  // Without kRasterTextNoClip a 12-pixel-wide rectangle cuts the text, so no ink may appear at x
  // 12 or beyond.
  font->DrawText(&bitmap, "Cymbals", -1, &narrow, kRasterTextVCentre);
  ForEachChanged(bitmap, kWhite, [](int x, int, RasterPixel) { EXPECT_LT(x, 12); });
}

TEST(RasterCachedFont, MalformedUtf8DrawsWithoutReadingPastTheText) {
  auto font = MakeFont(12);
  ASSERT_NE(font, nullptr);
  // Truncated and invalid multi-byte sequences with no terminating zero; the explicit length is
  // the only end, so any read past these nine bytes would leave the array.
  const char bytes[] = {'A', char(0xE2), char(0x82), char(0xC3), char(0xF4), char(0x90), 'z', char(0xFF), char(0xE2)};
  RasterMemBitmap bitmap(200, 20);
  RasterTextBox box{0, 0, 200, 20};
  EXPECT_GT(font->DrawText(&bitmap, bytes, int(sizeof bytes), &box, kCaptionFormat), 0);
}
