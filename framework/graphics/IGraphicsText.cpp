// Text: fonts through the process-wide cache, and one line of text drawn or measured in a box.

#include <memory>
#include <mutex>

#include "framework/graphics/IFontCache.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IRasterAdapter.h"
#include "platform/raster/RasterCachedFont.h"
#include "platform/raster/RasterFont.h"
#include "platform/raster/RasterSysBitmap.h"
#include "platform/raster/RasterTextFormat.h"

namespace {

constexpr int kWeightRegular = 400;
constexpr int kWeightBold = 700;

// The platform font-quality code for a glyph quality.
int FontQualityFor(int glyphQuality) {
  switch (glyphQuality) {
    case kGlyphsDefault:
      return 0;
    case kGlyphsSmoothed:
      return 4;
    case kGlyphsSubpixel:
      return 5;
    default:
      return 3;
  }
}

int TextFormatFor(const IText& text) {
  int format = kRasterTextNoClip | kRasterTextSingleLine | kRasterTextVCentre;
  if (text.mJustify == kJustifyCentre)
    format |= kRasterTextCentre;
  else if (text.mJustify != kJustifyLeft)
    format |= kRasterTextRight;
  if (text.mTextColour.mAlpha < 255) format |= kRasterTextUseColourAlpha;
  return format;
}

// Fits the area to the measured size, keeping the edge (or centre) the alignment holds on to.
void FitAreaToText(const IText& text, int width, int height, IRECT* area) {
  if (text.mJustify == kJustifyLeft) {
    area->mRight = area->mLeft + width;
  } else if (text.mJustify == kJustifyCentre) {
    area->mLeft = static_cast<int>((area->mLeft + area->mRight) * 0.5) - width / 2;
    area->mRight = area->mLeft + width;
  } else {
    area->mLeft = area->mRight - width;
  }
  area->mBottom = area->mTop + height;
}

}  // namespace

RasterFont* IGraphics::FindOrCreateFont(IText* text) {
  if (!text) return nullptr;
  IFontCache& cache = IFontCache::Instance();
  if (RasterFont* cached = cache.Find(*text)) {
    text->mFontCache = cached;
    return cached;
  }
  RasterFontRequest request;
  request.height = text->mFontHeight;
  request.escapement = text->mAngle * 10;
  request.weight = text->mFaceStyle == kFaceBold ? kWeightBold : kWeightRegular;
  request.italic = text->mFaceStyle == kFaceItalic;
  request.quality = FontQualityFor(text->mGlyphQuality);
  request.faceName = text->mFaceName;
  std::unique_ptr<RasterPlatformFont> platformFont = RasterCreatePlatformFont(request);
  // No font: nothing is cached, so the next paint tries again.
  if (!platformFont) return nullptr;
  auto font = std::make_unique<RasterCachedFont>();
  font->SetPlatformFont(std::move(platformFont));
  text->mFontCache = font.get();
  cache.Add(*text, std::move(font));
  return text->mFontCache;
}

bool IGraphics::RenderText(IText* text, const char* str, IRECT* area, bool measure) {
  if (!str || !*str) return true;
  if (!text || !area) return false;
  RasterFont* font = text->mFontCache ? text->mFontCache : FindOrCreateFont(text);
  if (!font) return false;
  const int format = TextFormatFor(*text);
  RasterTextBox box{area->mLeft, area->mTop, area->mRight, area->mBottom};
  // Fonts are shared with editors on other threads: the colour must still be ours when drawing.
  std::lock_guard<std::recursive_mutex> lock(RasterFontMutex());
  font->SetTextColour(PackColour(text->mTextColour));
  if (!measure) {
    if (!mSurface) return false;
    font->DrawText(mSurface.get(), str, -1, &box, format);
    return true;
  }
  box = RasterTextBox();
  font->DrawText(mSurface.get(), str, -1, &box, format | kRasterTextMeasure);
  FitAreaToText(*text, box.right - box.left, box.bottom - box.top, area);
  return true;
}
