#pragma once

#include <cstddef>
#include <cstdint>

// Kind of a short MIDI message: the high nibble of its status byte; 0 for data bytes (below
// 0x80) and system messages (0xF0 and above).
enum IMidiKind : int {
  kMidiNone = 0,
  kMidiNoteOff = 8,
  kMidiNoteOn = 9,
  kMidiPolyAftertouch = 10,
  kMidiControlChange = 11,
  kMidiProgramChange = 12,
  kMidiChannelAftertouch = 13,
  kMidiPitchWheel = 14,
};

// A short MIDI message with its sample offset in the current block.
struct IMidiEvent {
  int mFrameOffset = 0;
  std::uint8_t mStatusByte = 0;
  std::uint8_t mFirstData = 0;
  std::uint8_t mSecondData = 0;

  // Builders; each overwrites the whole message. Channels are 0..15, keys and velocities 0..127.
  void SetNoteOn(int key, int velocity, int frameOffset, int channel);
  void SetNoteOff(int key, int frameOffset, int channel);
  // value in 0..1 becomes 0..127 (truncated).
  void SetController(int controller, double value, int channel);
  // value in -1..1; below -1 gives the lowest bend, above the highest.
  void SetPitchBend(double value, int channel);
  void Reset();

  int ChannelNumber() const;
  int Kind() const;
  int Key() const;                // note off, note on, key pressure; else -1
  int KeyVelocity() const;        // note off, note on; else -1
  int KeyPressure() const;        // key pressure; else -1
  int ChannelPressure() const;    // channel pressure; else -1
  int ProgramNumber() const;      // program change; else -1
  double PitchBendValue() const;  // -1..1 for a pitch bend; else 0
  int ControllerNumber() const;
  // value / 127 of a control change for that controller; else -1.
  double ControllerValue(int controller) const;

  void LogEvent() const {}
};

// A system-exclusive message. The framework passes it along but never reads it.
struct ISysExBlock {
  int mFrameOffset = 0;
  int mSize = 0;
  const std::uint8_t* mData = nullptr;

  void Reset() { *this = ISysExBlock(); }
  void LogBlock() const {}
};

// "none", "noteoff", "noteon", "aftertouch", "controlchange", "programchange",
// "channelaftertouch", "pitchwheel"; "unknown" for every other kind.
const char* MidiKindName(int kind);

// Bytes as upper-case hex pairs separated by single blanks ("F0 7E F7"), as many as fit in outLen
// (three characters per byte). Returns out.
char* SysExToHex(char* out, int outLen, const std::uint8_t* data, int size);
