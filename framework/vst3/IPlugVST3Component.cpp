/*
 * Forwards each IComponent call, unchanged, to the SingleComponentEffect given at construction and
 * returns its result. Buses, activation, state and the reference count are therefore the effect's
 * own, and this object adds nothing of its own to any of them. Because it holds only a reference,
 * the effect has to outlive this object.
 */
#include "framework/vst3/IPlugVST3Component.h"

using namespace Steinberg;
using namespace Steinberg::Vst;

tresult PLUGIN_API IPlugVST3Component::queryInterface(const TUID _iid, void** obj) {
  return mEffect.queryInterface(_iid, obj);
}

// The count returned is the effect's. This wrapper keeps no count, so releasing through it drops a
// reference on the effect.
uint32 PLUGIN_API IPlugVST3Component::addRef() { return mEffect.addRef(); }

uint32 PLUGIN_API IPlugVST3Component::release() { return mEffect.release(); }

tresult PLUGIN_API IPlugVST3Component::initialize(FUnknown* context) { return mEffect.initialize(context); }

tresult PLUGIN_API IPlugVST3Component::terminate() { return mEffect.terminate(); }

tresult PLUGIN_API IPlugVST3Component::getControllerClassId(TUID classId) {
  return mEffect.getControllerClassId(classId);
}

tresult PLUGIN_API IPlugVST3Component::setIoMode(IoMode mode) { return mEffect.setIoMode(mode); }

int32 PLUGIN_API IPlugVST3Component::getBusCount(MediaType type, BusDirection dir) {
  return mEffect.getBusCount(type, dir);
}

tresult PLUGIN_API IPlugVST3Component::getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& bus) {
  return mEffect.getBusInfo(type, dir, index, bus);
}

tresult PLUGIN_API IPlugVST3Component::getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) {
  return mEffect.getRoutingInfo(inInfo, outInfo);
}

tresult PLUGIN_API IPlugVST3Component::activateBus(MediaType type, BusDirection dir, int32 index, TBool state) {
  return mEffect.activateBus(type, dir, index, state);
}

// Activation reaches IPlugVST3::setActive, which passes the new state on to ActivationChanged.
tresult PLUGIN_API IPlugVST3Component::setActive(TBool state) { return mEffect.setActive(state); }

// The edit controller's state calls, which the effect's subclass answers.
tresult PLUGIN_API IPlugVST3Component::setState(IBStream* state) { return mEffect.setState(state); }

tresult PLUGIN_API IPlugVST3Component::getState(IBStream* state) { return mEffect.getState(state); }
