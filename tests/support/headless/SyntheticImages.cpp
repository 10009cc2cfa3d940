/*
 * Makes solid-colour filmstrips whose frame numbers can be read back from single pixels, and a
 * temporary folder for writing them. FrameColour and FrameOfColour are inverses: the frame's low
 * byte goes in red, the next byte in green, and blue holds a fixed marker. MakeFilmstrip paints
 * each frame with its colour, and FrameAt reads a pixel back into a frame number.
 */
#include "tests/support/headless/SyntheticImages.h"

#include <filesystem>
#include <random>
#include <string>

#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterBlend.h"
#include "platform/raster/RasterFills.h"
#include "platform/raster/RasterPng.h"

namespace SyntheticImages {

namespace {
constexpr int kMarkerBlue = 0x5A;  // tells frame colours from anything else drawn
}

// Example: frame 300 = 256 + 44 gives red 44 and green 1, and decoding gives 44 + (1 << 8) = 300.
// Only frames 0 to 65535 survive the round trip.
IColor FrameColour(int frame) { return IColor(255, frame & 0xFF, (frame >> 8) & 0xFF, kMarkerBlue); }

int FrameOfColour(const IColor& colour) {
  // A pixel that is not opaque, or has another blue, gives -1 even when red and green look valid.
  if (colour.mAlpha != 255 || colour.mBlue != kMarkerBlue) return -1;
  return colour.mRed + (colour.mGreen << 8);
}

int FrameAt(const RasterBitmap& bitmap, int x, int y) {
  const RasterPixel p = RasterGetPixel(&bitmap, x, y);
  return FrameOfColour(IColor(RasterAlpha(p), RasterRed(p), RasterGreen(p), RasterBlue(p)));
}

std::unique_ptr<RasterMemBitmap> MakeFilmstrip(int frameWidth, int frameHeight, int frames, bool sideBySide) {
  const int width = sideBySide ? frameWidth * frames : frameWidth;
  const int height = sideBySide ? frameHeight : frameHeight * frames;
  auto strip = std::make_unique<RasterMemBitmap>(width, height, 4);
  // Frames are 1-based, so frame k sits at offset (k - 1) times the frame size. Example: 3 stacked
  // 10 x 20 frames make a 10 x 60 strip, with frame 2 covering rows 20 to 39.
  for (int k = 1; k <= frames; ++k) {
    const IColor c = FrameColour(k);
    const int x = sideBySide ? (k - 1) * frameWidth : 0;
    const int y = sideBySide ? 0 : (k - 1) * frameHeight;
    // Copy blending stores the colour exactly, with no mixing with what is underneath.
    RasterFillRect(strip.get(), x, y, frameWidth, frameHeight, RasterPack(c.mAlpha, c.mRed, c.mGreen, c.mBlue), 1.0f,
                   kRasterBlendCopy);
  }
  return strip;
}

bool WriteFilmstripPng(const std::string& path, int frameWidth, int frameHeight, int frames, bool sideBySide) {
  const auto strip = MakeFilmstrip(frameWidth, frameHeight, frames, sideBySide);
  return RasterWritePngFile(strip.get(), path.c_str());
}

}  // namespace SyntheticImages

ScopedTempFolder::ScopedTempFolder() {
  // create_directory reports whether it made the folder, so a name another process took is skipped.
  std::random_device random;
  std::error_code error;
  const auto base = std::filesystem::temp_directory_path(error);
  // If there is no temporary folder, mPath stays empty and the destructor removes nothing.
  if (error) return;
  // After 100 failed names, mPath stays empty.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto candidate = base / ("vb-headless-" + std::to_string(random()));
    if (std::filesystem::create_directory(candidate, error) && !error) {
      mPath = candidate.string();
      return;
    }
  }
}

ScopedTempFolder::~ScopedTempFolder() {
  std::error_code ignored;
  // Errors while removing go into ignored, so the destructor never throws.
  if (!mPath.empty()) std::filesystem::remove_all(mPath, ignored);
}
