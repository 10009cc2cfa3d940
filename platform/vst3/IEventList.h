// Note and data events that travel with a processing block.
#pragma once

#include "platform/vst3/FUnknown.h"

#include <cstddef>

namespace Steinberg {
namespace Vst {

struct NoteOnEvent {
  int16 channel;
  int16 pitch;
  float tuning;
  float velocity;
  int32 length;
  int32 noteId;
};

struct NoteOffEvent {
  int16 channel;
  int16 pitch;
  float velocity;
  int32 noteId;
  float tuning;
};

struct DataEvent {
  enum DataTypes : uint32 { kMidiSysEx = 0 };

  // `bytes` refers to a block of `size` bytes whose kind `type` names; kMidiSysEx is the only type
  // defined.
  uint32 size;
  uint32 type;
  const uint8* bytes;
};

struct PolyPressureEvent {
  int16 channel;
  int16 pitch;
  float pressure;
  int32 noteId;
};

// 32-bit Windows packs the note-expression events to 4 bytes, which also makes the event union 4-aligned there.
#if defined(_WIN32) && !defined(_WIN64)
#pragma pack(push, 4)
#endif
struct NoteExpressionValueEvent {
  NoteExpressionTypeID typeId;
  int32 noteId;
  NoteExpressionValue value;
};

struct NoteExpressionTextEvent {
  NoteExpressionTypeID typeId;
  int32 noteId;
  uint32 textLen;
  const TChar* text;
};
#if defined(_WIN32) && !defined(_WIN64)
#pragma pack(pop)
#endif

struct Event {
  enum EventFlags : uint16 { kIsLive = 1 << 0, kUserReserved1 = 1 << 14, kUserReserved2 = 1 << 15 };
  enum EventTypes : uint16 {
    kNoteOnEvent = 0,
    kNoteOffEvent = 1,
    kDataEvent = 2,
    kPolyPressureEvent = 3,
    kNoteExpressionValueEvent = 4,
    kNoteExpressionTextEvent = 5,
  };

  int32 busIndex;
  int32 sampleOffset;
  TQuarterNotes ppqPosition;
  uint16 flags;
  // Holds one of the EventTypes values and selects which union member below applies.
  uint16 type;
  union {
    NoteOnEvent noteOn;
    NoteOffEvent noteOff;
    DataEvent data;
    PolyPressureEvent polyPressure;
    NoteExpressionValueEvent noteExpressionValue;
    NoteExpressionTextEvent noteExpressionText;
  };
};
// NoteOnEvent's two int16 fields share 4 bytes and four 4-byte fields follow, giving 20 bytes.
// NoteOffEvent has three after the pair, giving 16, and PolyPressureEvent has two, giving 12.
static_assert(sizeof(NoteOnEvent) == 20 && sizeof(NoteOffEvent) == 16 && sizeof(PolyPressureEvent) == 12,
              "note event layouts");
#if defined(_WIN32) && !defined(_WIN64)
// With 4-byte packing, the union follows type directly at 20 and Event takes 40 bytes.
static_assert(sizeof(Event) == 40 && offsetof(Event, noteOn) == 20, "Event layout");
#else
// Elsewhere the union is 8-aligned, so 4 bytes of padding after type move it to 24, and Event ends
// at 48.
static_assert(sizeof(Event) == 48 && offsetof(Event, noteOn) == 24, "Event layout");
#endif
// ppqPosition fills bytes 8 to 15, so flags at 16 and type at 18 complete a 20-byte header before
// the union.
static_assert(offsetof(Event, ppqPosition) == 8 && offsetof(Event, flags) == 16 && offsetof(Event, type) == 18,
              "Event layout");

class IEventList : public FUnknown {
 public:
  virtual int32 PLUGIN_API getEventCount() = 0;
  virtual tresult PLUGIN_API getEvent(int32 index, Event& e) = 0;
  virtual tresult PLUGIN_API addEvent(Event& e) = 0;

  static constexpr Uid iid = makeUid(0x3A2C4214, 0x346349FE, 0xB2C4F397, 0xB9695A44);
};

}  // namespace Vst
}  // namespace Steinberg
