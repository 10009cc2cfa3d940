/*
 * Implements buses and their lists. A bus keeps its name, type and flags, and it starts active
 * when kDefaultActive is set; fillInfo copies these into a BusInfo. Audio buses derive their
 * channel count from the speaker arrangement, while event buses store theirs. A BusList owns its
 * buses and range-checks every index.
 */
#include "platform/vst3/Bus.h"

#include "platform/vst3/SpeakerArrangement.h"

#include <algorithm>

namespace Steinberg {
namespace Vst {

Bus::Bus(const TChar* name, BusType busType, int32 flags)
    : mName(name ? name : u""), mBusType(busType), mFlags(flags), mActive((flags & BusInfo::kDefaultActive) != 0) {
  // fillInfo copies the whole name into info.name after zeroing it, so this cap bounds that copy.
  if (mName.size() > 127) mName.resize(127);
}

void Bus::fillInfo(BusInfo& info) const {
  info.channelCount = getChannelCount();
  // Zeroing first leaves every character after the name as a terminator.
  std::fill(std::begin(info.name), std::end(info.name), TChar(0));
  std::copy(mName.begin(), mName.end(), info.name);
  info.busType = mBusType;
  info.flags = static_cast<uint32>(mFlags);
}

AudioBus::AudioBus(const TChar* name, BusType busType, int32 flags, SpeakerArrangement arrangement)
    : Bus(name, busType, flags), mArrangement(arrangement) {}

int32 AudioBus::getChannelCount() const { return SpeakerArr::getChannelCount(mArrangement); }

EventBus::EventBus(const TChar* name, BusType busType, int32 flags, int32 channelCount)
    : Bus(name, busType, flags), mChannelCount(channelCount) {}

Bus* BusList::at(int32 index) const {
  if (index < 0 || index >= size()) return nullptr;
  return mBuses[static_cast<size_t>(index)].get();
}

AudioBus* BusList::audioBusAt(int32 index) const {
  Bus* bus = at(index);
  return bus ? bus->asAudioBus() : nullptr;
}

Bus* BusList::append(std::unique_ptr<Bus> bus) {
  if (!bus) return nullptr;
  mBuses.push_back(std::move(bus));
  return mBuses.back().get();
}

bool BusList::remove(int32 index) {
  if (index < 0 || index >= size()) return false;
  // Erasing shifts the later buses down, so indexes taken before a removal no longer point at the
  // same buses.
  mBuses.erase(mBuses.begin() + index);
  return true;
}

}  // namespace Vst
}  // namespace Steinberg
