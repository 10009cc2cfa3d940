#pragma once

#include "framework/graphics/IControl.h"
#include "framework/graphics/IImageStrip.h"

// One frame of a filmstrip chosen by the value: frame 1 stands for 0, the last frame for 1. With a
// one-frame image it is a plain picture, such as the editor's background.
class IBitmapControl : public IControl {
 public:
  IBitmapControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, int blendMode);

  bool Paint(IGraphics* graphics) override;
  // The 1-based frame that shows the current value.
  int FrameForValue() const;

  IImageStrip mImage;
};
