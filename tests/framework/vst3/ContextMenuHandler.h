// A host's component handler that records every edit and also offers context menus, which record where
// they popped up.
#pragma once

#include "platform/vst3/IContextMenu.h"
#include "platform/vst3/IPlugView.h"
#include "tools/vst3host/ComponentHandler.h"

#include <utility>
#include <vector>

namespace vst3test {

// Context menu that holds no items and only records where each popup was asked to open.
class RecordingMenu : public Steinberg::FObject, public Steinberg::Vst::IContextMenu {
 public:
  // Reports no items and accepts add and remove requests without storing anything.
  Steinberg::int32 PLUGIN_API getItemCount() override { return 0; }
  Steinberg::tresult PLUGIN_API getItem(Steinberg::int32, Item&, Steinberg::Vst::IContextMenuTarget**) override {
    return Steinberg::kResultFalse;
  }
  Steinberg::tresult PLUGIN_API addItem(const Item&, Steinberg::Vst::IContextMenuTarget*) override {
    return Steinberg::kResultOk;
  }
  Steinberg::tresult PLUGIN_API removeItem(const Item&, Steinberg::Vst::IContextMenuTarget*) override {
    return Steinberg::kResultOk;
  }
  Steinberg::tresult PLUGIN_API popup(Steinberg::UCoord x, Steinberg::UCoord y) override {
    mPopups.push_back({x, y});
    return Steinberg::kResultOk;
  }
  // Interface lookup and reference counts go through FObject, which settles which base's version
  // these calls use.
  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override {
    return FObject::queryInterface(_iid, obj);
  }
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

  std::vector<std::pair<Steinberg::UCoord, Steinberg::UCoord>> mPopups;
};

// A component handler that also offers the host's context menus.
class MenuHandler : public vst3host::ComponentHandler, public Steinberg::Vst::IComponentHandler3 {
 public:
  // Records the view and the parameter, or kNoParamId when none is given, together with a copy of
  // the edits heard so far. It then returns the one shared menu with an extra reference for the
  // caller to release.
  Steinberg::Vst::IContextMenu* PLUGIN_API createContextMenu(Steinberg::IPlugView* view,
                                                             const Steinberg::Vst::ParamID* id) override {
    mRequests.push_back({view, id ? *id : Steinberg::Vst::kNoParamId});
    mEditsBeforeRequest.push_back(records());
    mMenu->addRef();
    return mMenu.get();
  }
  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override {
    // Answers IComponentHandler3 itself and leaves every other interface to ComponentHandler.
    if (obj && _iid && Steinberg::answerInterface<Steinberg::Vst::IComponentHandler3>(_iid, this, obj))
      return Steinberg::kResultOk;
    return ComponentHandler::queryInterface(_iid, obj);
  }
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

  // adopt takes over the reference from new, so the handler owns the menu it hands out.
  Steinberg::IPtr<RecordingMenu> mMenu = Steinberg::IPtr<RecordingMenu>::adopt(new RecordingMenu());
  std::vector<std::pair<Steinberg::IPlugView*, Steinberg::Vst::ParamID>> mRequests;
  std::vector<std::vector<vst3host::EditRecord>> mEditsBeforeRequest;  // what the host had heard at each request
};

}  // namespace vst3test
