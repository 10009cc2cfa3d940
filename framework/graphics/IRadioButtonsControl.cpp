/*
 * Buttons laid out along one axis. The constructor cuts one frame-sized rectangle per button and
 * spreads the spare length evenly as gaps between them. OnPress turns the index of the hit button
 * into a stepped normalised value. Paint draws every button, using frame 2 for the one
 * FilmstripFrame picks for the value and frame 1 for the rest.
 */
#include "framework/graphics/IRadioButtonsControl.h"

#include "framework/graphics/IFrameRules.h"
#include "framework/graphics/IGraphics.h"

IRadioButtonsControl::IRadioButtonsControl(IPlugBase* plug, IRECT area, int paramIdx, int nButtons,
                                           const IImageStrip* image, int axis, bool reverse)
    : IControl(plug, area, paramIdx, IChannelBlend(kBlendAlpha, 1.0f)) {
  if (image) mButtonImage = *image;
  // With fewer than one button no rectangles are made, and Paint then draws nothing.
  if (nButtons < 1) return;
  const int w = mButtonImage.mWidth;
  const int h = FilmstripFrameArea(0, 0, &mButtonImage).Height();
  const bool horizontal = axis == kAxisHorizontal;
  // A single button has no gap to spread; it sits at the first edge.
  const double spare = horizontal ? area.Width() - nButtons * w : area.Height() - nButtons * h;
  // For example, an area 100 wide with 3 buttons each 20 wide leaves 40 spare, so the gap is 20
  // and the buttons start 0, 40 and 80 pixels from the left; the cast truncates any fraction.
  const int gap = nButtons < 2 ? 0 : static_cast<int>(spare / (nButtons - 1));
  for (int i = 0; i < nButtons; ++i) {
    if (horizontal) {
      // In reverse, button 0 sits against the right edge and each later button is one width plus
      // one gap further left.
      const int x = reverse ? area.mRight - w - i * (w + gap) : area.mLeft + i * (w + gap);
      mFrameRects.emplace_back(x, area.mTop, x + w, area.mTop + h);
    } else {
      const int y = reverse ? area.mBottom - h - i * (h + gap) : area.mTop + i * (h + gap);
      mFrameRects.emplace_back(area.mLeft, y, area.mLeft + w, y + h);
    }
  }
}

void IRadioButtonsControl::OnPress(int x, int y, const IPointerState* state) {
  if (state && state->mRightButton) {
    AskForValue();
    return;
  }
  const int hit = FirstRectHit(mFrameRects, x, y);
  // A press that hits no button keeps the value but still reports it.
  if (hit >= 0) mNormValue = StepValue(hit, static_cast<int>(mFrameRects.size()));
  NoteChange(true);
}

bool IRadioButtonsControl::Paint(IGraphics* graphics) {
  const int count = static_cast<int>(mFrameRects.size());
  if (count == 0) return true;
  // Subtracting 1 turns the 1-based frame number into a 0-based button index to compare with i.
  const int selected = FilmstripFrame(count, mNormValue) - 1;
  for (int i = 0; i < count; ++i)
    graphics->BlitFrame(&mButtonImage, &mFrameRects[static_cast<size_t>(i)], i == selected ? 2 : 1, &mComposite);
  return true;
}
