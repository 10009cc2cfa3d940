#pragma once

#include <vector>

#include "framework/graphics/IAxis.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IImageStrip.h"

// A row (or column) of buttons spread from edge to edge of the area, of which the one nearest the
// value is drawn selected (frame 2 of the button image, the others frame 1). A press on a button
// selects it; a right-button press opens the value prompt instead.
class IRadioButtonsControl : public IControl {
 public:
  IRadioButtonsControl(IPlugBase* plug, IRECT area, int paramIdx, int nButtons, const IImageStrip* image,
                       int axis = kAxisVertical, bool reverse = false);

  void OnPress(int x, int y, const IPointerState* state) override;
  bool Paint(IGraphics* graphics) override;

  std::vector<IRECT> mFrameRects;  // one per button, kept where they are when the control moves
  IImageStrip mButtonImage;
};
