// The host context passed to a plug-in's initialize: it tells the host's name and creates nothing.
#pragma once

#include "platform/vst3/FObject.h"
#include "platform/vst3/IHostApplication.h"

#include <string>

namespace vst3host {

class HostApplication : public Steinberg::FObject, public Steinberg::Vst::IHostApplication {
 public:
  explicit HostApplication(std::string name) : mName(std::move(name)) {}

  Steinberg::tresult PLUGIN_API getName(Steinberg::String128 name) override;
  // This host makes no message or attribute objects.
  Steinberg::tresult PLUGIN_API createInstance(Steinberg::TUID cid, Steinberg::TUID _iid, void** obj) override;

  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

 private:
  std::string mName;
};

}  // namespace vst3host
