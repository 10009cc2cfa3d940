/*
 * Keeps the editor's control list, carries value pushes across threads and collects the area that
 * needs painting. A push from any thread only posts into one of two slot sets (per parameter and
 * per control) or sets an atomic refresh flag; ApplyPendingValues drains them into the controls on
 * the GUI thread, and CollectDirtyArea runs it first. The published control count limits which
 * control indices a push accepts, and it drops to zero before controls are deleted. Resizing
 * releases the capture, deletes controls and surfaces and recreates only the surfaces, leaving the
 * control list empty.
 */
#include "framework/graphics/IGraphics.h"

#include <cmath>

#include "framework/IPlugBase.h"
#include "framework/graphics/IBitmapControl.h"
#include "framework/graphics/IControl.h"
#include "framework/graphics/IPanelControl.h"
#include "platform/raster/RasterBitmap.h"
#include "platform/raster/RasterSysBitmap.h"

IGraphics::IGraphics(IPlugBase* plug, int width, int height, int frameRate)
    : mOwnerPlug(plug),
      mEditorWidth(width),
      mEditorHeight(height),
      mFrameRate(frameRate > 0 ? frameRate : kDefaultFrameRate) {
  // With no controls yet the published count is 0, so control pushes are refused until controls
  // are added; parameter slots are sized for the owner at once.
  ReserveValueSlots();
}

IGraphics::~IGraphics() {
  // Controls go before the surfaces they paint on, the newest first, as they were added.
  mKeyHandler.reset();
  DeleteControls();
  DeleteSurfaces();
}

bool IGraphics::ComputeTextBounds(IText* text, const char* str, IRECT* area) {
  return RenderText(text, str, area, true);
}

void IGraphics::ChangeEditorSize(int width, int height) {
  mEditorWidth = width;
  mEditorHeight = height;
  // The capture is held as a list index, and the list is about to be emptied.
  ReleaseCapture();
  // An open text field would hand its answer to a control that no longer exists.
  AbortTextEntry();
  DeleteControls();
  DeleteSurfaces();
  // DeleteSurfaces reset both pointers, and CreateDrawSurfaces fills only null ones, so the
  // surface comes back at the new size.
  CreateDrawSurfaces();
  if (mOwnerPlug) mOwnerPlug->RequestEditorSize(width, height);
}

bool IGraphics::HasOpenView() { return NativeView() != nullptr; }

const char* IGraphics::BackEndName() { return ""; }

void* IGraphics::OpenEditorViewInControl(void*, void*) { return nullptr; }

void IGraphics::EmbedInHostWindow(void*) {}

void IGraphics::DetachFromHostWindow() {}

void IGraphics::ConcealCursor() {}

void IGraphics::RevealCursor() {}

void IGraphics::CreateDrawSurfaces() {
  // Surfaces that exist already are kept: a second call must not leak or pull the surface from
  // under a back end that presents it.
  if (!mSurface) mSurface = std::make_unique<RasterSysBitmap>(mEditorWidth, mEditorHeight);
  // The scratch bitmap starts empty; BlitRotatedMasked overwrites it with a copy of the base image
  // on each call.
  if (!mScratch) mScratch = std::make_unique<RasterMemBitmap>(0, 0, 4);
  ReserveValueSlots();
  // Binding pushes every parameter's value just before this, on the thread that builds the
  // plug-in: applying them now makes them the controls' reset values, whatever the host changes
  // before the editor is first opened.
  ApplyPendingValues();
}

void IGraphics::DeleteSurfaces() {
  mSurface.reset();
  mScratch.reset();
}

// Runs after every change to the list. The release store pairs with the acquire load in
// PushValueToControl, so a thread that sees the new count also sees the slots reserved before it.
void IGraphics::ReserveValueSlots() {
  if (mOwnerPlug) mParamSlots.Reserve(mOwnerPlug->NParams());
  mControlSlots.Reserve(NControls());
  mPublishedControlCount.store(NControls(), std::memory_order_release);
}

int IGraphics::AddControl(IControl* control) {
  control->TakeEditor(this);
  mControlList.emplace_back(control);
  // Worked: with a background and two controls, this call returns 3; a later background insertion
  // shifts every such index up by one.
  ReserveValueSlots();
  return NControls() - 1;
}

void IGraphics::AddBackgroundBitmap(int resourceId, const char* fileName) {
  const IImageStrip image = FetchBitmap(resourceId, fileName, 1, false);
  InsertBackground(new IBitmapControl(mOwnerPlug, 0, 0, -1, &image, kBlendCopy));
}

void IGraphics::AddBackgroundFill(const IColor* colour) {
  InsertBackground(new IPanelControl(mOwnerPlug, IRECT(0, 0, mEditorWidth, mEditorHeight), colour));
}

void IGraphics::InsertBackground(IControl* control) {
  control->TakeEditor(this);
  // Inserted at the front, the background paints first and is hit last.
  mControlList.emplace(mControlList.begin(), control);
  ReserveValueSlots();
}

void IGraphics::DeleteControls() {
  // New control pushes are refused and pending ones discarded before any control is destroyed;
  // controls are then reset newest first.
  mPublishedControlCount.store(0, std::memory_order_release);
  mControlSlots.DiscardPending();
  for (auto it = mControlList.rbegin(); it != mControlList.rend(); ++it) it->reset();
  mControlList.clear();
}

IControl* IGraphics::GetControl(int idx) const {
  if (idx < 0 || idx >= NControls()) return nullptr;
  return mControlList[static_cast<size_t>(idx)].get();
}

void IGraphics::SetKeyHandlerControl(IControl* control) {
  // Resetting to the pointer already held would delete the very control being handed over.
  if (control == mKeyHandler.get()) return;
  if (control) control->TakeEditor(this);
  mKeyHandler.reset(control);
}

void IGraphics::HideControlsOfParam(int paramIdx, bool hide) {
  for (const auto& control : mControlList)
    if (control->mBoundParam == paramIdx) control->SetHidden(hide);
}

void IGraphics::GrayControlsOfParam(int paramIdx, bool gray) {
  for (const auto& control : mControlList)
    if (control->mBoundParam == paramIdx) control->SetGrayed(gray);
}

void IGraphics::LimitControlsOfParam(int paramIdx, double low, double high, bool normalized) {
  // Plain values are normalized through the parameter; an unknown parameter leaves every limit
  // unchanged.
  if (!normalized) {
    const IParam* param = mOwnerPlug ? mOwnerPlug->GetParam(paramIdx) : nullptr;
    if (!param) return;
    low = param->NormalizePlain(low);
    high = param->NormalizePlain(high);
  }
  for (const auto& control : mControlList) {
    if (control->mBoundParam != paramIdx) continue;
    control->mLowLimit = low;
    control->mHighLimit = high;
  }
}

void IGraphics::UseParamNamesAsToolTips() {
  if (!mOwnerPlug) return;
  for (const auto& control : mControlList) {
    const IParam* param = mOwnerPlug->GetParam(control->mBoundParam);
    if (param) control->mHintText = param->Title();
  }
}

void IGraphics::SetParamControlsFromEditor(int paramIdx, double normalized) {
  // All bound controls take the value inside one begin/end pair, or inside the gesture already
  // open for this parameter.
  RunAsOneEdit(paramIdx, [this, paramIdx, normalized] {
    for (const auto& control : mControlList)
      if (control->mBoundParam == paramIdx) control->ApplyUserValue(normalized);
  });
}

void IGraphics::SetExactRedraw(bool exact) {
  mExactRedraw = exact;
  // Every control gets NoteChange(false), the same call a refresh request makes.
  for (const auto& control : mControlList) control->NoteChange(false);
}

void IGraphics::PushParamValueToControls(int paramIdx, double value, bool normalized) {
  if (!normalized) {
    const IParam* param = mOwnerPlug ? mOwnerPlug->GetParam(paramIdx) : nullptr;
    if (!param) return;
    value = param->NormalizePlain(value);
  }
  // A non-finite value would reach the controls' frame arithmetic; the control keeps what it shows.
  if (!std::isfinite(value)) return;
  // Slots keep the latest value, so two pushes for one parameter between ticks leave only the
  // later one.
  mParamSlots.Post(paramIdx, value);
}

void IGraphics::PushValueToControl(int controlIdx, double normalized) {
  // The acquire load pairs with the release store in ReserveValueSlots, so an accepted index
  // already has its slot.
  if (controlIdx < 0 || controlIdx >= mPublishedControlCount.load(std::memory_order_acquire)) return;
  if (!std::isfinite(normalized)) return;
  mControlSlots.Post(controlIdx, normalized);
}

void IGraphics::RefreshAllControls() { mRefreshRequested.store(true, std::memory_order_release); }

void IGraphics::ApplyPendingValues() {
  // Parameter values are applied before per-control values, so a value pushed to one control
  // overrides its parameter's value from the same tick.
  mParamSlots.Drain([this](int paramIdx, double value) { ApplyParamValue(paramIdx, value); });
  mControlSlots.Drain([this](int controlIdx, double value) {
    if (IControl* control = GetControl(controlIdx)) control->TakeValueFromPlug(value);
  });
  // The exchange clears the flag as it reads it: a request posted after this point waits for the
  // next tick instead of being lost.
  if (mRefreshRequested.exchange(false, std::memory_order_acq_rel))
    for (const auto& control : mControlList) control->NoteChange(false);
}

void IGraphics::ApplyParamValue(int paramIdx, double normalized) {
  for (const auto& control : mControlList) {
    if (control->mBoundParam == paramIdx) control->TakeValueFromPlug(normalized);
    // A control can also follow other parameters through its aux slots, so each control is checked
    // for both.
    const int auxIdx = control->FindAuxForParam(paramIdx);
    if (auxIdx >= 0) control->TakeAuxValueFromPlug(auxIdx, normalized);
  }
}

bool IGraphics::CollectDirtyArea(IRECT* area) {
  if (!area) return false;
  // Draining first lets each control's NeedsRepaint account for values pushed since the last tick.
  ApplyPendingValues();
  bool dirty = false;
  for (const auto& control : mControlList) {
    // Each control is asked once per call, which matters because some controls change state when
    // asked (IFileSelectorControl ends its done state).
    if (!control->NeedsRepaint()) continue;
    *area = area->Union(control->mArea);
    dirty = true;
  }
  return dirty;
}
