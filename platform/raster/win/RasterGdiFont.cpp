// GDI fonts and their glyph outlines for the raster kit.
#include <windows.h>

#include <cstring>
#include <memory>

#include "platform/raster/win/RasterGdiFont.h"

namespace {

constexpr int kMaxFontHeight = 2048;
constexpr int kDefaultCellHeight = 12;
constexpr int kWin32NonAntialiasedQuality = 3;
constexpr double kPi = 3.141592653589793;
// GGO_GRAY8_BITMAP coverage runs from 0 to 64.
constexpr int kGray8Levels = 64;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Rows of the bitmaps GetGlyphOutline returns start on 4-byte boundaries.
int GlyphRowBytes(int width, bool mono) {
  const int bytes = mono ? (width + 7) / 8 : width;
  return (bytes + 3) / 4 * 4;
}

}  // namespace

RasterGdiFont::~RasterGdiFont() {
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  SelectObject(mDC, mOriginalFont);
  DeleteObject(mFont);
  DeleteDC(mDC);
}

std::unique_ptr<RasterPlatformFont> RasterCreatePlatformFont(const RasterFontRequest& request) {
  if (!request.faceName) return nullptr;
  if (request.height < -kMaxFontHeight || request.height > kMaxFontHeight) return nullptr;
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  LOGFONTA logFont{};
  logFont.lfHeight = request.height != 0 ? request.height : kDefaultCellHeight;
  logFont.lfEscapement = request.escapement;
  logFont.lfOrientation = request.escapement;
  logFont.lfWeight = request.weight;
  logFont.lfItalic = request.italic ? TRUE : FALSE;
  logFont.lfCharSet = DEFAULT_CHARSET;
  logFont.lfOutPrecision = OUT_TT_PRECIS;
  logFont.lfQuality = BYTE(request.quality);
  std::strncpy(logFont.lfFaceName, request.faceName, LF_FACESIZE - 1);

  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return nullptr;
  // The advanced mode turns each glyph by lfOrientation as well as the baseline by lfEscapement.
  SetGraphicsMode(dc, GM_ADVANCED);
  HFONT font = CreateFontIndirectA(&logFont);
  HGDIOBJ original = font ? SelectObject(dc, font) : nullptr;
  TEXTMETRICA metrics{};
  if (!font || !GetTextMetricsA(dc, &metrics)) {
    if (font) {
      SelectObject(dc, original);
      DeleteObject(font);
    }
    DeleteDC(dc);
    return nullptr;
  }
  const double angle = (request.escapement % 3600) * kPi / 1800.0;
  const bool mono = request.quality == kWin32NonAntialiasedQuality;
  return std::make_unique<RasterGdiFont>(dc, font, original, metrics.tmAscent, metrics.tmDescent, angle, mono);
}

bool RasterGdiFont::RenderGlyph(char32_t codePoint, Glyph* out) {
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  const bool mono = mMono;
  const UINT format = mono ? GGO_BITMAP : GGO_GRAY8_BITMAP;
  // GDI names characters by one UTF-16 unit: those beyond it show the replacement character.
  const UINT character = codePoint > 0xFFFF ? UINT(kReplacementCharacter) : UINT(codePoint);
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  GLYPHMETRICS metrics{};
  const DWORD size = GetGlyphOutlineW(mDC, character, format, &metrics, 0, nullptr, &identity);
  if (size == GDI_ERROR) return false;
  // GDI's y grows upwards, the screen's downwards.
  out->advanceX = metrics.gmCellIncX;
  out->advanceY = -metrics.gmCellIncY;
  out->left = metrics.gmptGlyphOrigin.x;
  out->top = metrics.gmptGlyphOrigin.y;
  out->coverage.clear();
  if (size == 0) {
    // A blank glyph (a space): GDI still reports a one-pixel box, but there is nothing to draw.
    out->width = 0;
    out->height = 0;
    return true;
  }
  const int width = int(metrics.gmBlackBoxX);
  const int height = int(metrics.gmBlackBoxY);
  const int rowBytes = GlyphRowBytes(width, mono);
  if (width <= 0 || height <= 0 || DWORD(rowBytes) * DWORD(height) > size) return false;
  std::vector<unsigned char> bits(size);
  if (GetGlyphOutlineW(mDC, character, format, &metrics, size, bits.data(), &identity) == GDI_ERROR) return false;
  out->width = width;
  out->height = height;
  out->coverage.assign(size_t(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    const unsigned char* row = &bits[size_t(y) * rowBytes];
    unsigned char* dest = &out->coverage[size_t(y) * width];
    for (int x = 0; x < width; ++x)
      dest[x] = mono ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                     : static_cast<unsigned char>(row[x] >= kGray8Levels ? 255 : row[x] * 255 / kGray8Levels);
  }
  return true;
}
