#pragma once

#include <string>

#include "framework/graphics/IControl.h"

class IParam;

// A fixed text drawn in the control's text style; empty draws nothing. Other controls point their
// value and name labels at controls of this kind.
class ITextControl : public IControl {
 public:
  ITextControl(IPlugBase* plug, IRECT area, const IText* textStyle, const char* text);

  bool Paint(IGraphics* graphics) override;
  // Marks the control and takes the text when it differs from the one shown; null is ignored.
  void ReplaceText(const char* text);

  std::string mContent;
};

// Shows the display text of its parameter, rebuilt at every paint; a press (left or right button)
// or a double-click opens the value prompt: a menu of the value texts for a parameter that has
// them, a text field otherwise.
class ICaptionControl : public ITextControl {
 public:
  ICaptionControl(IPlugBase* plug, IRECT area, int paramIdx, const IText* textStyle, bool appendUnit);

  void OnPress(int x, int y, const IPointerState* state) override;
  void OnDoubleClick(int x, int y, const IPointerState* state) override;
  bool Paint(IGraphics* graphics) override;

  bool mAppendUnit;
};

// The display text of the parameter's current value, value texts used.
std::string ParamDisplayText(const IParam& param);
// Appends a blank and the unit the host would show: nothing after the blank when the value is a word.
void AppendUnitText(const IParam& param, std::string* text);
