// A MIDI node field of a processing component: its packet stream and, for the transport node, the transport.
// Host's real-time thread, for one block.
#pragma once

#include "platform/aax/AAX.h"

class AAX_ITransport;

struct AAX_CMidiPacket {
  std::uint32_t mTimestamp = 0;  // frames from the start of the block
  std::uint32_t mLength = 0;
  unsigned char mData[4] = {};
  bool mIsImmediate = false;
};

struct AAX_CMidiStream {
  std::uint32_t mBufferSize = 0;  // packets in mBuffer
  AAX_CMidiPacket* mBuffer = nullptr;
};

class AAX_IMIDINode {
 public:
  virtual ~AAX_IMIDINode() = default;
  virtual AAX_CMidiStream* GetNodeBuffer() = 0;
  virtual AAX_ITransport* GetTransport() = 0;
};
