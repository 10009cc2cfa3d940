#pragma once

#include "framework/graphics/IBitmapControl.h"

// A filmstrip that steps to its next frame on every press (a double-click is one more press) and
// wraps to the first after the last; every press reports the value. A right-button press opens the
// value prompt instead of stepping, and still reports the (unchanged) value.
class ISwitchControl : public IBitmapControl {
 public:
  ISwitchControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, int blendMode = kBlendAlpha);

  void OnPress(int x, int y, const IPointerState* state) override;
  void OnDoubleClick(int x, int y, const IPointerState* state) override;

 protected:
  void StepToNextFrame();
};

// A switch whose press, with any button, opens the value prompt.
class ISwitchPopUpControl : public ISwitchControl {
 public:
  ISwitchPopUpControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image,
                      int blendMode = kBlendAlpha);

  void OnPress(int x, int y, const IPointerState* state) override;
};

// A momentary switch: a press steps as a switch does, the release returns it to 0.
class IContactControl : public ISwitchControl {
 public:
  using ISwitchControl::ISwitchControl;

  void OnRelease(int x, int y, const IPointerState* state) override;
};

// A switch that is drawn only while on (value 0.5 or more). While off it answers the pointer only
// inside its target area; the hit area follows the value at the next paint.
class IBitmapOverlayControl : public ISwitchControl {
 public:
  IBitmapOverlayControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, IRECT targetArea,
                        int blendMode = kBlendAlpha);

  bool Paint(IGraphics* graphics) override;

  IRECT mTargetArea;
};
