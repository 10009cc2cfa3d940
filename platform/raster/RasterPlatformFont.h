#pragma once
// One sized face of the system's fonts: what RasterCreatePlatformFont makes and RasterCachedFont draws with.
// Each font back end (platform/raster/freetype) implements it.

#include <vector>

#include "platform/raster/RasterFont.h"

class RasterPlatformFont {
 public:
  /// A rendered glyph: coverage 0..255, width x height, row by row, placed relative to the pen
  /// (left: pixels right of the pen, top: pixels above it). The pen then moves by (advanceX,
  /// advanceY) in screen pixels (y down), along the text's angle.
  struct Glyph {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int advanceX = 0;
    int advanceY = 0;
    std::vector<unsigned char> coverage;
  };

  virtual ~RasterPlatformFont() = default;
  RasterPlatformFont(const RasterPlatformFont&) = delete;
  RasterPlatformFont& operator=(const RasterPlatformFont&) = delete;

  /// Pixels above and below the baseline; together the cell height.
  int Ascent() const { return mAscent; }
  int Descent() const { return mDescent; }
  /// Angle of the baseline in radians, counterclockwise on screen.
  double Angle() const { return mAngle; }
  /// Renders one Unicode code point (the face's missing-glyph shape when it has none). Call with
  /// RasterFontMutex held. False when the font system fails.
  virtual bool RenderGlyph(char32_t codePoint, Glyph* out) = 0;

 protected:
  RasterPlatformFont(int ascent, int descent, double angle) : mAscent(ascent), mDescent(descent), mAngle(angle) {}

 private:
  int mAscent;
  int mDescent;
  double mAngle;
};
