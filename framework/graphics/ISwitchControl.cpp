#include "framework/graphics/ISwitchControl.h"

#include "framework/graphics/IFrameRules.h"

ISwitchControl::ISwitchControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, int blendMode)
    : IBitmapControl(plug, x, y, paramIdx, image, blendMode) {}

void ISwitchControl::OnPress(int, int, const IPointerState* state) {
  if (state && state->mRightButton)
    AskForValue();
  else
    StepToNextFrame();
  NoteChange(true);
}

void ISwitchControl::OnDoubleClick(int x, int y, const IPointerState* state) { OnPress(x, y, state); }

void ISwitchControl::StepToNextFrame() {
  const int frames = mImage.mFrames;
  const double step = frames < 2 ? 1.0 : StepValue(1, frames);
  mNormValue += step;
  // Summed steps land a little above or below 1 at the last frame; only a value past 1 by more than
  // half a step has gone beyond it. (A fixed margin such as 0.001 is more than a whole step of a
  // strip with over 1001 frames, and such a switch would stick at 1.)
  if (mNormValue > 1.0 + 0.5 * step) mNormValue = 0.0;
}

ISwitchPopUpControl::ISwitchPopUpControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image,
                                         int blendMode)
    : ISwitchControl(plug, x, y, paramIdx, image, blendMode) {
  // Prompting is all it does.
  mNoValuePrompt = false;
}

void ISwitchPopUpControl::OnPress(int, int, const IPointerState*) {
  AskForValue();
  NoteChange(true);
}

void IContactControl::OnRelease(int, int, const IPointerState*) {
  mNormValue = 0.0;
  NoteChange(true);
}

IBitmapOverlayControl::IBitmapOverlayControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image,
                                             IRECT targetArea, int blendMode)
    : ISwitchControl(plug, x, y, paramIdx, image, blendMode), mTargetArea(targetArea) {}

bool IBitmapOverlayControl::Paint(IGraphics* graphics) {
  if (mNormValue < 0.5) {
    mHitArea = mTargetArea;
    return true;
  }
  mHitArea = mArea;
  return IBitmapControl::Paint(graphics);
}
