// The host's component handler: records every edit gesture and restart request a plug-in sends.
#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IEditController.h"

#include <mutex>
#include <vector>

namespace vst3host {

// One call the plug-in made to the handler, with fields it does not use left at 0.
struct EditRecord {
  enum class Kind { kBegin, kPerform, kEnd, kRestart, kDirty };

  Kind kind;
  Steinberg::Vst::ParamID id;
  Steinberg::Vst::ParamValue value;  // kPerform only
  Steinberg::int32 flags;            // kRestart and kDirty only
};

// Compares every field, the double value exactly. That works because unused fields are always
// written as 0.
inline bool operator==(const EditRecord& a, const EditRecord& b) {
  return a.kind == b.kind && a.id == b.id && a.value == b.value && a.flags == b.flags;
}

// FObject provides the reference count, which both handler interfaces share through the addRef and
// release below.
class ComponentHandler : public Steinberg::FObject,
                         public Steinberg::Vst::IComponentHandler,
                         public Steinberg::Vst::IComponentHandler2 {
 public:
  Steinberg::tresult PLUGIN_API beginEdit(Steinberg::Vst::ParamID id) override;
  Steinberg::tresult PLUGIN_API performEdit(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue value) override;
  Steinberg::tresult PLUGIN_API endEdit(Steinberg::Vst::ParamID id) override;
  Steinberg::tresult PLUGIN_API restartComponent(Steinberg::int32 flags) override;

  Steinberg::tresult PLUGIN_API setDirty(Steinberg::TBool state) override;
  Steinberg::tresult PLUGIN_API requestOpenEditor(Steinberg::FIDString name) override;
  Steinberg::tresult PLUGIN_API startGroupEdit() override;
  Steinberg::tresult PLUGIN_API finishGroupEdit() override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override;
  // Forwarded so that both interfaces count references on the one FObject.
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

  // A copy of what was recorded so far, in order of arrival.
  std::vector<EditRecord> records() const;
  // Empties the list, for example between two checks on the same instance.
  void clear();

 private:
  // Appends one entry and returns kResultOk, or kOutOfMemory when the list cannot grow. Each
  // recording call returns this result to the plug-in.
  Steinberg::tresult record(const EditRecord& entry);

  // mutable so the const records() can lock it. It guards mRecords against calls from several
  // threads.
  mutable std::mutex mLock;
  std::vector<EditRecord> mRecords;
};

}  // namespace vst3host
