#include "framework/graphics/IKnobControl.h"

namespace {

bool FineAdjustment(const IPointerState* state) { return state && (state->mShiftKey || state->mCtrlKey); }

}  // namespace

IKnobControl::IKnobControl(IPlugBase* plug, IRECT area, int paramIdx, int axis, double gearing, IChannelBlend blend)
    : IControl(plug, area, paramIdx, blend), mAxis(axis), mDragScale(gearing) {}

void IKnobControl::OnDrag(int, int, int dX, int dY, const IPointerState* state) {
  double gearing = mDragScale;
  if (FineAdjustment(state)) gearing *= 10.0;
  // The vertical divisor is the negative height, so moving the pointer up raises the value. A knob
  // without extent along its axis has no drag scale: it keeps its value instead of turning to NaN.
  const double extent = mAxis == kAxisVertical ? static_cast<double>(mArea.mTop) - mArea.mBottom
                                               : static_cast<double>(mArea.mRight) - mArea.mLeft;
  const double moved = mAxis == kAxisVertical ? dY : dX;
  if (extent != 0.0 && gearing != 0.0) mNormValue += moved / extent / gearing;
  NoteChange(true);
}

void IKnobControl::OnWheel(int, int, const IPointerState* state, int delta) {
  mNormValue += WheelChange(state, delta);
  NoteChange(true);
}

double IKnobControl::WheelChange(const IPointerState* state, int delta) {
  return delta * (FineAdjustment(state) ? 0.001 : 0.01);
}
