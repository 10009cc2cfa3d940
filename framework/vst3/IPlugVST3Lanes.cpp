// IPlugVST3: which audio lanes the host connected in a block, and the host buffers they are bound to.
#include "framework/vst3/IPlugVST3.h"

#include <algorithm>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// A bus the block does not carry, or carries without channel buffers, has no channels this block.
const AudioBusBuffers* BusOfBlock(const AudioBusBuffers* buses, int32 count, int32 idx) {
  // Only the index's upper bound and the 32-bit channel array are checked. Callers pass indices
  // from 0 upward.
  if (!buses || idx >= count || !buses[idx].channelBuffers32) return nullptr;
  return &buses[idx];
}

// A negative channel count counts as zero channels.
int ChannelsOf(const AudioBusBuffers* bus) { return bus ? std::max(bus->numChannels, 0) : 0; }

template <class Sample>
void OffsetChannels(Sample* const* channels, int count, int first, std::vector<Sample*>& into) {
  // Points each lane at the sample first frames into its host channel, so a slice starting at
  // frame 256 reads channel[c] + 256. A null host channel stays null, and into must already hold
  // count entries.
  for (int c = 0; c < count; ++c) into[static_cast<size_t>(c)] = channels[c] ? channels[c] + first : nullptr;
}

}  // namespace

// Zeroes every channel of every output bus for the whole block, in the block's sample width.
// process uses this when processing was never set up.
void IPlugVST3::SilenceOutputs(const ProcessData& data) {
  for (int32 b = 0; b < data.numOutputs; ++b) {
    const AudioBusBuffers* bus = BusOfBlock(data.outputs, data.numOutputs, b);
    for (int c = 0; c < ChannelsOf(bus); ++c) {
      if (data.symbolicSampleSize == kSample64) {
        if (bus->channelBuffers64[c]) std::fill_n(bus->channelBuffers64[c], data.numSamples, 0.0);
      } else if (bus->channelBuffers32[c]) {
        std::fill_n(bus->channelBuffers32[c], data.numSamples, 0.0f);
      }
    }
  }
}

void IPlugVST3::BindInputBus(const ProcessData& data, const AudioBusBuffers& bus, int lane, int channels, int first,
                             int frames) {
  if (data.symbolicSampleSize == kSample64) {
    OffsetChannels(bus.channelBuffers64, channels, first, mSliceDoubles);
    BindInputs(lane, channels, mSliceDoubles.data());
  } else {
    OffsetChannels(bus.channelBuffers32, channels, first, mSliceFloats);
    BindInputsFloat(lane, channels, mSliceFloats.data(), frames);
  }
}

void IPlugVST3::ConnectInputs(const ProcessData& data, int first, int frames) {
  // The last mSidechainChannels lanes belong to the side-chain and the rest to the main bus. With
  // 4 inputs and 2 side-chain channels, lanes 0-1 take bus 0 and lanes 2-3 take bus 1.
  const int mainLanes = std::max(NInChannels() - mSidechainChannels, 0);
  const AudioBusBuffers* main = BusOfBlock(data.inputs, data.numInputs, 0);
  const int mainChannels = std::min(ChannelsOf(main), mainLanes);
  // Every lane after the main channels is first marked unconnected. The side-chain lanes are
  // connected again below only when that bus is present and active.
  MarkInputsConnected(0, mainChannels, true);
  MarkInputsConnected(mainChannels, NInChannels() - mainChannels, false);
  if (mainChannels > 0) BindInputBus(data, *main, 0, mainChannels, first, frames);
  if (mSidechainChannels == 0) return;

  const AudioBusBuffers* sidechain = BusOfBlock(data.inputs, data.numInputs, 1);
  const AudioBus* declared = AudioInputBusAt(1);
  // The side-chain needs both channel buffers in this block and its declared bus switched on.
  if (sidechain && declared && declared->isActive()) {
    mSidechainActive = true;
    const int channels = std::min(ChannelsOf(sidechain), NInChannels() - mainLanes);
    MarkInputsConnected(mainLanes, channels, true);
    if (channels > 0) BindInputBus(data, *sidechain, mainLanes, channels, first, frames);
  } else if (mSidechainActive) {
    // Once, when the side-chain goes away: what it left in the scratch buffers must not sound again.
    ClearScratchBuffers();
    mSidechainActive = false;
  }
}

void IPlugVST3::ConnectOutputs(const ProcessData& data, int first) {
  int lane = 0;
  // Buses fill lanes in order until the lanes run out. With two stereo buses and three lanes, bus
  // 0 gives lanes 0-1 and bus 1 only lane 2.
  for (int32 b = 0; b < data.numOutputs && lane < NOutChannels(); ++b) {
    const AudioBusBuffers* bus = BusOfBlock(data.outputs, data.numOutputs, b);
    const int channels = std::min(ChannelsOf(bus), NOutChannels() - lane);
    // A bus with no channels is skipped and takes no lanes.
    if (channels < 1) continue;
    const AudioBus* declared = AudioOutputBusAt(b);
    // A bus the host has not activated is still bound, but its lanes are marked unconnected.
    MarkOutputsConnected(lane, channels, declared && declared->isActive());
    if (data.symbolicSampleSize == kSample64) {
      OffsetChannels(bus->channelBuffers64, channels, first, mSliceDoubles);
      BindOutputs(lane, channels, mSliceDoubles.data());
    } else {
      OffsetChannels(bus->channelBuffers32, channels, first, mSliceFloats);
      BindOutputsFloat(lane, channels, mSliceFloats.data());
    }
    lane += channels;
  }
  // Lanes no bus reached are marked unconnected.
  MarkOutputsConnected(lane, NOutChannels() - lane, false);
}
