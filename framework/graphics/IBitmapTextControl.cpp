/*
 * Keeps its text, glyph strip and cell sizes, and hands them all to the editor's bitmap-font
 * drawing on each paint.
 */
#include "framework/graphics/IBitmapTextControl.h"

#include "framework/graphics/IGraphics.h"

IBitmapTextControl::IBitmapTextControl(IPlugBase* plug, IRECT area, const IImageStrip* glyphs, const IText* textStyle,
                                       const char* text, Cells cells, bool multiLine, bool centreVertically)
    : IControl(plug, area),
      mContent(text ? text : ""),
      mCharWidth(cells.mCharWidth),
      mCharHeight(cells.mCharHeight),
      mCharSpacing(cells.mCharSpacing),
      mMultiLine(multiLine),
      mCentreVertically(centreVertically) {
  // Null glyphs or a null style leave the defaults in place.
  if (glyphs) mGlyphs = *glyphs;
  if (textStyle) mTextStyle = *textStyle;
}

bool IBitmapTextControl::Paint(IGraphics* graphics) {
  if (!mContent.empty())
    graphics->BlitBitmapFontText(&mGlyphs, &mArea, &mTextStyle, &mComposite, mContent.c_str(), mCentreVertically,
                                 mMultiLine, mCharWidth, mCharHeight, mCharSpacing);
  return true;
}

void IBitmapTextControl::ReplaceText(const char* text) {
  // An equal text returns early, so it causes no repaint.
  if (!text || mContent == text) return;
  // Marks the control for painting without reporting anything to the plug-in.
  NoteChange(false);
  mContent = text;
}
