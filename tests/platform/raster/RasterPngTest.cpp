/*
 * Checks the PNG decoder against files written directly through libpng for a range of colour
 * types, bit depths, interlacing and transparency. Every decoded pixel is compared with an 8-bit
 * straight-alpha value that Expected recomputes from the same samples. A round-trip test encodes a
 * bitmap to a file, reads it back and checks that empty, null and unreachable inputs are refused.
 * A table of mutations damages a file made by RasterEncodePng in one way each and expects null
 * every time; header edits recompute the chunk CRC so that only the intended change is wrong.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/raster/RasterPng.h"
#include "tests/platform/raster/RasterTestSupport.h"

namespace {

// At 1, 2 or 4 bits a 7-pixel row ends partway through its last byte, so the decoder's handling of
// row padding is exercised.
constexpr int kWidth = 7;
constexpr int kHeight = 5;

// One image written straight through libpng: its samples, and the 8-bit RGBA it must decode to.
struct TestImage {
  // A libpng PNG_COLOR_TYPE_* value; it sets the channel count in ChannelsOf and the branch taken
  // in Expected.
  int colourType;
  int bitDepth;
  // True writes Adam7 interlacing instead of plain rows.
  bool interlaced;
  // Adds a tRNS chunk: an alpha table for palette images, otherwise a colour key of all-zero
  // samples.
  bool transparency;
};

// The largest sample a depth can hold, e.g. 15 at 4 bits.
int MaxSample(int depth) { return (1 << depth) - 1; }
// A sample for each pixel and channel that varies over the whole range of the bit depth.
int SampleAt(int x, int y, int channel, int depth) {
  // The modulo keeps the value inside 0..MaxSample; e.g. x=1, y=0, channel 0 at 4 bits gives 3*37
  // = 111, and 111 % 16 = 15.
  return ((x * 3 + y * 5 + channel * 7) * 37) % (MaxSample(depth) + 1);
}
// Scales to 0..255 rounding to nearest by adding half the divisor first; at 2 bits sample 1 gives
// (255+1)/3 = 85, and at 8 bits the value comes back unchanged.
int To8Bit(int sample, int depth) { return (sample * 255 + MaxSample(depth) / 2) / MaxSample(depth); }

// libpng write callback: the io pointer is the vector handed to png_set_write_fn, so each block
// libpng emits is appended in order.
void AppendBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

// Packs one row of samples the way PNG stores them: 16-bit samples as two bytes with the high byte
// first, smaller depths packed with the leftmost pixel in the most significant bits.
std::vector<unsigned char> PackSamples(const std::vector<int>& samples, int depth) {
  std::vector<unsigned char> bytes;
  if (depth == 16) {
    for (int s : samples) {
      bytes.push_back(static_cast<unsigned char>(s >> 8));
      bytes.push_back(static_cast<unsigned char>(s & 0xFF));
    }
    return bytes;
  }
  const int perByte = 8 / depth;
  // Rounds up so a partial last byte exists and starts at zero; 7 samples at 1 bit take one byte.
  bytes.assign((samples.size() + perByte - 1) / perByte, 0);
  // Sample i sits at shift 8 - depth*(i%perByte + 1); at 2 bits sample 1 shifts by 4.
  for (size_t i = 0; i < samples.size(); ++i)
    bytes[i / perByte] |= static_cast<unsigned char>(samples[i] << (8 - depth * (int(i % perByte) + 1)));
  return bytes;
}

// A palette pixel is a single index, so it counts as one channel; the default case covers RGB with
// alpha.
int ChannelsOf(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

bool WriteWithLibpng(const TestImage& image, std::vector<unsigned char>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng long-jumps here on any error after this point, so the write structures are freed and
  // failure is returned instead of continuing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, AppendBytes, nullptr);
  png_set_IHDR(png, info, kWidth, kHeight, image.bitDepth, image.colourType,
               image.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // Each entry is a formula of its index so Expected can recompute colour and alpha without the
  // table; blue and alpha wrap to a byte.
  png_color palette[256];
  png_byte paletteAlpha[256];
  for (int i = 0; i < 256; ++i) {
    palette[i] = {png_byte(i), png_byte(255 - i), png_byte(i * 7)};
    paletteAlpha[i] = png_byte(i * 3);
  }
  if (image.colourType == PNG_COLOR_TYPE_PALETTE) {
    // The palette has 1 << bitDepth entries, so every index the depth can express has a colour,
    // e.g. 16 entries at 4 bits.
    png_set_PLTE(png, info, palette, 1 << image.bitDepth);
    if (image.transparency) png_set_tRNS(png, info, paletteAlpha, 1 << image.bitDepth, nullptr);
  } else if (image.transparency) {
    // Sample value 0 in every channel is the transparent colour.
    png_color_16 key{};
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  // The header and palette chunks must be written before any row data.
  png_write_info(png, info);
  // The packed rows are kept alive here because rowPointers points into them until png_write_image
  // returns.
  std::vector<std::vector<unsigned char>> rows;
  for (int y = 0; y < kHeight; ++y) {
    std::vector<int> samples;
    for (int x = 0; x < kWidth; ++x)
      for (int c = 0; c < ChannelsOf(image.colourType); ++c) samples.push_back(SampleAt(x, y, c, image.bitDepth));
    rows.push_back(PackSamples(samples, image.bitDepth));
  }
  std::vector<png_bytep> rowPointers;
  for (auto& row : rows) rowPointers.push_back(row.data());
  // The whole image is handed over at once; with Adam7 set in the header, png_write_image produces
  // the interlace passes itself.
  png_write_image(png, rowPointers.data());
  // Finishes the file with the IEND chunk.
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// Recomputes the decoded pixel independently of the decoder; RasterPack takes alpha first, then
// red, green and blue.
RasterPixel Expected(const TestImage& image, int x, int y) {
  const int d = image.bitDepth;
  auto s = [&](int c) { return SampleAt(x, y, c, d); };
  switch (image.colourType) {
    case PNG_COLOR_TYPE_PALETTE: {
      const int i = s(0);
      // Palette colours are already 8-bit, so only alpha depends on tRNS; the & 0xFF matches the
      // byte wrap in the written palette.
      return RasterPack(image.transparency ? i * 3 : 255, i, 255 - i, (i * 7) & 0xFF);
    }
    case PNG_COLOR_TYPE_GRAY: {
      const int g = To8Bit(s(0), d);
      // The colour key is compared with the raw sample before scaling, so only sample 0 becomes
      // transparent.
      return RasterPack(image.transparency && s(0) == 0 ? 0 : 255, g, g, g);
    }
    case PNG_COLOR_TYPE_GRAY_ALPHA: {
      const int g = To8Bit(s(0), d);
      // The alpha sample is scaled to 8 bits the same way as the grey sample.
      return RasterPack(To8Bit(s(1), d), g, g, g);
    }
    case PNG_COLOR_TYPE_RGB: {
      // An RGB pixel matches the key only when all three raw samples are 0.
      const bool clear = image.transparency && s(0) == 0 && s(1) == 0 && s(2) == 0;
      return RasterPack(clear ? 0 : 255, To8Bit(s(0), d), To8Bit(s(1), d), To8Bit(s(2), d));
    }
    default:
      // RGB with alpha: channel 3 is alpha, passed first to RasterPack.
      return RasterPack(To8Bit(s(3), d), To8Bit(s(0), d), To8Bit(s(1), d), To8Bit(s(2), d));
  }
}

// Labels each case for SCOPED_TRACE so that a failure names the colour type, depth and options.
std::string Describe(const TestImage& image) {
  return "type " + std::to_string(image.colourType) + " depth " + std::to_string(image.bitDepth) +
         (image.interlaced ? " interlaced" : "") + (image.transparency ? " tRNS" : "");
}

// A 16x16 file from the kit's own encoder that every mutation in BrokenFilesGiveNull starts from.
std::vector<unsigned char> ValidPng() {
  RasterMemBitmap bitmap(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bitmap.Row(y)[x] = RasterPack(x * 16, y * 16, x ^ y, 200);
  std::vector<unsigned char> bytes;
  // The result is not checked here; BrokenFilesGiveNull asserts that the unmutated bytes decode
  // first.
  RasterEncodePng(&bitmap, &bytes);
  return bytes;
}

// PNG stores lengths and header fields most significant byte first.
void PutBigEndian(std::vector<unsigned char>& bytes, size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

// Rewrites the CRC of the chunk whose length field starts at offset, so that only the change under
// test is wrong with the file.
void FixChunkCrc(std::vector<unsigned char>& bytes, size_t offset) {
  // The CRC covers the 4-byte type plus the data and follows the data; for IHDR, with length 13,
  // it is written at 8+8+13 = 29.
  const std::uint32_t length =
      (bytes[offset] << 24) | (bytes[offset + 1] << 16) | (bytes[offset + 2] << 8) | bytes[offset + 3];
  PutBigEndian(bytes, offset + 8 + length, std::uint32_t(crc32(0, &bytes[offset + 4], 4 + length)));
}

// The 8-byte signature comes first, so IHDR's length field starts at 8 and its data at 16.
constexpr size_t kIhdr = 8;             // IHDR chunk offset
// 8 signature bytes plus IHDR's 4 length, 4 type, 13 data and 4 CRC bytes give 33.
constexpr size_t kFirstAfterIhdr = 33;  // offset of the chunk after IHDR (IDAT in our files)

}  // namespace

TEST(RasterPng, EveryColourTypeAndDepthDecodesTo8BitStraightAlpha) {
  const TestImage images[] = {
      {PNG_COLOR_TYPE_GRAY, 1, false, false},        {PNG_COLOR_TYPE_GRAY, 2, false, false},
      {PNG_COLOR_TYPE_GRAY, 4, false, false},        {PNG_COLOR_TYPE_GRAY, 8, false, false},
      {PNG_COLOR_TYPE_GRAY, 16, false, false},       {PNG_COLOR_TYPE_GRAY, 8, false, true},
      {PNG_COLOR_TYPE_GRAY, 2, false, true},         {PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, false},
      {PNG_COLOR_TYPE_GRAY_ALPHA, 16, false, false}, {PNG_COLOR_TYPE_RGB, 8, false, false},
      {PNG_COLOR_TYPE_RGB, 16, false, false},        {PNG_COLOR_TYPE_RGB, 8, false, true},
      {PNG_COLOR_TYPE_PALETTE, 1, false, false},     {PNG_COLOR_TYPE_PALETTE, 2, false, false},
      {PNG_COLOR_TYPE_PALETTE, 4, false, true},      {PNG_COLOR_TYPE_PALETTE, 8, false, true},
      {PNG_COLOR_TYPE_RGB_ALPHA, 8, false, false},   {PNG_COLOR_TYPE_RGB_ALPHA, 16, false, false},
      {PNG_COLOR_TYPE_RGB_ALPHA, 8, true, false},    {PNG_COLOR_TYPE_PALETTE, 4, true, false},
  };
  for (const TestImage& image : images) {
    SCOPED_TRACE(Describe(image));
    std::vector<unsigned char> bytes;
    // ASSERT stops the whole test at the first case libpng cannot write, since the remaining
    // checks would have no file.
    ASSERT_TRUE(WriteWithLibpng(image, &bytes));
    auto bitmap = RasterLoadPngMemory(bytes.data(), bytes.size());
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->Width(), kWidth);
    ASSERT_EQ(bitmap->Height(), kHeight);
    // Every pixel of every case is compared, so an error in unpacking, interlace or transparency
    // shows up with its coordinates.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) EXPECT_EQ(bitmap->Row(y)[x], Expected(image, x, y)) << x << "," << y;
  }
}

TEST(RasterPng, EncodedBitmapsDecodeToTheSamePixels) {
  RasterMemBitmap bitmap(13, 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 13; ++x) bitmap.Row(y)[x] = RasterPack(x * 19 + y, 255 - x * 7, y * 28, (x * y) & 0xFF);
  const std::string path = testing::TempDir() + "raster_png_round_trip.png";
  ASSERT_TRUE(RasterWritePngFile(&bitmap, path.c_str()));
  auto decoded = RasterLoadPngFile(path.c_str());
  // The file is removed before the asserts so a failing check does not leave it behind.
  std::remove(path.c_str());
  ASSERT_NE(decoded, nullptr);
  ASSERT_EQ(decoded->Width(), 13);
  ASSERT_EQ(decoded->Height(), 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 13; ++x) EXPECT_EQ(decoded->Row(y)[x], bitmap.Row(y)[x]);

  std::vector<unsigned char> bytes;
  RasterMemBitmap empty;
  // An empty bitmap and a null bitmap are both refused rather than encoded.
  EXPECT_FALSE(RasterEncodePng(&empty, &bytes));
  EXPECT_FALSE(RasterEncodePng(nullptr, &bytes));
  // A path in a folder that does not exist makes both writing and loading fail.
  EXPECT_FALSE(RasterWritePngFile(&bitmap, "/nonexistent-folder/x.png"));
  EXPECT_EQ(RasterLoadPngFile("/nonexistent-folder/x.png"), nullptr);
  EXPECT_EQ(RasterLoadPngFile(nullptr), nullptr);
}

TEST(RasterPng, BrokenFilesGiveNull) {
  const std::vector<unsigned char> valid = ValidPng();
  // Confirms the untouched file decodes, so each null below is due to its mutation alone.
  ASSERT_NE(RasterLoadPngMemory(valid.data(), valid.size()), nullptr);
  using Mutate = void (*)(std::vector<unsigned char>&);
  const struct {
    const char* name;
    Mutate mutate;
  } cases[] = {
      {"empty", [](std::vector<unsigned char>& b) { b.clear(); }},
      {"part of the signature", [](std::vector<unsigned char>& b) { b.resize(7); }},
      {"signature only", [](std::vector<unsigned char>& b) { b.resize(8); }},
      {"not a PNG", [](std::vector<unsigned char>& b) { b.assign(100, 'x'); }},
      {"wrong signature", [](std::vector<unsigned char>& b) { b[1] = 'Q'; }},
      {"cut in IHDR", [](std::vector<unsigned char>& b) { b.resize(20); }},
      {"cut after IHDR", [](std::vector<unsigned char>& b) { b.resize(kFirstAfterIhdr); }},
      {"cut in the image data", [](std::vector<unsigned char>& b) { b.resize(b.size() / 2); }},
      {"cut before IEND", [](std::vector<unsigned char>& b) { b.resize(b.size() - 12); }},
      {"cut in IEND", [](std::vector<unsigned char>& b) { b.resize(b.size() - 1); }},
      {"IHDR checksum", [](std::vector<unsigned char>& b) { b[kIhdr + 8 + 13] ^= 0xFF; }},
      {"zero width",
       [](std::vector<unsigned char>& b) {
         // Width sits right after IHDR's length and type fields; the CRC is then recomputed so
         // only the zero width is wrong.
         PutBigEndian(b, kIhdr + 8, 0);
         FixChunkCrc(b, kIhdr);
       }},
      {"too wide",
       [](std::vector<unsigned char>& b) {
         // A width of 1<<20 with the original height must be refused.
         PutBigEndian(b, kIhdr + 8, 1u << 20);
         FixChunkCrc(b, kIhdr);
       }},
      {"too many pixels",
       [](std::vector<unsigned char>& b) {
         // 65536 by 65536 is 2^32 pixels, one more than a 32-bit unsigned count can hold.
         PutBigEndian(b, kIhdr + 8, 1u << 16);
         PutBigEndian(b, kIhdr + 12, 1u << 16);
         FixChunkCrc(b, kIhdr);
       }},
      {"bad bit depth",
       [](std::vector<unsigned char>& b) {
         // The bit-depth byte is IHDR data byte 8; 3 is not a depth PNG defines.
         b[kIhdr + 16] = 3;
         FixChunkCrc(b, kIhdr);
       }},
      {"bad colour type",
       [](std::vector<unsigned char>& b) {
         // The colour-type byte is IHDR data byte 9; 5 is not a colour type PNG defines.
         b[kIhdr + 17] = 5;
         FixChunkCrc(b, kIhdr);
       }},
      {"garbled image data",
       [](std::vector<unsigned char>& b) {
         // Flips 12 bytes at the start of the chunk's data and fixes its CRC, so only the
         // compressed stream is wrong.
         for (size_t i = kFirstAfterIhdr + 8; i < kFirstAfterIhdr + 20; ++i) b[i] ^= 0x5A;
         FixChunkCrc(b, kFirstAfterIhdr);
       }},
      {"no image data",
       [](std::vector<unsigned char>& b) {
         // Only the low two length bytes are read, enough for this small file; the erase removes
         // length, type, data and CRC together.
         const size_t length = (b[kFirstAfterIhdr + 2] << 8) | b[kFirstAfterIhdr + 3];
         b.erase(b.begin() + kFirstAfterIhdr, b.begin() + kFirstAfterIhdr + 12 + length);
       }},
  };
  // Each case starts from a fresh copy of the valid file.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> bytes = valid;
    c.mutate(bytes);
    EXPECT_EQ(RasterLoadPngMemory(bytes.data(), bytes.size()), nullptr);
  }
  // Null data with a nonzero size must still give null.
  EXPECT_EQ(RasterLoadPngMemory(nullptr, 100), nullptr);
  // A valid file followed by zero padding, so only the total size is over kRasterPngMaxBytes.
  std::vector<unsigned char> huge(kRasterPngMaxBytes + 1, 0);
  std::copy(valid.begin(), valid.end(), huge.begin());
  EXPECT_EQ(RasterLoadPngMemory(huge.data(), huge.size()), nullptr);
}
