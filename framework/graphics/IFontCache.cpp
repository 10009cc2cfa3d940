/*
 * Stores created fonts and finds them again; Find and Add each hold the recursive mutex while they
 * touch the entry list.
 */
#include "framework/graphics/IFontCache.h"

#include <cstring>

#include "platform/raster/RasterFont.h"

IFontCache& IFontCache::Instance() {
  static IFontCache cache;
  return cache;
}

RasterFont* IFontCache::Find(const IText& text) {
  std::lock_guard<std::recursive_mutex> lock(mMutex);
  for (const Entry& entry : mEntries) {
    if (entry.mHeight == text.mFontHeight && entry.mAngle == text.mAngle && entry.mStyle == text.mFaceStyle &&
        std::strncmp(entry.mFaceName, text.mFaceName, sizeof(entry.mFaceName) - 1) == 0)
      return entry.mFont.get();
  }
  return nullptr;
}

void IFontCache::Add(const IText& text, std::unique_ptr<RasterFont> font) {
  if (!font) return;
  Entry entry{text.mFontHeight, text.mAngle, text.mFaceStyle, {}, std::move(font)};
  // At most the field's size less one bytes are copied into a zero-filled name, so it stays
  // terminated, and Find compares that same length.
  const size_t length = strnlen(text.mFaceName, sizeof(entry.mFaceName) - 1);
  std::memcpy(entry.mFaceName, text.mFaceName, length);
  std::lock_guard<std::recursive_mutex> lock(mMutex);
  mEntries.push_back(std::move(entry));
}
