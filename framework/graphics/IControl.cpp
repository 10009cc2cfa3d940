#include "framework/graphics/IControl.h"

#include <algorithm>

#include "framework/IPlugBase.h"
#include "framework/graphics/IGraphics.h"
#include "framework/graphics/ITextControl.h"

IControl::IControl(IPlugBase* plug, IRECT area, int paramIdx, IChannelBlend blend)
    : mOwnerPlug(plug), mArea(area), mHitArea(area), mBoundParam(paramIdx), mComposite(blend) {}

void IControl::OnPress(int, int, const IPointerState* state) {
  if (state && state->mRightButton) AskForValue();
}

void IControl::OnRelease(int, int, const IPointerState*) {}

void IControl::OnDrag(int, int, int, int, const IPointerState*) {}

void IControl::OnDoubleClick(int, int, const IPointerState*) {
  if (mResetValue < 0.0) return;
  mNormValue = mResetValue;
  NoteChange(true);
}

void IControl::OnWheel(int, int, const IPointerState*, int) {}

bool IControl::OnKey(int, int, int) { return false; }

void IControl::OnHover(int, int, const IPointerState*) {}

void IControl::OnLeave() {}

void IControl::TakeValueFromPlug(double normalized) {
  if (mResetValue < 0.0) {
    // The first value becomes the one a double-click restores. It is usually pushed before the
    // first paint, while the control is still dirty from construction, but a meter may get its
    // first level after the editor was painted: mark it, or a steady level would never be shown.
    mNormValue = normalized;
    mResetValue = normalized;
    mNeedsPaint = true;
    return;
  }
  if (normalized == mNormValue) return;
  mNormValue = normalized;
  NoteChange(false);
  mRepaintPending = true;
}

void IControl::AcceptEnteredText(const char*) {}

void IControl::SetHidden(bool hide) {
  mIsHidden = hide;
  mRepaintPending = true;
  mComposite.mOpacity = hide ? 0.0f : 1.0f;
  NoteChange(false);
}

void IControl::SetGrayed(bool gray) {
  mIsGrayed = gray;
  mComposite.mOpacity = gray ? 0.25f : 1.0f;
  NoteChange(false);
}

bool IControl::ContainsPoint(int x, int y) const { return mHitArea.ContainsPoint(x, y); }

void IControl::NoteChange(bool informPlug) {
  // The lower limit is tested first, so crossed limits end at the lower one for low values and at
  // the upper one for all others.
  if (mLowLimit > mNormValue)
    mNormValue = mLowLimit;
  else
    mNormValue = std::min(mHighLimit, mNormValue);
  mNeedsPaint = true;
  if (!informPlug || !mOwnerPlug || mBoundParam < 0) return;
  mOwnerPlug->SetParameterFromGUI(mBoundParam, mNormValue);
  // Only user changes reach the labels; values pushed from the plug-in leave them as they are.
  const IParam* param = mOwnerPlug->GetParam(mBoundParam);
  if (!param) return;
  if (mValueLabel) mValueLabel->ReplaceText(ParamDisplayText(*param).c_str());
  if (mNameLabel) mNameLabel->ReplaceText(param->Title());
}

void IControl::NotePainted() {
  mNeedsPaint = mRepaintPending;
  mRepaintPending = false;
}

bool IControl::NeedsRepaint() const { return mNeedsPaint; }

void IControl::OnEditorIdle() {}

void IControl::TakeAuxValueFromPlug(int auxIdx, double normalized) {
  AuxParam* aux = AuxParamAt(auxIdx);
  if (!aux || normalized == aux->mNormValue) return;
  aux->mNormValue = normalized;
  NoteChange(false);
  mRepaintPending = true;
}

void IControl::RelocateTo(int x, int y) {
  mArea = IRECT(x, y, x + mArea.Width(), y + mArea.Height());
  mHitArea = mArea;
}

void IControl::ApplyUserValue(double normalized) {
  if (normalized == mNormValue) return;
  mNormValue = normalized;
  NoteChange(true);
  mRepaintPending = true;
}

void IControl::AskForValue() {
  IParam* param = PromptParam();
  if (!param) return;
  if (param->CountValueTexts() > 0) {
    PromptAt(param, &mArea);
    return;
  }
  // The same centre, computed in single precision and truncated: an odd width or height comes out
  // one pixel smaller, as the value field has always been placed.
  const int cx = static_cast<int>(static_cast<float>(mArea.mLeft + mArea.mRight) * 0.5f);
  const int cy = static_cast<int>(static_cast<float>(mArea.mTop + mArea.mBottom) * 0.5f);
  const int hw = static_cast<int>(static_cast<float>(mArea.mRight - mArea.mLeft) * 0.5f);
  const int hh = static_cast<int>(static_cast<float>(mArea.mBottom - mArea.mTop) * 0.5f);
  const IRECT centred(cx - hw, cy - hh, cx + hw, cy + hh);
  PromptAt(param, &centred);
}

void IControl::AskForValueAt(const IRECT* rect) {
  IParam* param = PromptParam();
  if (param && rect) PromptAt(param, rect);
}

IParam* IControl::PromptParam() const {
  if (mBoundParam < 0 || mNoValuePrompt || !mOwnerPlug) return nullptr;
  return mOwnerPlug->GetParam(mBoundParam);
}

void IControl::PromptAt(IParam* param, const IRECT* rect) {
  if (mEditor) mEditor->AskForParamValue(this, param, rect);
  mRepaintPending = true;
}

IControl::AuxParam* IControl::AuxParamAt(int auxIdx) {
  if (auxIdx < 0 || auxIdx >= static_cast<int>(mAuxParams.size())) return nullptr;
  return &mAuxParams[static_cast<size_t>(auxIdx)];
}

int IControl::FindAuxForParam(int paramIdx) const {
  for (size_t i = 0; i < mAuxParams.size(); ++i)
    if (mAuxParams[i].mLinkedParam == paramIdx) return static_cast<int>(i);
  return -1;
}

void IControl::LinkAuxParam(int paramIdx) {
  AuxParam aux;
  aux.mLinkedParam = paramIdx;
  mAuxParams.push_back(aux);
}

void IControl::PushAuxValuesToPlug() {
  if (!mOwnerPlug) return;
  for (const AuxParam& aux : mAuxParams) mOwnerPlug->SetParameterFromGUI(aux.mLinkedParam, aux.mNormValue);
}
