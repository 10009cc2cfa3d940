// The parameter changes a host sends with one block: a queue of (sample offset, value) points per parameter.
// Queues and points are kept from block to block so that filling them does not allocate once warmed up.
#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IParameterChanges.h"

#include <vector>

namespace vst3host {

class ParamValueQueue : public Steinberg::FObject, public Steinberg::Vst::IParamValueQueue {
 public:
  explicit ParamValueQueue(Steinberg::Vst::ParamID id) : mId(id) {}

  Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return mId; }
  Steinberg::int32 PLUGIN_API getPointCount() override { return static_cast<Steinberg::int32>(mPoints.size()); }
  Steinberg::tresult PLUGIN_API getPoint(Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                         Steinberg::Vst::ParamValue& value) override;
  Steinberg::tresult PLUGIN_API addPoint(Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value,
                                         Steinberg::int32& index) override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

  // Empties the queue and gives it to another parameter.
  void reset(Steinberg::Vst::ParamID id);

 private:
  struct Point {
    Steinberg::int32 sampleOffset;
    Steinberg::Vst::ParamValue value;
  };

  Steinberg::Vst::ParamID mId;
  std::vector<Point> mPoints;
};

class ParameterChanges : public Steinberg::FObject, public Steinberg::Vst::IParameterChanges {
 public:
  Steinberg::int32 PLUGIN_API getParameterCount() override { return mUsed; }
  Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData(Steinberg::int32 index) override;
  // The queue of `id`, made when the block has none yet.
  Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData(const Steinberg::Vst::ParamID& id,
                                                                Steinberg::int32& index) override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

  // Forgets every queue's points; the queue objects are kept for the next block.
  void clear() { mUsed = 0; }
  // Appends one point to the queue of `id`.
  void addChange(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value, Steinberg::int32 sampleOffset = 0);

 private:
  std::vector<Steinberg::IPtr<ParamValueQueue>> mQueues;
  Steinberg::int32 mUsed = 0;
};

}  // namespace vst3host
