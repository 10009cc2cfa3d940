// The events a host sends with one block.
#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IEventList.h"

#include <vector>

namespace vst3host {

// Reference counted through FObject: the interface's addRef and release forward to it, so both
// bases share one count.
class EventList : public Steinberg::FObject, public Steinberg::Vst::IEventList {
 public:
  // The count is narrowed to int32, and getEvent's bounds check compares against this value.
  Steinberg::int32 PLUGIN_API getEventCount() override { return static_cast<Steinberg::int32>(mEvents.size()); }
  Steinberg::tresult PLUGIN_API getEvent(Steinberg::int32 index, Steinberg::Vst::Event& e) override;
  Steinberg::tresult PLUGIN_API addEvent(Steinberg::Vst::Event& e) override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

  // Empties the list but keeps the vector's capacity, so a reused list need not allocate again for
  // as many events.
  void clear() { mEvents.clear(); }

 private:
  std::vector<Steinberg::Vst::Event> mEvents;
};

}  // namespace vst3host
