// The start and end of an object's working life, shared by components and edit controllers.
#pragma once

#include "platform/vst3/FUnknown.h"

namespace Steinberg {

class IPluginBase : public FUnknown {
 public:
  // `context` is the host's context object, normally offering IHostApplication.
  virtual tresult PLUGIN_API initialize(FUnknown* context) = 0;
  virtual tresult PLUGIN_API terminate() = 0;

  static constexpr Uid iid = makeUid(0x22888DDB, 0x156E45AE, 0x8358B348, 0x08190625);
};

}  // namespace Steinberg
