#pragma once
// 32-bit pixels with straight (not premultiplied) alpha, and where each channel sits in them.

#include <cstdint>

using RasterPixel = std::uint32_t;

/// Bit position of each 8-bit channel inside a RasterPixel.
struct RasterChannelLayout {
  int alphaShift;
  int redShift;
  int greenShift;
  int blueShift;
};

/// macOS draws the surface as bytes A, R, G, B in memory (alpha in the low byte).
constexpr RasterChannelLayout kRasterMacLayout{0, 8, 16, 24};
/// Windows GDI reads bytes B, G, R, A in memory; Linux builds use the same order.
constexpr RasterChannelLayout kRasterWinLayout{24, 16, 8, 0};

// The one switch between the two packings; every pixel the kit reads or writes goes through it.
#if defined(__APPLE__) || defined(VB_RASTER_MAC_PACKING)
constexpr RasterChannelLayout kRasterLayout = kRasterMacLayout;
#else
constexpr RasterChannelLayout kRasterLayout = kRasterWinLayout;
#endif

/// Packs four channel values (each masked to 8 bits) into one pixel.
constexpr RasterPixel RasterPack(int alpha, int red, int green, int blue, RasterChannelLayout layout = kRasterLayout) {
  return (RasterPixel(alpha & 0xFF) << layout.alphaShift) | (RasterPixel(red & 0xFF) << layout.redShift) |
         (RasterPixel(green & 0xFF) << layout.greenShift) | (RasterPixel(blue & 0xFF) << layout.blueShift);
}

constexpr int RasterChannel(RasterPixel pixel, int shift) { return int((pixel >> shift) & 0xFF); }
constexpr int RasterAlpha(RasterPixel p, RasterChannelLayout l = kRasterLayout) {
  return RasterChannel(p, l.alphaShift);
}
constexpr int RasterRed(RasterPixel p, RasterChannelLayout l = kRasterLayout) { return RasterChannel(p, l.redShift); }
constexpr int RasterGreen(RasterPixel p, RasterChannelLayout l = kRasterLayout) {
  return RasterChannel(p, l.greenShift);
}
constexpr int RasterBlue(RasterPixel p, RasterChannelLayout l = kRasterLayout) { return RasterChannel(p, l.blueShift); }
