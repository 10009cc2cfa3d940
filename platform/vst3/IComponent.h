// The processing component of a plug-in: its buses, activation and component state.
#pragma once

#include "platform/vst3/IBStream.h"
#include "platform/vst3/IPluginBase.h"

#include <cstddef>

namespace Steinberg {
namespace Vst {

// kNumMediaTypes counts the two media types above rather than naming a third.
enum MediaTypes : MediaType { kAudio = 0, kEvent = 1, kNumMediaTypes = 2 };
enum BusDirections : BusDirection { kInput = 0, kOutput = 1 };
enum BusTypes : BusType { kMain = 0, kAux = 1 };
enum IoModes : IoMode { kSimple = 0, kAdvanced = 1, kOfflineProcessing = 2 };

struct BusInfo {
  // The flags are single bits combined in `flags`: kDefaultActive is value 1 and kIsControlVoltage
  // is value 2, so a bus with both has flags 3.
  enum BusFlags : uint32 { kDefaultActive = 1 << 0, kIsControlVoltage = 1 << 1 };

  MediaType mediaType;
  BusDirection direction;
  int32 channelCount;
  String128 name;
  BusType busType;
  uint32 flags;
};
static_assert(sizeof(BusInfo) == 276, "BusInfo layout");
// mediaType, direction and channelCount take 4 bytes each, so name starts at 12. The String128
// adds 256 bytes, which puts busType at 268, flags at 272 and the total size at 276.
static_assert(offsetof(BusInfo, name) == 12 && offsetof(BusInfo, busType) == 268 && offsetof(BusInfo, flags) == 272,
              "BusInfo layout");

struct RoutingInfo {
  MediaType mediaType;
  int32 busIndex;
  int32 channel;
};
// Three 4-byte fields with no padding between or after them.
static_assert(sizeof(RoutingInfo) == 12, "RoutingInfo layout");

class IComponent : public IPluginBase {
 public:
  virtual tresult PLUGIN_API getControllerClassId(TUID classId) = 0;
  virtual tresult PLUGIN_API setIoMode(IoMode mode) = 0;
  virtual int32 PLUGIN_API getBusCount(MediaType type, BusDirection dir) = 0;
  virtual tresult PLUGIN_API getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& bus) = 0;
  virtual tresult PLUGIN_API getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) = 0;
  virtual tresult PLUGIN_API activateBus(MediaType type, BusDirection dir, int32 index, TBool state) = 0;
  virtual tresult PLUGIN_API setActive(TBool state) = 0;
  virtual tresult PLUGIN_API setState(IBStream* state) = 0;
  virtual tresult PLUGIN_API getState(IBStream* state) = 0;

  static constexpr Uid iid = makeUid(0xE831FF31, 0xF2D54301, 0x928EBBEE, 0x25697802);
};

}  // namespace Vst
}  // namespace Steinberg
