#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "framework/graphics/IText.h"

class RasterFont;

// The process-wide store of created fonts, keyed by height, angle, style and exact face name, so
// each font is created once per process and its glyphs are rendered once. It owns the fonts and
// frees them when the module unloads; IText records only borrow them.
class IFontCache {
 public:
  static IFontCache& Instance();

  // The first font stored for the text's height, angle, style and face name, or null.
  RasterFont* Find(const IText& text);
  // Takes ownership; a null font is not stored.
  void Add(const IText& text, std::unique_ptr<RasterFont> font);

 private:
  struct Entry {
    int mHeight;
    int mAngle;
    int mStyle;
    char mFaceName[IText::kFaceNameRoom];
    std::unique_ptr<RasterFont> mFont;
  };

  IFontCache() = default;

  std::recursive_mutex mMutex;
  std::vector<Entry> mEntries;
};
