#pragma once

#include "framework/graphics/IColor.h"
#include "framework/graphics/IControl.h"

// A rectangle filled with one colour.
class IPanelControl : public IControl {
 public:
  IPanelControl(IPlugBase* plug, IRECT area, const IColor* colour);

  bool Paint(IGraphics* graphics) override;

  IColor mPanelColour;
};
