/*
 * Implements the per-block change lists: ParameterChanges keeps a pool of ParamValueQueue objects,
 * and only the first mUsed of them belong to the current block. clear only resets mUsed, so a
 * queue beyond it keeps its point vector's capacity until addParameterData reclaims it and reset
 * reassigns it. addChange is the host's shortcut that finds or claims a queue and appends one
 * point.
 */
#include "tools/vst3host/ParameterChanges.h"

#include <new>

namespace vst3host {

using namespace Steinberg;
using Vst::ParamID;
using Vst::ParamValue;

tresult PLUGIN_API ParamValueQueue::getPoint(int32 index, int32& sampleOffset, ParamValue& value) {
  if (index < 0 || index >= getPointCount()) return kResultFalse;
  sampleOffset = mPoints[static_cast<size_t>(index)].sampleOffset;
  value = mPoints[static_cast<size_t>(index)].value;
  return kResultTrue;
}

// An allocation failure is returned as kOutOfMemory instead of throwing across the plug-in
// interface, and `index` is then left unchanged.
tresult PLUGIN_API ParamValueQueue::addPoint(int32 sampleOffset, ParamValue value, int32& index) {
  try {
    mPoints.push_back(Point{sampleOffset, value});
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  index = getPointCount() - 1;
  return kResultTrue;
}

tresult PLUGIN_API ParamValueQueue::queryInterface(const TUID _iid, void** obj) {
  if (obj && _iid && answerInterface<Vst::IParamValueQueue>(_iid, this, obj)) return kResultOk;
  return FObject::queryInterface(_iid, obj);
}

void ParamValueQueue::reset(ParamID id) {
  mId = id;
  mPoints.clear();
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::getParameterData(int32 index) {
  if (index < 0 || index >= mUsed) return nullptr;
  return mQueues[static_cast<size_t>(index)].get();
}

Vst::IParamValueQueue* PLUGIN_API ParameterChanges::addParameterData(const ParamID& id, int32& index) {
  // Only the queues in use are searched, so a second change to the same id in one block lands in
  // the same queue.
  for (int32 i = 0; i < mUsed; ++i) {
    if (mQueues[static_cast<size_t>(i)]->getParameterId() == id) {
      index = i;
      return mQueues[static_cast<size_t>(i)].get();
    }
  }
  try {
    // A new queue is allocated only when every pooled queue is in use; otherwise the one at mUsed
    // is recycled, and reset empties it in both cases.
    if (static_cast<size_t>(mUsed) == mQueues.size())
      mQueues.push_back(IPtr<ParamValueQueue>::adopt(new ParamValueQueue(id)));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  ParamValueQueue* queue = mQueues[static_cast<size_t>(mUsed)].get();
  queue->reset(id);
  index = mUsed++;
  return queue;
}

tresult PLUGIN_API ParameterChanges::queryInterface(const TUID _iid, void** obj) {
  if (obj && _iid && answerInterface<Vst::IParameterChanges>(_iid, this, obj)) return kResultOk;
  return FObject::queryInterface(_iid, obj);
}

void ParameterChanges::addChange(ParamID id, ParamValue value, int32 sampleOffset) {
  int32 index = 0;
  int32 pointIndex = 0;
  // The indices are discarded; when no queue can be had, the change is dropped without notice.
  if (Vst::IParamValueQueue* queue = addParameterData(id, index)) queue->addPoint(sampleOffset, value, pointIndex);
}

}  // namespace vst3host
