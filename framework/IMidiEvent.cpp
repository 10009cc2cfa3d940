/*
 * Builds and reads short MIDI messages stored as a status byte and two data bytes, names message
 * kinds, and writes system-exclusive bytes as hex text. The builders mask every value into its
 * byte. The kind-specific readers return -1, -1.0 or 0 when the message is not of the kind they
 * read.
 */
#include "framework/IMidiEvent.h"

#include <algorithm>

#include "framework/ISafeConvert.h"

namespace {
// Keeps the low seven bits, so an out-of-range key wraps: 130 becomes 2.
std::uint8_t DataByte(int value) { return static_cast<std::uint8_t>(value & 0x7F); }

// Channel 16 becomes 0, since only the low nibble is kept.
std::uint8_t StatusByte(int kindBits, int channel) { return static_cast<std::uint8_t>(kindBits | (channel & 0x0F)); }
}  // namespace

void IMidiEvent::SetNoteOn(int key, int velocity, int frameOffset, int channel) {
  mFrameOffset = frameOffset;
  mStatusByte = StatusByte(0x90, channel);
  mFirstData = DataByte(key);
  mSecondData = DataByte(velocity);
}

void IMidiEvent::SetNoteOff(int key, int frameOffset, int channel) {
  mFrameOffset = frameOffset;
  mStatusByte = StatusByte(0x80, channel);
  mFirstData = DataByte(key);
  mSecondData = 0;
}

void IMidiEvent::SetController(int controller, double value, int channel) {
  mFrameOffset = 0;
  mStatusByte = StatusByte(0xB0, channel);
  mFirstData = DataByte(controller);
  // Clamped before masking, so 1.5 gives 127 rather than a wrapped value; 0.5 gives 63.5,
  // truncated to 63.
  mSecondData = DataByte(std::clamp(TruncToInt(value * 127.0), 0, 127));
}

void IMidiEvent::SetPitchBend(double value, int channel) {
  mFrameOffset = 0;
  mStatusByte = StatusByte(0xE0, channel);
  const int bend = TruncToInt(value * 8192.0);
  if (bend < -8192) {
    mFirstData = mSecondData = 0;
    return;
  }
  // Offset into 0..16383 and split into low and high seven bits: 0.5 gives 4096 + 8192 = 12288, so
  // the first byte is 0 and the second 96.
  const int v = bend + 8192;
  // A full 1.0 gives 16384, one past the top, so it is capped.
  if (v > 16383) {
    mFirstData = mSecondData = 127;
    return;
  }
  mFirstData = DataByte(v);
  mSecondData = DataByte(v >> 7);
}

void IMidiEvent::Reset() { *this = IMidiEvent(); }

int IMidiEvent::ChannelNumber() const { return mStatusByte & 0x0F; }

int IMidiEvent::Kind() const {
  const int nibble = mStatusByte >> 4;
  // Nibble 15 (system messages) and data bytes below 0x80 give kMidiNone.
  return (nibble >= 8 && nibble < 15) ? nibble : kMidiNone;
}

int IMidiEvent::Key() const {
  const int kind = Kind();
  return (kind == kMidiNoteOff || kind == kMidiNoteOn || kind == kMidiPolyAftertouch) ? mFirstData : -1;
}

int IMidiEvent::KeyVelocity() const {
  const int kind = Kind();
  return (kind == kMidiNoteOff || kind == kMidiNoteOn) ? mSecondData : -1;
}

int IMidiEvent::KeyPressure() const { return Kind() == kMidiPolyAftertouch ? mSecondData : -1; }

int IMidiEvent::ChannelPressure() const { return Kind() == kMidiChannelAftertouch ? mFirstData : -1; }

int IMidiEvent::ProgramNumber() const { return Kind() == kMidiProgramChange ? mFirstData : -1; }

double IMidiEvent::PitchBendValue() const {
  if (Kind() != kMidiPitchWheel) return 0.0;
  // Inverse of SetPitchBend: 96 * 128 + 0 - 8192 = 4096 gives 0.5, and the highest bytes give 8191
  // / 8192, just under 1.
  return (mSecondData * 128 + mFirstData - 8192) / 8192.0;
}

int IMidiEvent::ControllerNumber() const { return mFirstData; }

double IMidiEvent::ControllerValue(int controller) const {
  if (Kind() != kMidiControlChange || mFirstData != controller) return -1.0;
  return mSecondData / 127.0;
}

const char* MidiKindName(int kind) {
  switch (kind) {
    case kMidiNone:
      return "none";
    case kMidiNoteOff:
      return "noteoff";
    case kMidiNoteOn:
      return "noteon";
    case kMidiPolyAftertouch:
      return "aftertouch";
    case kMidiControlChange:
      return "controlchange";
    case kMidiProgramChange:
      return "programchange";
    case kMidiChannelAftertouch:
      return "channelaftertouch";
    case kMidiPitchWheel:
      return "pitchwheel";
    default:
      return "unknown";
  }
}

char* SysExToHex(char* out, int outLen, const std::uint8_t* data, int size) {
  if (!out || outLen <= 0) return out;
  out[0] = '\0';
  if (!data || size <= 0) return out;
  static const char kHexDigits[] = "0123456789ABCDEF";
  // Three characters per byte, so outLen 8 fits two bytes: six characters, with the last blank
  // turned into the terminator, as "F0 7E".
  const int count = std::min(size, outLen / 3);
  for (int i = 0; i < count; ++i) {
    out[3 * i] = kHexDigits[data[i] >> 4];
    out[3 * i + 1] = kHexDigits[data[i] & 0x0F];
    out[3 * i + 2] = ' ';
  }
  // The last blank becomes the terminator.
  if (count > 0) out[3 * count - 1] = '\0';
  return out;
}
