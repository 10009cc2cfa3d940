#pragma once
// Fonts: the platform font (made by the font back end, platform/raster/freetype on Linux) and the drawing
// interface the editor holds (RasterFont, implemented by RasterCachedFont).

#include <memory>
#include <mutex>

#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterTextFormat.h"

/// What the editor asks of a font, in the Win32 font's terms.
struct RasterFontRequest {
  /// Positive: cell height in pixels (ascent plus descent); negative: em size; 0: a 12-pixel cell.
  int height = 0;
  /// Angle of the text's baseline in tenths of a degree, counterclockwise.
  int escapement = 0;
  /// 100..900; 600 and above select a bold face.
  int weight = 400;
  bool italic = false;
  /// Win32 quality code: 3 (non-antialiased) renders 1-bit glyphs; every other code greys the edges.
  int quality = 0;
  /// Family name; the font back end picks the closest installed face (on Linux fontconfig, where Liberation
  /// Sans stands in for Arial).
  const char* faceName = "";
};

/// A text rectangle: left and top inclusive, right and bottom exclusive.
struct RasterTextBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class RasterPlatformFont;

/// The font for the request, or null when no installed face can serve it (or the request is out
/// of range). Never throws.
std::unique_ptr<RasterPlatformFont> RasterCreatePlatformFont(const RasterFontRequest& request);

/// The process-wide lock of all font work. Every font call takes it; an editor that shares fonts
/// with editors on other threads holds it across SetTextColour and DrawText.
std::recursive_mutex& RasterFontMutex();

/// A font that draws and measures one line of UTF-8 text.
class RasterFont {
 public:
  virtual ~RasterFont() = default;
  virtual void SetTextColour(RasterPixel colour) = 0;
  /// Draws length bytes of text (-1: up to its NUL) into box with the kRasterText* format flags,
  /// or, with kRasterTextMeasure, only sets box's right and bottom to left + width and top +
  /// height. Returns the text's height in pixels, 0 when nothing could be done.
  virtual int DrawText(RasterBitmap* dest, const char* text, int length, RasterTextBox* box, int format) = 0;
};
