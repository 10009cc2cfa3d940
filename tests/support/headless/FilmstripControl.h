#pragma once

#include "framework/graphics/IBitmapControl.h"

// A bitmap control that counts how often it was painted.
class FilmstripControl : public IBitmapControl {
 public:
  FilmstripControl(IPlugBase* plug, int x, int y, const IImageStrip& image, int paramIdx = -1);

  bool Paint(IGraphics* graphics) override;

  int mPaintCount = 0;
};
