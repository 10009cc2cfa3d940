#pragma once
// The platform font on FreeType: a face that fontconfig finds for the request, sized as Win32 sizes fonts.

#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/raster/RasterPlatformFont.h"

class RasterFreeTypeFont final : public RasterPlatformFont {
 public:
  /// Takes ownership of face.
  RasterFreeTypeFont(FT_Face face, int ascent, int descent, double angle, bool mono, bool embolden)
      : RasterPlatformFont(ascent, descent, angle), mFace(face), mMono(mono), mEmbolden(embolden) {}
  ~RasterFreeTypeFont() override;

  bool RenderGlyph(char32_t codePoint, Glyph* out) override;

 private:
  FT_Face mFace;
  bool mMono;
  bool mEmbolden;
};
