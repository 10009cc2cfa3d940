/*
 * Checks the raster layer's pixel packing, bitmap storage, clipping and whole-bitmap copy.
 * RasterPack places alpha, red, green and blue in one 32-bit pixel under a channel layout, and the
 * RasterAlpha family reads them back under the same layout. Bitmaps pad each row to a row span,
 * start zeroed, refuse sizes they cannot hold without losing their old pixels, and keep their clip
 * inside their bounds. RasterCopy gives the destination the source's size and pixels. Fill and
 * kSentinel come from the shared test support.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "platform/raster/RasterBlit.h"
#include "platform/raster/RasterSysBitmap.h"
#include "platform/raster/RasterTextFormat.h"
#include "tests/platform/raster/RasterTestSupport.h"

TEST(RasterPacking, BothPlatformOrdersPutTheChannelsWhereTheirPresentersReadThem) {
  // Arguments are alpha, red, green, blue: the Windows layout puts alpha in the top byte and blue
  // in the bottom one, the macOS layout the reverse; the memory-order checks assume a
  // little-endian host.
  const RasterPixel win = RasterPack(0x11, 0x22, 0x33, 0x44, kRasterWinLayout);
  const RasterPixel mac = RasterPack(0x11, 0x22, 0x33, 0x44, kRasterMacLayout);
  EXPECT_EQ(win, 0x11223344u);
  EXPECT_EQ(mac, 0x44332211u);
  unsigned char bytes[4];
  std::memcpy(bytes, &win, 4);  // Windows memory order: B, G, R, A
  EXPECT_EQ(bytes[0], 0x44);
  EXPECT_EQ(bytes[3], 0x11);
  std::memcpy(bytes, &mac, 4);  // macOS memory order: A, R, G, B
  EXPECT_EQ(bytes[0], 0x11);
  EXPECT_EQ(bytes[1], 0x22);
  EXPECT_EQ(bytes[3], 0x44);
  for (RasterChannelLayout layout : {kRasterWinLayout, kRasterMacLayout}) {
    // Masking to 8 bits turns 0x1AB into 0xAB and -1 into 0xFF, under either layout.
    const RasterPixel p = RasterPack(0x1AB, 0x2CD, -1, 0x0EF, layout);  // each field masked to 8 bits
    EXPECT_EQ(RasterAlpha(p, layout), 0xAB);
    EXPECT_EQ(RasterRed(p, layout), 0xCD);
    EXPECT_EQ(RasterGreen(p, layout), 0xFF);
    EXPECT_EQ(RasterBlue(p, layout), 0xEF);
  }
}

TEST(RasterPacking, TheBuildUsesItsPlatformsOrderAndTextFormatValues) {
#if defined(VB_RASTER_MAC_PACKING)
  EXPECT_EQ(kRasterLayout.alphaShift, kRasterMacLayout.alphaShift);
  EXPECT_EQ(kRasterTextNoClip | kRasterTextSingleLine | kRasterTextVCentre, 0x142);
  EXPECT_EQ(kRasterTextCentre, 4);
  EXPECT_EQ(kRasterTextRight, 0x20);
  EXPECT_EQ(kRasterTextMeasure, 1);
#else
  EXPECT_EQ(kRasterLayout.alphaShift, kRasterWinLayout.alphaShift);
  EXPECT_EQ(kRasterTextNoClip | kRasterTextSingleLine | kRasterTextVCentre, 0x124);
  EXPECT_EQ(kRasterTextCentre, 1);
  EXPECT_EQ(kRasterTextRight, 2);
  EXPECT_EQ(kRasterTextMeasure, 0x400);
#endif
  EXPECT_EQ(kRasterTextUseColourAlpha, 0x40000000);
}

TEST(RasterBitmap, RowsAlignToFourPixelsAndStartZeroed) {
  RasterMemBitmap bitmap(5, 3);
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.Height(), 3);
  // Rows are padded to a multiple of four pixels: 5 becomes 8, and 401 becomes 404 for a
  // RasterSysBitmap; passing 1 as the third argument gives an unpadded span of 5.
  EXPECT_EQ(bitmap.RowSpan(), 8);
  for (int i = 0; i < 8 * 3; ++i) EXPECT_EQ(bitmap.Pixels()[i], 0u);
  EXPECT_EQ(RasterMemBitmap(5, 3, 1).RowSpan(), 5);
  EXPECT_EQ(RasterSysBitmap(401, 2).RowSpan(), 404);

  RasterMemBitmap empty;
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.Pixels(), nullptr);
  EXPECT_TRUE(empty.Clip().IsEmpty());
}

TEST(RasterBitmap, RefusedSizesLeaveTheBitmapAsItWas) {
  RasterMemBitmap bitmap(4, 4);
  Fill(bitmap, kSentinel);
  // Negative sizes, an INT_MAX width and 16384 by 16384 are all refused, and after each refusal
  // the bitmap is still 4 wide with the sentinel in its last pixel.
  for (auto size : {std::pair{-1, 4}, {4, -1}, {INT_MAX, 1}, {1 << 14, 1 << 14}}) {
    EXPECT_FALSE(bitmap.Resize(size.first, size.second));
    EXPECT_EQ(bitmap.Width(), 4);
    EXPECT_EQ(bitmap.Row(3)[3], kSentinel);
  }
  EXPECT_TRUE(RasterMemBitmap(INT_MAX, INT_MAX).Pixels() == nullptr);
}

TEST(RasterBitmap, ClipStaysInsideTheBitmapAndResizeResetsIt) {
  RasterMemBitmap bitmap(10, 10);
  // The rectangle spans x from -5 to 3 and y from 3 to 103; cut to the 10 by 10 bitmap it becomes
  // x 0 to 3 and y 3 to 10, that is width 3 and height 7.
  bitmap.SetClip({-5, 3, 8, 100});
  EXPECT_EQ(bitmap.Clip().x, 0);
  EXPECT_EQ(bitmap.Clip().y, 3);
  EXPECT_EQ(bitmap.Clip().w, 3);
  EXPECT_EQ(bitmap.Clip().h, 7);
  bitmap.SetClip({20, 20, 5, 5});
  EXPECT_TRUE(bitmap.Clip().IsEmpty());
  ASSERT_TRUE(bitmap.Resize(6, 2));
  // After Resize the clip is the whole new bitmap again, even though the last clip was empty.
  EXPECT_EQ(bitmap.Clip().w, 6);
  EXPECT_EQ(bitmap.Clip().h, 2);
}

TEST(RasterCopy, DestinationTakesSizeAndPixels) {
  RasterMemBitmap src(3, 2);
  Fill(src, kSentinel);
  src.Row(1)[2] = 7;
  RasterMemBitmap dest;
  ASSERT_TRUE(RasterCopy(&dest, &src));
  EXPECT_EQ(dest.Width(), 3);
  EXPECT_EQ(dest.Height(), 2);
  EXPECT_EQ(dest.Row(0)[0], kSentinel);
  EXPECT_EQ(dest.Row(1)[2], 7u);
  // A null destination or source fails; copying an empty bitmap succeeds and empties the
  // destination.
  EXPECT_FALSE(RasterCopy(nullptr, &src));
  EXPECT_FALSE(RasterCopy(&dest, nullptr));
  RasterMemBitmap empty;
  ASSERT_TRUE(RasterCopy(&dest, &empty));
  EXPECT_EQ(dest.Width(), 0);
}
