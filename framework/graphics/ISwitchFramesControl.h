#pragma once

#include <vector>

#include "framework/graphics/ISwitchControl.h"

// A switch whose area is cut into one rectangle per frame, side by side or stacked; a press picks
// the frame whose rectangle it hits (any button) and reports the value, hit or not.
class ISwitchFramesControl : public ISwitchControl {
 public:
  ISwitchFramesControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, bool sideBySide,
                       int blendMode = kBlendAlpha);

  void OnPress(int x, int y, const IPointerState* state) override;
  void RelocateTo(int x, int y) override;

  std::vector<IRECT> mFrameRects;
  bool mFramesSideBySide;

 private:
  void CutFrameRects();
};
