#pragma once
// The platform font on Windows: a GDI font made with CreateFontIndirect from the request (already in Win32
// terms), selected into a memory device context of its own.

#include <windows.h>

#include "platform/raster/RasterPlatformFont.h"

class RasterGdiFont final : public RasterPlatformFont {
 public:
  /// Takes ownership of dc and of font, which is selected into dc in place of originalFont.
  RasterGdiFont(HDC dc, HFONT font, HGDIOBJ originalFont, int ascent, int descent, double angle, bool mono)
      : RasterPlatformFont(ascent, descent, angle), mDC(dc), mFont(font), mOriginalFont(originalFont), mMono(mono) {}
  ~RasterGdiFont() override;

  /// Grey-scale glyph outlines (GetGlyphOutline with GGO_GRAY8_BITMAP), 1-bit ones for the non-antialiased
  /// quality.
  bool RenderGlyph(char32_t codePoint, Glyph* out) override;

 private:
  HDC mDC;
  HFONT mFont;
  HGDIOBJ mOriginalFont;
  bool mMono;
};
