/*
 * Records every edit gesture, restart request and dirty flag a plug-in sends as an EditRecord.
 * Each record is appended under a mutex, so calls from any thread keep their order of arrival.
 * records() returns a copy of the list and clear() empties it. Opening an editor is refused, and
 * group edits report that they are not implemented.
 */
#include "tools/vst3host/ComponentHandler.h"

#include <new>

namespace vst3host {

using namespace Steinberg;
using Vst::ParamID;
using Vst::ParamValue;

// Unused fields are set to 0 so that operator== compares whole records reliably.
tresult PLUGIN_API ComponentHandler::beginEdit(ParamID id) { return record({EditRecord::Kind::kBegin, id, 0, 0}); }

tresult PLUGIN_API ComponentHandler::performEdit(ParamID id, ParamValue value) {
  return record({EditRecord::Kind::kPerform, id, value, 0});
}

tresult PLUGIN_API ComponentHandler::endEdit(ParamID id) { return record({EditRecord::Kind::kEnd, id, 0, 0}); }

tresult PLUGIN_API ComponentHandler::restartComponent(int32 flags) {
  return record({EditRecord::Kind::kRestart, Vst::kNoParamId, 0, flags});
}

tresult PLUGIN_API ComponentHandler::setDirty(TBool state) {
  // The dirty state is kept in the flags field.
  return record({EditRecord::Kind::kDirty, Vst::kNoParamId, 0, state});
}

tresult PLUGIN_API ComponentHandler::requestOpenEditor(FIDString) { return kResultFalse; }

tresult PLUGIN_API ComponentHandler::startGroupEdit() { return kNotImplemented; }

tresult PLUGIN_API ComponentHandler::finishGroupEdit() { return kNotImplemented; }

tresult PLUGIN_API ComponentHandler::queryInterface(const TUID _iid, void** obj) {
  // A null iid or obj is passed on to FObject unchanged.
  if (obj && _iid &&
      (answerInterface<Vst::IComponentHandler>(_iid, this, obj) ||
       answerInterface<Vst::IComponentHandler2>(_iid, this, obj)))
    return kResultOk;
  return FObject::queryInterface(_iid, obj);
}

std::vector<EditRecord> ComponentHandler::records() const {
  std::lock_guard<std::mutex> guard(mLock);
  return mRecords;
}

void ComponentHandler::clear() {
  std::lock_guard<std::mutex> guard(mLock);
  mRecords.clear();
}

tresult ComponentHandler::record(const EditRecord& entry) {
  std::lock_guard<std::mutex> guard(mLock);
  try {
    mRecords.push_back(entry);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  return kResultOk;
}

}  // namespace vst3host
