/*
 * Implements an invisible toggle: a press turns a value below 0.5 into 1 and any other into 0, and
 * painting draws nothing.
 */
#include "framework/graphics/IInvisibleSwitchControl.h"

IInvisibleSwitchControl::IInvisibleSwitchControl(IPlugBase* plug, IRECT area, int paramIdx)
    : IControl(plug, area, paramIdx, IChannelBlend(kBlendCopy, 1.0f)) {}

void IInvisibleSwitchControl::OnPress(int, int, const IPointerState*) {
  mNormValue = mNormValue < 0.5 ? 1.0 : 0.0;
  NoteChange(true);
}

bool IInvisibleSwitchControl::Paint(IGraphics*) { return true; }
