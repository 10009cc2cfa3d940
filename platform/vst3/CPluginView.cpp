/*
 * Implements the default editor view. attached and removed store and clear the parent window that
 * isAttached tests. getSize and onSize copy the rectangle out and in. setFrame keeps the frame
 * without a reference. The wheel, key, focus and sizing-constraint calls answer kResultFalse, and
 * the platform-type check answers kNotImplemented.
 */
#include "platform/vst3/CPluginView.h"

namespace Steinberg {

CPluginView::CPluginView(const ViewRect* initialRect) {
  if (initialRect) rect = *initialRect;
}

tresult PLUGIN_API CPluginView::isPlatformTypeSupported(FIDString) { return kNotImplemented; }

tresult PLUGIN_API CPluginView::attached(void* parent, FIDString) {
  systemWindow = parent;
  return kResultOk;
}

tresult PLUGIN_API CPluginView::removed() {
  systemWindow = nullptr;
  return kResultOk;
}

tresult PLUGIN_API CPluginView::onWheel(float) { return kResultFalse; }

tresult PLUGIN_API CPluginView::onKeyDown(char16, int16, int16) { return kResultFalse; }

tresult PLUGIN_API CPluginView::onKeyUp(char16, int16, int16) { return kResultFalse; }

tresult PLUGIN_API CPluginView::getSize(ViewRect* size) {
  if (!size) return kInvalidArgument;
  *size = rect;
  return kResultOk;
}

tresult PLUGIN_API CPluginView::onSize(ViewRect* newSize) {
  if (!newSize) return kInvalidArgument;
  // The new size is taken as given, since this base never checks constraints.
  rect = *newSize;
  return kResultOk;
}

tresult PLUGIN_API CPluginView::onFocus(TBool) { return kResultFalse; }

tresult PLUGIN_API CPluginView::setFrame(IPlugFrame* frame) {
  plugFrame = frame;
  // Null is accepted too, and it clears the frame.
  return kResultTrue;
}

tresult PLUGIN_API CPluginView::canResize() { return kResultFalse; }

tresult PLUGIN_API CPluginView::checkSizeConstraint(ViewRect*) { return kResultFalse; }

tresult PLUGIN_API CPluginView::queryInterface(const TUID _iid, void** obj) {
  if (obj && _iid && answerInterface<IPlugView>(_iid, this, obj)) return kResultOk;
  // Any interface other than IPlugView is left to FObject.
  return FObject::queryInterface(_iid, obj);
}

}  // namespace Steinberg
