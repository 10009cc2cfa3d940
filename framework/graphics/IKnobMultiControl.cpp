/*
 * Filmstrip knobs. The area is derived from the image, and Paint blits the frame that
 * FilmstripFrame picks for the normalised value. The text variant also draws the bound parameter's
 * display text over the frame. Its presses either open the value prompt, when they land inside the
 * text area, or go through a zero-length drag.
 */
#include "framework/graphics/IKnobMultiControl.h"

#include "framework/IPlugBase.h"
#include "framework/graphics/IFrameRules.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/ITextControl.h"

IKnobMultiControl::IKnobMultiControl(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image, int axis,
                                     double gearing)
    : IKnobControl(plug, FilmstripFrameArea(x, y, image), paramIdx, axis, gearing, IChannelBlend(kBlendAlpha, 1.0f)) {
  // The area was already worked out from this same pointer in the initialiser list; a null image
  // leaves mImage default-constructed.
  if (image) mImage = *image;
}

int IKnobMultiControl::FrameForValue() const { return FilmstripFrame(mImage.mFrames, mNormValue); }

bool IKnobMultiControl::Paint(IGraphics* graphics) {
  return graphics->BlitFrame(&mImage, &mArea, FrameForValue(), &mComposite);
}

IKnobMultiControlText::IKnobMultiControlText(IPlugBase* plug, int x, int y, int paramIdx, const IImageStrip* image,
                                             IRECT textArea, const IText* textStyle, bool appendUnit, int axis,
                                             double gearing)
    : IKnobMultiControl(plug, x, y, paramIdx, image, axis, gearing), mTextArea(textArea), mAppendUnit(appendUnit) {
  if (textStyle) mTextStyle = *textStyle;
}

void IKnobMultiControlText::OnPress(int x, int y, const IPointerState* state) {
  // A press outside the text area goes through the knob's drag path with no movement, so the
  // plug-in is told the unchanged value.
  if (!mTextArea.ContainsPoint(x, y)) {
    // No movement: the value stays, but the plug-in hears it, as a press on the knob always did.
    OnDrag(x, y, 0, 0, state);
    return;
  }
  // There is nothing to prompt for when the control is unbound (index below 0), when prompting is
  // switched off, or when there is no owning plug-in.
  if (mBoundParam < 0 || mNoValuePrompt || !mOwnerPlug) return;
  IParam* param = mOwnerPlug->GetParam(mBoundParam);
  if (param && Editor()) Editor()->AskForParamValue(this, param, &mTextArea);
  // A repaint is requested even when no prompt was opened.
  mRepaintPending = true;
}

bool IKnobMultiControlText::Paint(IGraphics* graphics) {
  // The filmstrip frame is drawn first so that the text lands on top of it.
  IKnobMultiControl::Paint(graphics);
  const IParam* param = mOwnerPlug ? mOwnerPlug->GetParam(mBoundParam) : nullptr;
  if (!param) return true;
  mContent = ParamDisplayText(*param);
  // An empty display text draws nothing, and no unit is appended to it.
  if (mContent.empty()) return true;
  if (mAppendUnit) AppendUnitText(*param, &mContent);
  // Both calls receive a pointer to mTextArea, which the header notes is refitted to the text at
  // each paint; only the second call's result is returned.
  graphics->RenderText(&mTextStyle, mContent.c_str(), &mTextArea, true);
  return graphics->RenderText(&mTextStyle, mContent.c_str(), &mTextArea, false);
}
