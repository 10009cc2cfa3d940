#pragma once

#include <string>

#include "framework/graphics/IControl.h"
#include "framework/graphics/IImageStrip.h"

// A text control that draws its text from a glyph strip (frame k shows the character code 31 + k)
// in cells of one size, instead of with a font. Of its text style only the justification is used.
class IBitmapTextControl : public IControl {
 public:
  struct Cells {
    int mCharWidth = 0;
    int mCharHeight = 0;
    int mCharSpacing = 0;  // extra pixels between neighbouring cells of a row
  };

  IBitmapTextControl(IPlugBase* plug, IRECT area, const IImageStrip* glyphs, const IText* textStyle, const char* text,
                     Cells cells, bool multiLine, bool centreVertically);

  // GUI thread, in the paint cycle. An empty text draws nothing; the answer is always true.
  bool Paint(IGraphics* graphics) override;
  // GUI thread. Marks the control and takes the text when it differs from the one shown; null is ignored.
  void ReplaceText(const char* text);

  std::string mContent;
  int mCharWidth;
  int mCharHeight;
  int mCharSpacing;
  IImageStrip mGlyphs;
  bool mMultiLine;
  bool mCentreVertically;  // the first row is centred vertically in the area
};
