#include "framework/vst3/IPlugVST3View.h"

#include "framework/IEditorLink.h"
#include "framework/IPlatform.h"
#include "framework/vst3/IPlugVST3ViewOwner.h"

#include <cstring>

using namespace Steinberg;

namespace {

// The platform's entry for a window type the host names, compared exactly; null for a type it does not accept.
const IPlatformViewType* FindViewType(FIDString type) {
  if (!type) return nullptr;
  for (const IPlatformViewType& viewType : PlatformViewTypes())
    if (std::strcmp(type, viewType.mName) == 0) return &viewType;
  return nullptr;
}

}  // namespace

IPlugVST3View::IPlugVST3View(IPlugVST3ViewOwner* owner) : mOwner(owner) {
  if (mOwner) mOwner->HoldForView();
}

IPlugVST3View::~IPlugVST3View() {
  if (mOwner) mOwner->ReleaseForView(this);
}

tresult PLUGIN_API IPlugVST3View::isPlatformTypeSupported(FIDString type) {
  if (!mOwner || !mOwner->ViewEditor()) return kResultFalse;
  return FindViewType(type) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API IPlugVST3View::attached(void* parent, FIDString type) {
  if (isPlatformTypeSupported(type) != kResultTrue) return kResultFalse;
  if (!parent) return kInvalidArgument;
  if (isAttached() || mOwner->HasAttachedViewOtherThan(this)) return kResultFalse;
  if (!FindViewType(type)->mAttach(mOwner->ViewEditor(), parent)) return kResultFalse;
  CPluginView::attached(parent, type);
  mOwner->ViewOpened();
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3View::removed() {
  // Only the view that opened the editor may close it: another view's window may be showing it.
  if (isAttached() && mOwner->ViewEditor()) {
    // A gesture still held (the window closed mid-drag) owes the host its end edit; later the
    // plug-in may be half destroyed and can no longer send it.
    mOwner->ViewEditor()->DropMouseCapture();
    mOwner->ViewClosing();
    mOwner->ViewEditor()->CloseEditorView();
  }
  return CPluginView::removed();
}

tresult PLUGIN_API IPlugVST3View::getSize(ViewRect* size) {
  IEditorLink* editor = mOwner ? mOwner->ViewEditor() : nullptr;
  if (!editor || !size) return kResultFalse;
  *size = ViewRect{0, 0, editor->EditorWidth(), editor->EditorHeight()};
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3View::onSize(ViewRect* newSize) {
  if (newSize) rect = *newSize;
  if (mResizePending) {
    mResizePending = false;
    if (mOwner) mOwner->ViewResized();
  }
  return kResultOk;
}

void IPlugVST3View::RequestSize(int width, int height) {
  if (!plugFrame) return;
  mResizePending = true;
  ViewRect size{0, 0, width, height};
  plugFrame->resizeView(this, &size);
}
