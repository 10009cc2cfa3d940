/*
 * Maps between a value and a handle position along a track. HandleRect turns a value into the
 * handle's rectangle, and JumpToPoint turns a pointer position back into a value; both use the
 * travel that is left after the handle's extent is taken from the track. The control's area is the
 * track, as wide or as tall as the handle across it.
 */
#include "framework/graphics/IFaderControl.h"

#include "framework/graphics/IGraphics.h"
#include "framework/graphics/IKnobControl.h"

namespace {

IRECT TrackArea(int x, int y, int trackLength, const IImageStrip* handle, int axis) {
  const int width = handle ? handle->mWidth : 0;
  const int height = handle ? handle->mHeight : 0;
  // Across the track the area takes the handle's size, which is zero without a handle.
  if (axis == kAxisVertical) return IRECT(x, y, x + width, y + trackLength);
  return IRECT(x, y, x + trackLength, y + height);
}

}  // namespace

IFaderControl::IFaderControl(IPlugBase* plug, int x, int y, int trackLength, int paramIdx, const IImageStrip* handle,
                             int axis, bool handleOnly)
    : IControl(plug, TrackArea(x, y, trackLength, handle, axis), paramIdx, IChannelBlend(kBlendAlpha, 1.0f)),
      mTrackLength(trackLength),
      mHandleSpan(0),
      mAxis(axis),
      mHandleOnly(handleOnly) {
  if (handle) mHandle = *handle;
  mHandleSpan = axis == kAxisVertical ? mHandle.mHeight : mHandle.mWidth;
}

int IFaderControl::Travel() const { return mTrackLength > mHandleSpan ? mTrackLength - mHandleSpan : 0; }

IRECT IFaderControl::HandleRect(double value) const {
  if (value < 0.0) value = mNormValue;
  // Limited in floating point before the conversion, which is undefined for NaN or huge values.
  if (!(value > 0.0)) value = 0.0;
  if (value > 1.0) value = 1.0;
  const int travel = Travel();
  const int left = mArea.mLeft;
  const int top = mArea.mTop;
  if (mAxis == kAxisVertical) {
    // Vertical values run up from the bottom: with a travel of 100, value 0.25 puts the handle 75
    // pixels below the top.
    const int offset = static_cast<int>((1.0 - value) * travel);
    return IRECT(left, top + offset, left + mHandle.mWidth, top + mHandle.mHeight + offset);
  }
  const int offset = static_cast<int>(value * travel);
  return IRECT(left + offset, top, left + mHandle.mWidth + offset, top + mHandle.mHeight);
}

void IFaderControl::JumpToPoint(int x, int y, const IPointerState*) {
  // A handle that fills its track cannot move: the value stays, and is still reported.
  const int travel = Travel();
  if (travel > 0) {
    const int halfSpan = mHandleSpan / 2;
    // With a travel of 100 and a handle span of 20, a vertical press 35 pixels below the top gives
    // 1 - (35 - 10) / 100 = 0.75. Points off the track give values outside 0..1, which NoteChange
    // brings back to the limits.
    if (mAxis == kAxisVertical)
      mNormValue = 1.0 - static_cast<double>(y - mArea.mTop - halfSpan) / travel;
    else
      mNormValue = static_cast<double>(x - mArea.mLeft - halfSpan) / travel;
  }
  NoteChange(true);
}

void IFaderControl::OnPress(int x, int y, const IPointerState* state) {
  if (state && state->mRightButton) {
    AskForValue();
    return;
  }
  JumpToPoint(x, y, state);
}

void IFaderControl::OnDrag(int x, int y, int, int, const IPointerState* state) { JumpToPoint(x, y, state); }

void IFaderControl::OnWheel(int, int, const IPointerState* state, int delta) {
  mNormValue += IKnobControl::WheelChange(state, delta);
  NoteChange(true);
}

bool IFaderControl::Paint(IGraphics* graphics) {
  const IRECT handle = HandleRect(mNormValue);
  return graphics->BlitFrame(&mHandle, &handle, 1, &mComposite);
}

bool IFaderControl::ContainsPoint(int x, int y) const {
  // With mHandleOnly set, presses on the bare track miss the control.
  if (mHandleOnly) return HandleRect(mNormValue).ContainsPoint(x, y);
  return IControl::ContainsPoint(x, y);
}
