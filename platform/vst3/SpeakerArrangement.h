// Speaker bits and the arrangements built from them.
#pragma once

#include "platform/vst3/Vst3Types.h"

namespace Steinberg {
namespace Vst {
namespace SpeakerArr {

constexpr Speaker kSpeakerL = 1 << 0;
constexpr Speaker kSpeakerR = 1 << 1;
constexpr Speaker kSpeakerM = 1 << 19;

constexpr SpeakerArrangement kEmpty = 0;
constexpr SpeakerArrangement kMono = kSpeakerM;
constexpr SpeakerArrangement kStereo = kSpeakerL | kSpeakerR;

// One channel per speaker bit.
constexpr int32 getChannelCount(SpeakerArrangement arrangement) {
  int32 count = 0;
  for (; arrangement != 0; arrangement &= arrangement - 1) ++count;
  return count;
}

}  // namespace SpeakerArr
}  // namespace Vst
}  // namespace Steinberg
