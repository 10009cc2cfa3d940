#pragma once

#include "framework/graphics/IColor.h"

class RasterFont;

enum IFaceStyle { kFaceRegular = 0, kFaceBold = 1, kFaceItalic = 2 };
enum IJustify { kJustifyLeft = 0, kJustifyCentre = 1, kJustifyRight = 2 };
enum IGlyphQuality { kGlyphsDefault = 0, kGlyphsAliased = 1, kGlyphsSmoothed = 2, kGlyphsSubpixel = 3 };

// Text attributes of a control: how its text is drawn and how its value-entry field looks.
struct IText {
  static constexpr int kFaceNameRoom = 32;

  char mFaceName[kFaceNameRoom] = "Arial";
  int mFontHeight = 12;
  IColor mTextColour{255, 0, 0, 0};
  IColor mEntryBackColour{255, 255, 255, 255};
  IColor mEntryTextColour{255, 0, 0, 0};
  int mFaceStyle = kFaceRegular;
  int mJustify = kJustifyCentre;
  int mAngle = 0;
  int mGlyphQuality = kGlyphsDefault;
  RasterFont* mFontCache = nullptr;  // borrowed from the process-wide font cache

  // Copies the face name, cut to its room.
  void SetFaceName(const char* faceName);
};
