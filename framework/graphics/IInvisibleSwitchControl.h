#pragma once

#include "framework/graphics/IControl.h"

// An area that draws nothing and toggles its value between 0 and 1 on every press, any button.
class IInvisibleSwitchControl : public IControl {
 public:
  IInvisibleSwitchControl(IPlugBase* plug, IRECT area, int paramIdx);

  void OnPress(int x, int y, const IPointerState* state) override;
  bool Paint(IGraphics* graphics) override;
};
