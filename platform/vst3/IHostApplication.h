// The host's context object as a plug-in sees it in initialize.
#pragma once

#include "platform/vst3/FUnknown.h"

namespace Steinberg {
namespace Vst {

class IHostApplication : public FUnknown {
 public:
  virtual tresult PLUGIN_API getName(String128 name) = 0;
  virtual tresult PLUGIN_API createInstance(TUID cid, TUID _iid, void** obj) = 0;

  static constexpr Uid iid = makeUid(0x58E595CC, 0xDB2D4969, 0x8B6AAF8C, 0x36A664E5);
};

class IPlugInterfaceSupport : public FUnknown {
 public:
  virtual tresult PLUGIN_API isPlugInterfaceSupported(const TUID _iid) = 0;

  static constexpr Uid iid = makeUid(0x4FB58B9E, 0x9EAA4E0F, 0xAB361C1C, 0xCCB56FEA);
};

}  // namespace Vst
}  // namespace Steinberg
