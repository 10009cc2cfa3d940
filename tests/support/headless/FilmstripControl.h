#pragma once

#include "framework/graphics/IControl.h"
#include "framework/graphics/IImageStrip.h"

// A test control that shows one frame of a filmstrip chosen by its value (value 0 shows frame 1,
// value 1 the last frame) and counts how often it was painted.
class FilmstripControl : public IControl {
 public:
  FilmstripControl(IPlugBase* plug, int x, int y, const IImageStrip& image, int paramIdx = -1);

  bool Paint(IGraphics* graphics) override;
  int FrameForValue() const;

  IImageStrip mImage;
  int mPaintCount = 0;
};
