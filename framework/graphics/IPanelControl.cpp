/*
 * A rectangle filled with one colour, bound to no parameter (index -1) and blended by alpha.
 */
#include "framework/graphics/IPanelControl.h"

#include "framework/graphics/IGraphics.h"

IPanelControl::IPanelControl(IPlugBase* plug, IRECT area, const IColor* colour)
    : IControl(plug, area, -1, IChannelBlend(kBlendAlpha, 1.0f)) {
  // A null colour keeps the default.
  if (colour) mPanelColour = *colour;
}

bool IPanelControl::Paint(IGraphics* graphics) {
  graphics->FillRectArea(&mPanelColour, &mArea, &mComposite);
  return true;
}
