// Text drawn from a glyph strip, one cell per character.

#include <cstdint>
#include <cstring>

#include "framework/graphics/IGraphics.h"

namespace {

// Codes below 32 and above 127 (negative as signed 8-bit codes) and codes past the strip's last
// frame all show the blank of frame 1: a frame past the strip would lie outside the image.
int GlyphFrame(char c, int frames) {
  const int frame = static_cast<signed char>(c) - 31;
  return (frame < 1 || frame > frames) ? 1 : frame;
}

// Left edge of every row. The width of the whole text (without the spacing) places it, also when it
// wraps, so a centred text that wraps starts left of the area.
std::int64_t RowLeft(const IRECT& area, int justify, std::int64_t textWidth) {
  if (justify == kJustifyLeft) return area.mLeft;
  if (justify == kJustifyCentre) return area.mLeft + (area.Width() - textWidth) / 2;
  return area.mRight - textWidth;
}

}  // namespace

void IGraphics::BlitBitmapFontText(const IImageStrip* glyphs, const IRECT* area, const IText* style,
                                   const IChannelBlend* blend, const char* text, bool centreVertically, bool multiLine,
                                   int charWidth, int charHeight, int spacing) {
  if (!glyphs || !area || !style || !text || text[0] == '\0' || charWidth <= 0) return;
  // 64-bit sums: a long text times its cell width must not wrap around into a small positive width.
  const std::int64_t n = static_cast<std::int64_t>(std::strlen(text));
  const std::int64_t textWidth = n * charWidth;
  const std::int64_t width = area->Width();
  std::int64_t perRow = width / charWidth;
  std::int64_t rows = 1;
  if (multiLine && textWidth > width) {
    // A zero or negative width holds no cell; dividing by it below would fault.
    if (width <= 0) return;
    rows = textWidth / width + 1;
  } else if (multiLine) {
    perRow = n;
  }
  if (perRow <= 0) return;

  const std::int64_t top = centreVertically ? area->mTop + (area->Height() - charHeight) / 2 : area->mTop;
  const std::int64_t left = RowLeft(*area, style->mJustify, textWidth);
  const char* next = text;
  for (std::int64_t r = 0; r < rows; ++r) {
    const int y = static_cast<int>(top + r * charHeight);
    std::int64_t x = left;
    for (std::int64_t cell = 0; cell < perRow; ++cell, ++next) {
      if (*next == '\0') return;
      const IRECT dest(static_cast<int>(x), y, static_cast<int>(x + charWidth), y + charHeight);
      BlitFrame(glyphs, &dest, GlyphFrame(*next, glyphs->mFrames), blend);
      x += charWidth + spacing;
    }
  }
}
