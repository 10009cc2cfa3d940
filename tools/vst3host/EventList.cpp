/*
 * Keeps the events a host hands a plug-in in a vector, serving index lookups and appends through
 * the IEventList calls.
 */
#include "tools/vst3host/EventList.h"

#include <new>

namespace vst3host {

using namespace Steinberg;

tresult PLUGIN_API EventList::getEvent(int32 index, Vst::Event& e) {
  // Out-of-range indexes, negative ones included, give kResultFalse and leave e untouched.
  if (index < 0 || index >= getEventCount()) return kResultFalse;
  e = mEvents[static_cast<size_t>(index)];
  return kResultTrue;
}

tresult PLUGIN_API EventList::addEvent(Vst::Event& e) {
  try {
    mEvents.push_back(e);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  return kResultTrue;
}

tresult PLUGIN_API EventList::queryInterface(const TUID _iid, void** obj) {
  if (obj && _iid && answerInterface<Vst::IEventList>(_iid, this, obj)) return kResultOk;
  return FObject::queryInterface(_iid, obj);
}

}  // namespace vst3host
