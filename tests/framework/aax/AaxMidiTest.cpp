// MIDI on the input MIDI field of a plug-in that takes it: registered as a node, filled by the host for a block,
// and handed to the plug-in packet by packet before the audio.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "framework/IFourCharCode.h"
#include "framework/aax/AAXEffectDescription.h"
#include "framework/aax/IPlugAAX.h"
#include "tests/support/aaxhost/MiniAaxHost.h"

namespace {

// A plug-in that takes MIDI and keeps what it receives.
class MidiRecordingPlug final : public IPlugAAX {
 public:
  MidiRecordingPlug()
      : IPlugAAX(0, "2-2", 0, "Midi", "Midi", "Maker", 0x10000, FourCharCode("MdRc"), FourCharCode("Mker"), 0, true,
                 false, false) {}
  void ReceiveMidiMessage(IMidiEvent* event) override { mReceived.push_back(*event); }

  std::vector<IMidiEvent> mReceived;
};

const IAAXEffectIdentity kMidiIdentity{
    "2-2",   "Midi\n", "Maker\n", "com.Maker.aax.Midi", "Midi In", FourCharCode("Mker"), FourCharCode("MdRc"),
    0x10000, true};

AAX_CMidiPacket Packet(std::uint32_t timestamp, unsigned char status, unsigned char first, unsigned char second) {
  AAX_CMidiPacket packet;
  packet.mTimestamp = timestamp;
  packet.mLength = 3;
  packet.mData[0] = status;
  packet.mData[1] = first;
  packet.mData[2] = second;
  return packet;
}

}  // namespace

TEST(AaxMidi, PacketsArriveInOrderWithTheirTimeStampsAndBytes) {
  MiniAaxHost host([](AAX_ICollection* collection) { return DescribeEffect(collection, kMidiIdentity); });
  ASSERT_TRUE(host.Registered());
  auto* plug = new MidiRecordingPlug;
  AaxHostInstance instance(plug, host.ComponentFor(2), 2);  // the instance owns the plug-in
  ASSERT_EQ(instance.Initialise(), AAX_SUCCESS);

  // Every byte differs from the others, so a swap of bytes or of packets shows.
  instance.mInputMidi.mPackets = {Packet(0, 0x91, 0x3C, 0x64), Packet(17, 0xB2, 0x07, 0x51),
                                  Packet(255, 0x83, 0x3E, 0x12)};
  MiniAaxHost::Render({&instance}, 256);
  instance.mInputMidi.mPackets = {Packet(100, 0x95, 0x30, 0x7F)};
  MiniAaxHost::Render({&instance}, 256);

  const struct {
    int mOffset;
    int mStatus;
    int mFirst;
    int mSecond;
  } expected[] = {{0, 0x91, 0x3C, 0x64}, {17, 0xB2, 0x07, 0x51}, {255, 0x83, 0x3E, 0x12}, {100, 0x95, 0x30, 0x7F}};
  ASSERT_EQ(plug->mReceived.size(), std::size(expected));
  for (std::size_t k = 0; k < plug->mReceived.size(); ++k) {
    const IMidiEvent& event = plug->mReceived[k];
    EXPECT_EQ(event.mFrameOffset, expected[k].mOffset) << k;
    EXPECT_EQ(event.mStatusByte, expected[k].mStatus) << k;
    EXPECT_EQ(event.mFirstData, expected[k].mFirst) << k;
    EXPECT_EQ(event.mSecondData, expected[k].mSecond) << k;
  }
}
