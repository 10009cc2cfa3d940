/*
 * Implements what components and controllers share. initialize holds a reference to the host
 * context until terminate or destruction, and mInitialized makes a second initialize fail. The
 * connection point accepts one peer at a time, without a reference, and disconnect only releases
 * that same peer.
 */
#include "platform/vst3/ComponentBase.h"

namespace Steinberg {
namespace Vst {

ComponentBase::~ComponentBase() {
  if (mHostContext) mHostContext->release();
}

tresult PLUGIN_API ComponentBase::initialize(FUnknown* context) {
  if (mInitialized) return kResultFalse;
  // The reference taken here is released by terminate, or by the destructor if terminate never
  // runs.
  if (context) context->addRef();
  mHostContext = context;
  mInitialized = true;
  return kResultOk;
}

tresult PLUGIN_API ComponentBase::terminate() {
  if (mHostContext) mHostContext->release();
  mHostContext = nullptr;
  // Resetting the flag lets initialize succeed again after terminate.
  mInitialized = false;
  return kResultOk;
}

tresult PLUGIN_API ComponentBase::connect(IConnectionPoint* other) {
  if (!other) return kInvalidArgument;
  // A second connect fails while a peer is held; the host must disconnect first.
  if (mPeer) return kResultFalse;
  mPeer = other;
  return kResultOk;
}

tresult PLUGIN_API ComponentBase::disconnect(IConnectionPoint* other) {
  // Only the current peer can be disconnected; any other pointer leaves the connection in place.
  if (!mPeer || other != mPeer) return kResultFalse;
  mPeer = nullptr;
  return kResultOk;
}

tresult PLUGIN_API ComponentBase::notify(IMessage*) { return kResultFalse; }

tresult PLUGIN_API ComponentBase::queryInterface(const TUID _iid, void** obj) {
  if (obj && _iid && answerInterface<IConnectionPoint>(_iid, this, obj)) return kResultOk;
  return FObject::queryInterface(_iid, obj);
}

bool ComponentBase::isTypeOf(const char* name, bool askBaseClass) const {
  return sameClassName(name, "ComponentBase") || (askBaseClass && FObject::isTypeOf(name, true));
}

}  // namespace Vst
}  // namespace Steinberg
