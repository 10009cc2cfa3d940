// Pointer, wheel and key dispatch: hit tests, the mouse capture and the begin/end pairs of edits.

#include "framework/IHostViewContainer.h"
#include "framework/IPlugBase.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IGraphics.h"

class IGraphics::DispatchScope {
 public:
  explicit DispatchScope(IGraphics* editor) : mEditor(editor) {
    ++mEditor->mDispatchDepth;
    mEditor->ApplyPendingValues();
  }
  ~DispatchScope() {
    // A handler that dropped the capture (a modal menu does) has ended the gesture; its end is sent
    // only now, after every value the handler chose.
    if (--mEditor->mDispatchDepth == 0 && mEditor->mCapturedControl < 0) mEditor->EndGesture();
  }
  DispatchScope(const DispatchScope&) = delete;
  DispatchScope& operator=(const DispatchScope&) = delete;

 private:
  IGraphics* mEditor;
};

namespace {

const IPointerState kNoButtons;

const IPointerState* OrNoButtons(const IPointerState* state) { return state ? state : &kNoButtons; }

}  // namespace

int IGraphics::PlainHit(int x, int y) const {
  for (int i = NControls() - 1; i >= 0; --i) {
    const IControl* control = GetControl(i);
    if (!control->mIsHidden && !control->mIsGrayed && control->ContainsPoint(x, y)) return i;
  }
  return -1;
}

int IGraphics::HoverHit(int x, int y) const {
  for (int i = NControls() - 1; i >= 0; --i) {
    const IControl* control = GetControl(i);
    if (control->mIsHidden || (control->mIsGrayed && !control->mHoverWhenGrayed)) continue;
    if (control->ContainsPoint(x, y)) return i;
  }
  return -1;
}

int IGraphics::FindControlAt(int x, int y, bool forHover) const {
  if (mCapturedControl >= 0) return mCapturedControl;
  return forHover ? HoverHit(x, y) : PlainHit(x, y);
}

void IGraphics::TakeCapture(int controlIdx, int x, int y) {
  mCapturedControl = controlIdx;
  mLastMouseX = x;
  mLastMouseY = y;
}

void IGraphics::ForgetCapture() { mCapturedControl = mLastMouseX = mLastMouseY = -1; }

void IGraphics::ReleaseCapture() {
  ForgetCapture();
  EndGesture();
}

void IGraphics::DropMouseCapture() {
  ForgetCapture();
  if (mDispatchDepth == 0) EndGesture();
}

bool IGraphics::HostKnowsParam(int paramIdx) const { return mOwnerPlug && mOwnerPlug->GetParam(paramIdx); }

void IGraphics::BeginGesture(int paramIdx) {
  EndGesture();
  if (!HostKnowsParam(paramIdx)) return;
  mGestureParam = paramIdx;
  mOwnerPlug->BeginInformHostOfParamChange(paramIdx);
}

void IGraphics::EndGesture() {
  if (mGestureParam < 0) return;
  const int paramIdx = mGestureParam;
  mGestureParam = -1;
  if (mOwnerPlug) mOwnerPlug->EndInformHostOfParamChange(paramIdx);
}

void IGraphics::RunAsOneEdit(int paramIdx, const std::function<void()>& edit) {
  if (paramIdx == mGestureParam || paramIdx == mOneEditParam || !HostKnowsParam(paramIdx)) {
    edit();
    return;
  }
  // A menu the edit opens (a caption's double-click) applies its choice inside this same pair.
  const int outerParam = mOneEditParam;
  mOneEditParam = paramIdx;
  mOwnerPlug->BeginInformHostOfParamChange(paramIdx);
  edit();
  mOwnerPlug->EndInformHostOfParamChange(paramIdx);
  mOneEditParam = outerParam;
}

void IGraphics::ApplyUserValueAsOneEdit(IControl* control, double normalized) {
  RunAsOneEdit(control->mBoundParam, [control, normalized] { control->ApplyUserValue(normalized); });
}

void IGraphics::DispatchMouseDown(int x, int y, const IPointerState* state) {
  DispatchScope scope(this);
  state = OrNoButtons(state);
  ReleaseCapture();
  const int hit = PlainHit(x, y);
  if (hit < 0) return;
  TakeCapture(hit, x, y);
  IControl* control = GetControl(hit);
  const int paramIdx = control->mBoundParam;
  if (mOwnerPlug && mOwnerPlug->ApiId() == kApiVST3 && paramIdx >= 0 && state->mRightButton) {
    // The host's own menu for the parameter; the control never sees this click, and no edit begins.
    ForgetCapture();
    mOwnerPlug->ShowHostParamMenu(paramIdx, x, y);
    return;
  }
  // A host that owns the editor's view (AAX) may take a parameter's click itself; the capture stays,
  // so the release still goes to this control, but no edit begins and the control sees no press.
  if (paramIdx >= 0 && HostTakesPress(paramIdx, *state)) return;
  BeginGesture(paramIdx);
  control->OnPress(x, y, state);
}

bool IGraphics::HostTakesPress(int paramIdx, const IPointerState& state) {
  IHostViewContainer* container = HostViewContainer();
  if (!container) return false;
  const int modifiers =
      (state.mShiftKey ? IHostViewContainer::kModShift : 0) | (state.mAltKey ? IHostViewContainer::kModAlt : 0) |
      (state.mCtrlKey ? IHostViewContainer::kModControl : 0) |
      (state.mRightButton ? IHostViewContainer::kModRightButton : 0) | container->ContainerModifiers();
  return container->HostTakesParamPress(paramIdx, modifiers);
}

void IGraphics::DispatchMouseUp(int x, int y, const IPointerState* state) {
  DispatchScope scope(this);
  const int target = mCapturedControl >= 0 ? mCapturedControl : PlainHit(x, y);
  ForgetCapture();
  if (IControl* control = GetControl(target)) control->OnRelease(x, y, OrNoButtons(state));
  // Only a gesture this editor began is ended: a release after the host's menu, after a capture
  // that was dropped or over a control that never took the press owes the host nothing.
  EndGesture();
}

void IGraphics::DispatchMouseDrag(int x, int y, const IPointerState* state) {
  DispatchScope scope(this);
  IControl* control = GetControl(mCapturedControl);
  if (!control) return;
  const int dX = x - mLastMouseX;
  const int dY = y - mLastMouseY;
  if (dX == 0 && dY == 0) return;
  mLastMouseX = x;
  mLastMouseY = y;
  // Inside the press's gesture as a rule; a capture whose press the host took has none.
  RunAsOneEdit(control->mBoundParam, [&] { control->OnDrag(x, y, dX, dY, OrNoButtons(state)); });
}

bool IGraphics::DispatchDoubleClick(int x, int y, const IPointerState* state) {
  DispatchScope scope(this);
  state = OrNoButtons(state);
  ReleaseCapture();
  const int hit = PlainHit(x, y);
  if (hit < 0) return false;
  IControl* control = GetControl(hit);
  if (control->mDoubleClickPresses) {
    // A press like any other: its edit stays open until the release that follows.
    TakeCapture(hit, x, y);
    BeginGesture(control->mBoundParam);
    control->OnPress(x, y, state);
    return true;
  }
  RunAsOneEdit(control->mBoundParam, [&] { control->OnDoubleClick(x, y, state); });
  return false;
}

void IGraphics::DispatchWheel(int x, int y, const IPointerState* state, int delta) {
  DispatchScope scope(this);
  IControl* control = GetControl(mCapturedControl >= 0 ? mCapturedControl : PlainHit(x, y));
  if (!control) return;
  RunAsOneEdit(control->mBoundParam, [&] { control->OnWheel(x, y, OrNoButtons(state), delta); });
}

bool IGraphics::DispatchMouseHover(int x, int y, const IPointerState* state) {
  if (!mTracksHover) return false;
  DispatchScope scope(this);
  const int target = FindControlAt(x, y, true);
  IControl* control = GetControl(target);
  if (!control) return true;
  mLastMouseX = x;
  mLastMouseY = y;
  control->OnHover(x, y, OrNoButtons(state));
  if (mHoveredControl >= 0 && mHoveredControl != target)
    if (IControl* left = GetControl(mHoveredControl)) left->OnLeave();
  mHoveredControl = target;
  return true;
}

void IGraphics::DispatchMouseLeave() {
  DispatchScope scope(this);
  for (const auto& control : mControlList) control->OnLeave();
  mHoveredControl = -1;
}

bool IGraphics::DispatchKeyDown(int x, int y, int key) {
  DispatchScope scope(this);
  const int target = mCapturedControl >= 0 ? mCapturedControl : PlainHit(x, y);
  if (target > 0) {
    IControl* control = GetControl(target);
    return control && control->OnKey(x, y, key);
  }
  // Over the background, or over nothing, the key handler has its turn.
  return mKeyHandler && mKeyHandler->OnKey(x, y, key);
}

void IGraphics::DispatchIdle() {
  DispatchScope scope(this);
  for (const auto& control : mControlList) control->OnEditorIdle();
}

void IGraphics::RememberParamAt(int x, int y) {
  const int target = FindControlAt(x, y, false);
  const IControl* control = target > 0 ? GetControl(target) : nullptr;
  mRememberedParam = control ? control->mBoundParam : -1;
}

int IGraphics::TakeRememberedParam() {
  const int paramIdx = mRememberedParam;
  mRememberedParam = -1;
  return paramIdx;
}
