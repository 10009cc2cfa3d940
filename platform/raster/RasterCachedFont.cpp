/*
 * Draws and measures one line of UTF-8 text, with glyphs rendered by the platform font and cached
 * by code point. DrawText takes the font lock, clears an overfull cache and measures the text,
 * which renders any glyph not yet cached. It then either reports the size or aligns the text in
 * the box and calls DrawGlyphs. DrawGlyphs walks the same characters with the same advances from
 * the measured origin and blends each glyph's coverage in the text colour. Changing the platform
 * font drops the cache.
 */
#include "platform/raster/RasterCachedFont.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/raster/RasterBlend.h"

namespace {

// Enough for every script an editor shows at once; past it the cache starts over rather than grow.
constexpr size_t kMaxCachedGlyphs = 4096;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Reads one UTF-8 sequence at text[*position] (advancing it); malformed bytes read as U+FFFD.
char32_t NextCodePoint(const unsigned char* text, int length, int* position) {
  const unsigned char lead = text[(*position)++];
  if (lead < 0x80) return lead;
  // F0..F4 lead three continuation bytes, E0..EF two and C2..DF one; continuation bytes and C0 or
  // C1 are malformed.
  const int extra = lead >= 0xF0 && lead < 0xF5 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 && lead < 0xE0 ? 1 : -1;
  if (extra < 0 || *position + extra > length) return kReplacementCharacter;
  // The lead keeps 6 - extra payload bits. Example: C3 A9 gives 0x03, then (0x03 << 6) | 0x29 =
  // 0xE9.
  char32_t codePoint = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const unsigned char next = text[*position + i];
    // Only the lead has been consumed, so the offending byte is read again as the next lead.
    if ((next & 0xC0) != 0x80) return kReplacementCharacter;
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  *position += extra;
  return codePoint;
}

// Calls visit(codePoint) for each printable character of the text.
template <typename Visit>
void ForEachGlyph(const char* text, int length, Visit visit) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  int position = 0;
  while (position < length) {
    const char32_t codePoint = NextCodePoint(bytes, length, &position);
    // Control characters below U+0020 neither draw nor move the pen.
    if (codePoint >= 0x20) visit(codePoint);
  }
}

}  // namespace

// The box a line of text needs: its cell (the pen path widened by ascent and descent) joined with
// the ink of every glyph, so that nothing drawn falls outside what measuring reports; and where in
// that box the pen starts.
struct RasterCachedFont::Layout {
  int width = 0;
  int height = 0;
  // The pen's start relative to the box's top-left; never negative, since Measure's bounds always
  // include the pen start.
  int originX = 0;
  int originY = 0;
};

RasterCachedFont::~RasterCachedFont() {
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  mGlyphs.clear();
  mPlatformFont.reset();
}

void RasterCachedFont::SetPlatformFont(std::unique_ptr<RasterPlatformFont> font) {
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  mGlyphs.clear();
  mPlatformFont = std::move(font);
}

void RasterCachedFont::SetTextColour(RasterPixel colour) {
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  mTextColour = colour;
}

// The caller holds the lock and has checked mPlatformFont. Failed renders are not cached, so such
// a code point is asked for again each time. unordered_map keeps element addresses across inserts,
// so a returned pointer lasts until the cache is cleared.
const RasterCachedFont::Glyph* RasterCachedFont::FindGlyph(char32_t codePoint) {
  auto found = mGlyphs.find(codePoint);
  if (found != mGlyphs.end()) return &found->second;
  Glyph glyph;
  if (!mPlatformFont->RenderGlyph(codePoint, &glyph)) return nullptr;
  return &mGlyphs.emplace(codePoint, std::move(glyph)).first->second;
}

RasterCachedFont::Layout RasterCachedFont::Measure(const char* text, int length) {
  // Coordinates relative to the pen's start on the baseline, y down.
  double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
  auto include = [&](double x, double y) {
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  };
  int penX = 0;
  int penY = 0;
  ForEachGlyph(text, length, [&](char32_t codePoint) {
    const Glyph* glyph = FindGlyph(codePoint);
    if (!glyph) return;
    if (glyph->width > 0 && glyph->height > 0) {
      include(penX + glyph->left, penY - glyph->top);
      include(penX + glyph->left + glyph->width, penY - glyph->top + glyph->height);
    }
    penX += glyph->advanceX;
    penY += glyph->advanceY;
  });
  // The cell: from ascent above to descent below the baseline, along the whole pen path.
  const double upX = -std::sin(mPlatformFont->Angle());
  const double upY = -std::cos(mPlatformFont->Angle());
  for (double along : {double(mPlatformFont->Ascent()), -double(mPlatformFont->Descent())}) {
    include(along * upX, along * upY);
    include(penX + along * upX, penY + along * upY);
  }
  // Rounding is outward: minX -0.3 and maxX 10.2 give left -1, width 12 and originX 1.
  const int left = int(std::floor(minX));
  const int top = int(std::floor(minY));
  return {int(std::ceil(maxX)) - left, int(std::ceil(maxY)) - top, -left, -top};
}

void RasterCachedFont::DrawGlyphs(RasterBitmap* dest, const char* text, int length, int left, int top,
                                  const Layout& layout, const RasterRect& clip, bool useColourAlpha) {
  const RasterBlender blender(1.0f, kRasterBlendCopy | kRasterBlendUseSourceAlpha);
  constexpr RasterPixel alphaMask = RasterPixel(0xFF) << kRasterLayout.alphaShift;
  // Without kRasterTextUseColourAlpha the colour's alpha is forced to 255, so only glyph coverage
  // weighs the blend.
  const RasterPixel colour = useColourAlpha ? mTextColour : (mTextColour | alphaMask);
  int penX = left + layout.originX;
  int penY = top + layout.originY;
  ForEachGlyph(text, length, [&](char32_t codePoint) {
    const Glyph* glyph = FindGlyph(codePoint);
    if (!glyph) return;
    const RasterRect ink{penX + glyph->left, penY - glyph->top, glyph->width, glyph->height};
    const RasterRect visible = RasterRect::Intersect(ink, clip);
    for (int y = visible.y; y < visible.y + visible.h; ++y) {
      RasterPixel* row = dest->Row(y);
      const unsigned char* coverage = glyph->coverage.data() + size_t(y - ink.y) * glyph->width;
      for (int x = visible.x; x < visible.x + visible.w; ++x) {
        const int c = coverage[x - ink.x];
        // c + (c >> 7) stretches 0..255 to Combine's 0..256: 255 gives 256, and 127 stays 127.
        // Zero coverage is skipped; Combine would leave that pixel as it is.
        if (c) row[x] = blender.Combine(row[x], colour, c + (c >> 7));
      }
    }
    penX += glyph->advanceX;
    penY += glyph->advanceY;
  });
}

int RasterCachedFont::DrawText(RasterBitmap* dest, const char* text, int length, RasterTextBox* box, int format) {
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  if (!mPlatformFont || !text || !box) return 0;
  if (length < 0) length = int(std::strlen(text));
  // The cache is cleared only here, before any lookup, so glyph pointers taken during this call
  // stay valid through DrawGlyphs.
  if (mGlyphs.size() > kMaxCachedGlyphs) mGlyphs.clear();
  const Layout layout = Measure(text, length);
  if (format & kRasterTextMeasure) {
    box->right = box->left + layout.width;
    box->bottom = box->top + layout.height;
    return layout.height;
  }
  if (!dest) return 0;
  int left = box->left;
  // Example: a box from 0 to 100 and a width of 40 give left 30; text wider than the box starts
  // left of it.
  if (format & kRasterTextCentre)
    left = box->left + (box->right - box->left - layout.width) / 2;
  else if (format & kRasterTextRight)
    left = box->right - layout.width;
  const int top = format & kRasterTextVCentre ? box->top + (box->bottom - box->top - layout.height) / 2 : box->top;
  RasterRect clip = dest->Clip();
  if (!(format & kRasterTextNoClip))
    clip = RasterRect::Intersect(clip, {box->left, box->top, box->right - box->left, box->bottom - box->top});
  DrawGlyphs(dest, text, length, left, top, layout, clip, (format & kRasterTextUseColourAlpha) != 0);
  return layout.height;
}
