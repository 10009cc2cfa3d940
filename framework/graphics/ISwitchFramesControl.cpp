/*
 * A switch with one hit rectangle per filmstrip frame, cut from its area either side by side or
 * stacked. A press picks the frame whose rectangle it hits. The rectangles are cut again whenever
 * the control moves, so they follow its area.
 */
#include "framework/graphics/ISwitchFramesControl.h"

#include "framework/graphics/IFrameRules.h"

ISwitchFramesControl::ISwitchFramesControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image,
                                           bool sideBySide, int blendMode)
    : ISwitchControl(plug, x, y, paramIdx, image, blendMode), mFramesSideBySide(sideBySide) {
  mNoValuePrompt = false;
  CutFrameRects();
}

void ISwitchFramesControl::CutFrameRects() {
  mFrameRects.clear();
  const int frames = mImage.mFrames;
  if (frames < 1) return;
  const IRECT& a = mArea;
  for (int i = 0; i < frames; ++i) {
    if (mFramesSideBySide) {
      // Integer division: for example, a width of 100 with 3 frames gives 33-pixel rectangles,
      // leaving the last pixel column outside every rectangle.
      const int w = a.Width() / frames;
      mFrameRects.emplace_back(a.mLeft + i * w, a.mTop, a.mLeft + i * w + w, a.mBottom);
    } else {
      const int h = a.Height() / frames;
      mFrameRects.emplace_back(a.mLeft, a.mTop + i * h, a.mRight, a.mTop + i * h + h);
    }
  }
}

void ISwitchFramesControl::OnPress(int x, int y, const IPointerState*) {
  const int hit = FirstRectHit(mFrameRects, x, y);
  // Hit index i of n rectangles becomes StepValue(i, n); a miss keeps the value but still reports
  // it.
  if (hit >= 0) mNormValue = StepValue(hit, static_cast<int>(mFrameRects.size()));
  NoteChange(true);
}

void ISwitchFramesControl::RelocateTo(int x, int y) {
  // The base class moves the area first, so the rectangles are cut from the new position.
  IControl::RelocateTo(x, y);
  CutFrameRects();
}
