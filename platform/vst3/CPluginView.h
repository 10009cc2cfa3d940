// The editor-view base: keeps the view rectangle, the host's frame and the parent window it is attached to,
// and answers the input and sizing calls it does not handle.
#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IPlugView.h"

namespace Steinberg {

class CPluginView : public FObject, public IPlugView {
 public:
  // No rectangle gives an empty one.
  explicit CPluginView(const ViewRect* rect = nullptr);

  // No platform type is supported unless a subclass says otherwise.
  tresult PLUGIN_API isPlatformTypeSupported(FIDString type) override;
  tresult PLUGIN_API attached(void* parent, FIDString type) override;
  tresult PLUGIN_API removed() override;
  tresult PLUGIN_API onWheel(float distance) override;
  tresult PLUGIN_API onKeyDown(char16 key, int16 keyCode, int16 modifiers) override;
  tresult PLUGIN_API onKeyUp(char16 key, int16 keyCode, int16 modifiers) override;
  tresult PLUGIN_API getSize(ViewRect* size) override;
  tresult PLUGIN_API onSize(ViewRect* newSize) override;
  tresult PLUGIN_API onFocus(TBool state) override;
  tresult PLUGIN_API setFrame(IPlugFrame* frame) override;
  tresult PLUGIN_API canResize() override;
  tresult PLUGIN_API checkSizeConstraint(ViewRect* rect) override;

  tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override;
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }

  bool isAttached() const { return systemWindow != nullptr; }

 protected:
  ViewRect rect{0, 0, 0, 0};
  void* systemWindow = nullptr;
  // Not owned: the host keeps its frame alive until it sets another one (or none).
  IPlugFrame* plugFrame = nullptr;
};

}  // namespace Steinberg
