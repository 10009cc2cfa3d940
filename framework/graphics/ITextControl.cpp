/*
 * Draws text in a control's style. ITextControl keeps a string and paints it through the editor's
 * RenderText. ICaptionControl overwrites that string from its bound parameter at each paint, then
 * hands over to the base paint. Pointer presses on a caption call AskForValue.
 */
#include "framework/graphics/ITextControl.h"

#include "framework/IParam.h"
#include "framework/IPlugBase.h"
#include "framework/graphics/IGraphics.h"

ITextControl::ITextControl(IPlugBase* plug, IRECT area, const IText* textStyle, const char* text)
    : IControl(plug, area, -1, IChannelBlend(kBlendAlpha, 1.0f)), mContent(text ? text : "") {
  // A null style keeps the default IText attributes.
  if (textStyle) mTextStyle = *textStyle;
}

bool ITextControl::Paint(IGraphics* graphics) {
  // Empty text still reports a successful paint, without calling the editor.
  if (mContent.empty()) return true;
  return graphics->RenderText(&mTextStyle, mContent.c_str(), &mArea, false);
}

void ITextControl::ReplaceText(const char* text) {
  // Equal text returns before NoteChange, so setting the same string again does not mark the
  // control.
  if (!text || mContent == text) return;
  NoteChange(false);
  mContent = text;
}

ICaptionControl::ICaptionControl(IPlugBase* plug, IRECT area, int paramIdx, const IText* textStyle, bool appendUnit)
    : ITextControl(plug, area, textStyle, nullptr), mAppendUnit(appendUnit) {
  mNoValuePrompt = false;
  mBoundParam = paramIdx;
}

void ICaptionControl::OnPress(int, int, const IPointerState* state) {
  // Without pointer state nothing is asked.
  if (state && (state->mLeftButton || state->mRightButton)) AskForValue();
}

void ICaptionControl::OnDoubleClick(int, int, const IPointerState*) { AskForValue(); }

bool ICaptionControl::Paint(IGraphics* graphics) {
  // With no owner or no such parameter, the old text stays and nothing is drawn this time.
  const IParam* param = mOwnerPlug ? mOwnerPlug->GetParam(mBoundParam) : nullptr;
  if (!param) return true;
  // Rebuilt at every paint, so text given to ReplaceText on a caption lasts only until the next
  // paint.
  mContent = ParamDisplayText(*param);
  if (mAppendUnit) AppendUnitText(*param, &mContent);
  return ITextControl::Paint(graphics);
}

std::string ParamDisplayText(const IParam& param) {
  char text[IParam::kTextRoom];
  // Reads the atomic plain value once and formats it into a stack buffer of kTextRoom bytes.
  param.FormatValue(param.mPlainValue.load(), false, text, sizeof text, true);
  return text;
}

void AppendUnitText(const IParam& param, std::string* text) {
  text->append(" ");
  text->append(param.UnitTextForHost());
}
