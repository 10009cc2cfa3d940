#pragma once

#include <string>

#include "framework/graphics/IImageStrip.h"
#include "framework/graphics/IKnobControl.h"

// A knob drawn as one frame of a filmstrip: frame 1 for the lowest value, the last for the highest.
// Unbound (parameter -1) it is a level meter that shows only what the plug-in pushes into it.
class IKnobMultiControl : public IKnobControl {
 public:
  // The area is the image's width and one frame's height, placed at (x, y).
  IKnobMultiControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, int axis, double gearing);

  bool Paint(IGraphics* graphics) override;
  // The 1-based frame that shows the current value.
  int FrameForValue() const;

  IImageStrip mImage;
};

// A filmstrip knob that also writes its parameter's display text into a text area; a press on
// that text opens the value prompt, a press elsewhere reports the current value.
class IKnobMultiControlText : public IKnobMultiControl {
 public:
  IKnobMultiControlText(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, IRECT textArea,
                        const IText* textStyle, bool appendUnit, int axis = kAxisVertical, double gearing = 4.0);

  void OnPress(int x, int y, const IPointerState* state) override;
  bool Paint(IGraphics* graphics) override;

  IRECT mTextArea;  // fitted to the text at every paint
  std::string mContent;
  bool mAppendUnit;
};
