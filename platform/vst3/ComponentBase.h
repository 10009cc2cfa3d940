// What components and controllers share: the host context kept from initialize, and the connection point
// through which the two halves of a split plug-in would talk.
#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IConnectionPoint.h"

namespace Steinberg {
namespace Vst {

class ComponentBase : public FObject, public IConnectionPoint {
 public:
  ComponentBase() = default;
  ~ComponentBase() override;

  // Keeps the host context; a second initialize without terminate fails with kResultFalse.
  virtual tresult PLUGIN_API initialize(FUnknown* context);
  // Lets the host context go.
  virtual tresult PLUGIN_API terminate();

  tresult PLUGIN_API connect(IConnectionPoint* other) override;
  tresult PLUGIN_API disconnect(IConnectionPoint* other) override;
  tresult PLUGIN_API notify(IMessage* message) override;

  tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override;
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }

  const char* isA() const override { return "ComponentBase"; }
  bool isA(const char* name) const override { return isTypeOf(name, true); }
  bool isTypeOf(const char* name, bool askBaseClass = true) const override;

 private:
  bool mInitialized = false;
  FUnknown* mHostContext = nullptr;  // one reference held while initialised
  // Not owned: a host may connect the object to itself, and it disconnects before releasing.
  IConnectionPoint* mPeer = nullptr;
};

}  // namespace Vst
}  // namespace Steinberg
