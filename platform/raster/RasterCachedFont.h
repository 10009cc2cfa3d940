#pragma once
// The kit's font: draws with a platform font and keeps every glyph it has rendered.

#include <memory>
#include <unordered_map>

#include "platform/raster/RasterFont.h"
#include "platform/raster/RasterPlatformFont.h"

class RasterCachedFont : public RasterFont {
 public:
  RasterCachedFont() = default;
  ~RasterCachedFont() override;

  /// Takes the platform font to draw with; owned from now on (an earlier one is deleted).
  void SetPlatformFont(std::unique_ptr<RasterPlatformFont> font);
  bool HasPlatformFont() const { return mPlatformFont != nullptr; }

  void SetTextColour(RasterPixel colour) override;
  /// Without a platform font, or without text or box, nothing happens and the answer is 0.
  int DrawText(RasterBitmap* dest, const char* text, int length, RasterTextBox* box, int format) override;

 private:
  struct Layout;
  using Glyph = RasterPlatformFont::Glyph;

  const Glyph* FindGlyph(char32_t codePoint);
  Layout Measure(const char* text, int length);
  void DrawGlyphs(RasterBitmap* dest, const char* text, int length, int left, int top, const Layout& layout,
                  const RasterRect& clip, bool useColourAlpha);

  std::unique_ptr<RasterPlatformFont> mPlatformFont;
  std::unordered_map<char32_t, Glyph> mGlyphs;
  RasterPixel mTextColour = RasterPack(255, 0, 0, 0);
};
