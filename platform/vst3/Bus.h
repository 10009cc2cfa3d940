// A component's buses: audio buses with a speaker arrangement, event buses with a channel count, and the
// lists that hold them per media type and direction.
#pragma once

#include "platform/vst3/IComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Steinberg {
namespace Vst {

class AudioBus;

class Bus {
 public:
  Bus(const TChar* name, BusType busType, int32 flags);
  virtual ~Bus() = default;

  const std::u16string& getName() const { return mName; }
  bool isActive() const { return mActive; }
  void setActive(bool active) { mActive = active; }

  // Null unless this is an audio bus.
  virtual AudioBus* asAudioBus() { return nullptr; }
  virtual int32 getChannelCount() const = 0;
  // Fills everything but the media type and direction, which belong to the list.
  void fillInfo(BusInfo& info) const;

 private:
  std::u16string mName;
  BusType mBusType;
  int32 mFlags;
  bool mActive = false;
};

class AudioBus : public Bus {
 public:
  AudioBus(const TChar* name, BusType busType, int32 flags, SpeakerArrangement arrangement);

  AudioBus* asAudioBus() override { return this; }
  int32 getChannelCount() const override;
  SpeakerArrangement getArrangement() const { return mArrangement; }
  void setArrangement(SpeakerArrangement arrangement) { mArrangement = arrangement; }

 private:
  SpeakerArrangement mArrangement;
};

class EventBus : public Bus {
 public:
  EventBus(const TChar* name, BusType busType, int32 flags, int32 channelCount);

  int32 getChannelCount() const override { return mChannelCount; }

 private:
  int32 mChannelCount;
};

class BusList {
 public:
  int32 size() const { return static_cast<int32>(mBuses.size()); }
  // Null when the index is out of range.
  Bus* at(int32 index) const;
  // Null when the index is out of range or the bus there is not an audio bus.
  AudioBus* audioBusAt(int32 index) const;
  // Appends the bus and returns it.
  Bus* append(std::unique_ptr<Bus> bus);
  // False when the index is out of range; later buses move up by one.
  bool remove(int32 index);

 private:
  std::vector<std::unique_ptr<Bus>> mBuses;
};

}  // namespace Vst
}  // namespace Steinberg
