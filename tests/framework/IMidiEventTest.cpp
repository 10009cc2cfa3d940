/*
 * Checks IMidiEvent against raw MIDI bytes: pitch-bend encoding and decoding, the note,
 * controller, pressure and program readers, the kind taken from the status byte and its name, and
 * SysExToHex writing into a bounded buffer. WithStatus sets the three bytes directly so each
 * reader is tested apart from the builders.
 */
#include "framework/IMidiEvent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

IMidiEvent WithStatus(int status, int first, int second) {
  IMidiEvent e;
  e.mStatusByte = static_cast<std::uint8_t>(status);
  e.mFirstData = static_cast<std::uint8_t>(first);
  e.mSecondData = static_cast<std::uint8_t>(second);
  return e;
}

TEST(IMidiEvent, PitchBendEncoding) {
  // Pitch bend is 14 bits centred at 8192, low seven bits first: 0.5 gives 12288 = 96*128 + 0, 1
  // clamps to 16383, -1 and -2 reach 0, and NaN gives the centre; the channel is added to 0xE0 and
  // the frame offset reset.
  const struct {
    double value;
    int channel;
    int status, first, second;
  } cases[] = {
      {0, 0, 0xE0, 0, 64}, {1, 0, 0xE0, 127, 127}, {-1, 0, 0xE0, 0, 0},
      {-2, 3, 0xE3, 0, 0}, {0.5, 1, 0xE1, 0, 96},  {std::numeric_limits<double>::quiet_NaN(), 0, 0xE0, 0, 64},
  };
  for (const auto& c : cases) {
    IMidiEvent e;
    e.mFrameOffset = 17;
    e.SetPitchBend(c.value, c.channel);
    EXPECT_EQ(e.mFrameOffset, 0);
    EXPECT_EQ(e.mStatusByte, c.status) << c.value;
    EXPECT_EQ(e.mFirstData, c.first) << c.value;
    EXPECT_EQ(e.mSecondData, c.second) << c.value;
  }
  EXPECT_EQ(WithStatus(0xE0, 0, 64).PitchBendValue(), 0.0);
  // 16383 decodes to (16383 - 8192) / 8192 = 8191/8192; a controller status reads as 0.
  EXPECT_EQ(WithStatus(0xE0, 127, 127).PitchBendValue(), 8191.0 / 8192.0);
  EXPECT_EQ(WithStatus(0xB0, 127, 127).PitchBendValue(), 0.0);
}

TEST(IMidiEvent, BuildersAndReaders) {
  IMidiEvent on;
  // Channel 2 lands in the low nibble, 0x90 + 2; note off on channel 15 gives 0x8F and a velocity
  // of 0.
  on.SetNoteOn(60, 100, 12, 2);
  EXPECT_EQ(on.mStatusByte, 0x92);
  EXPECT_EQ(on.Kind(), kMidiNoteOn);
  EXPECT_EQ(on.Key(), 60);
  EXPECT_EQ(on.KeyVelocity(), 100);
  EXPECT_EQ(on.mFrameOffset, 12);
  EXPECT_EQ(on.ChannelNumber(), 2);

  IMidiEvent off;
  off.SetNoteOff(61, 5, 15);
  EXPECT_EQ(off.mStatusByte, 0x8F);
  EXPECT_EQ(off.KeyVelocity(), 0);

  IMidiEvent cc;
  cc.SetController(7, 1.0, 0);
  EXPECT_EQ(cc.mSecondData, 127);
  EXPECT_EQ(cc.ControllerValue(7), 1.0);
  // Asking for a controller number the event does not carry gives -1.
  EXPECT_EQ(cc.ControllerValue(8), -1.0);
  EXPECT_EQ(cc.ControllerNumber(), 7);
  // 0.999 * 127 is 126.873.
  cc.SetController(7, 0.999, 0);
  EXPECT_EQ(cc.mSecondData, 126);  // truncated

  const IMidiEvent pressure = WithStatus(0xA1, 64, 33);
  // Readers for another kind return -1: velocity on poly pressure, program on a note-on.
  EXPECT_EQ(pressure.KeyVelocity(), -1);
  EXPECT_EQ(pressure.Key(), 64);
  EXPECT_EQ(pressure.KeyPressure(), 33);
  EXPECT_EQ(WithStatus(0xD0, 50, 0).ChannelPressure(), 50);
  EXPECT_EQ(WithStatus(0xC0, 9, 0).ProgramNumber(), 9);
  EXPECT_EQ(WithStatus(0x90, 9, 0).ProgramNumber(), -1);

  on.Reset();
  // The OR is zero only if status, both data bytes and the frame offset are all zero.
  EXPECT_EQ(on.mStatusByte | on.mFirstData | on.mSecondData | on.mFrameOffset, 0);
}

TEST(IMidiEvent, KindsAndNames) {
  // Kind comes from the high nibble of the status, 0x93 giving 9 on channel 3; system status 0xF8
  // and a byte without its top bit give 0.
  EXPECT_EQ(WithStatus(0xF8, 0, 0).Kind(), 0);
  EXPECT_EQ(WithStatus(0x7F, 0, 0).Kind(), 0);
  EXPECT_EQ(WithStatus(0x93, 0, 0).Kind(), 9);
  EXPECT_EQ(WithStatus(0x93, 0, 0).ChannelNumber(), 3);
  EXPECT_STREQ(MidiKindName(15), "unknown");
  EXPECT_STREQ(MidiKindName(3), "unknown");
  EXPECT_STREQ(MidiKindName(0), "none");
  EXPECT_STREQ(MidiKindName(14), "pitchwheel");
  EXPECT_STREQ(MidiKindName(10), "aftertouch");
}

TEST(IMidiEvent, SysExToHexFitsTheBuffer) {
  const std::uint8_t bytes[] = {0xF0, 0x7E, 0xF7};
  char out[16];
  std::memset(out, '#', sizeof out);
  // Each byte takes two hex digits with a space between, so three bytes need 8 characters plus the
  // terminator, exactly 9; 6 fits two bytes, 2 fits none.
  EXPECT_STREQ(SysExToHex(out, 9, bytes, 3), "F0 7E F7");
  EXPECT_EQ(out[9], '#');  // nothing written past outLen
  EXPECT_STREQ(SysExToHex(out, 6, bytes, 3), "F0 7E");
  EXPECT_STREQ(SysExToHex(out, 2, bytes, 3), "");
  // A null or empty source gives an empty string.
  EXPECT_STREQ(SysExToHex(out, 9, nullptr, 3), "");
  EXPECT_STREQ(SysExToHex(out, 9, bytes, 0), "");
}

}  // namespace
