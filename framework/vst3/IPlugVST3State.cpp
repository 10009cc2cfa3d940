// IPlugVST3: the state stream (Vst3StateStream), units and program lists.
#include "framework/vst3/IPlugVST3.h"

#include "platform/vst3/TextConversion.h"

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// The bypass travels as a 4-byte integer right after the plug-in's state bytes.
constexpr int kBypassBytes = sizeof(std::int32_t);

bool WriteAll(IBStream* stream, const void* bytes, int32 size) {
  int32 written = 0;
  // A short write counts as a failure, just like an error result.
  return stream->write(const_cast<void*>(bytes), size, &written) == kResultOk && written == size;
}

// The default plug-in state is one double per parameter; none of them may be NaN or infinite.
bool ValuesAreFinite(const IDataChunk& state, int count) {
  for (int i = 0; i < count; ++i) {
    double value = 0;
    // Value i is read from byte offset i * 8.
    state.Get(&value, i * static_cast<int>(sizeof value));
    if (!std::isfinite(value)) return false;
  }
  return true;
}

// Reads exactly size bytes; a stream that delivers fewer, or fails, gives false.
bool ReadWholeStream(IBStream* stream, IDataChunk* into, int size) {
  // Reads in chunks of at most 256 bytes: 600 bytes take at least three reads of 256, 256 and 88.
  // A read that returns nothing ends the loop with false instead of spinning.
  std::uint8_t buffer[256];
  for (int remaining = size; remaining > 0;) {
    const int32 wanted = remaining < static_cast<int>(sizeof buffer) ? remaining : static_cast<int>(sizeof buffer);
    int32 got = 0;
    if (stream->read(buffer, wanted, &got) != kResultOk || got <= 0 || got > wanted) return false;
    if (!into->PutBytes(buffer, got)) return false;
    remaining -= got;
  }
  return true;
}

}  // namespace

tresult PLUGIN_API IPlugVST3::getState(IBStream* stream) {
  if (!stream) return kInvalidArgument;
  // The lock keeps the written state and the bypass consistent with a block running at the same
  // time.
  std::lock_guard<IInstanceLock> lock(mLock);
  IDataChunk state;
  if (!WriteState(&state)) return kResultFalse;
  const std::int32_t bypass = mBypassOn ? 1 : 0;
  if (!WriteAll(stream, state.Data(), state.Size()) || !WriteAll(stream, &bypass, kBypassBytes)) return kResultFalse;
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::setState(IBStream* stream) {
  if (!stream) return kInvalidArgument;
  std::lock_guard<IInstanceLock> lock(mLock);
  // The stream carries no size: a state of our own tells how many bytes belong to the plug-in.
  IDataChunk current;
  // The current state's length is the expected length. For three parameters written as doubles, 24
  // state bytes plus 4 bypass bytes are read, and any further bytes in the stream stay unread.
  if (!WriteState(&current) || current.Size() == 0) return kResultFalse;
  const int stateSize = current.Size();

  // Everything is read and checked before anything changes, so a short or bad stream leaves all as it was.
  IDataChunk incoming;
  if (!ReadWholeStream(stream, &incoming, stateSize + kBypassBytes)) return kResultFalse;
  // Only the default layout, exactly one double per parameter, is checked for finite values.
  if (stateSize == NParams() * static_cast<int>(sizeof(double)) && !ValuesAreFinite(incoming, NParams()))
    return kResultFalse;
  std::int32_t bypass = 0;
  // The bypass is taken from just past the state bytes.
  incoming.Get(&bypass, stateSize);
  // A negative result from ReadState means failure. The bypass is applied only after the state has
  // been read successfully.
  if (ReadState(&incoming, 0) < 0) return kResultFalse;
  mBypassOn = bypass != 0;
  RefreshParamControls();
  return kResultOk;
}

// One root unit, plus one unit per group name.
int32 PLUGIN_API IPlugVST3::getUnitCount() { return static_cast<int32>(mGroupNames.size()) + 1; }

tresult PLUGIN_API IPlugVST3::getUnitInfo(int32 unitIndex, UnitInfo& info) {
  // A group's unit id is its index, so group 0 is unit 1, under the root.
  if (unitIndex < 0 || (unitIndex > 0 && mGroupNames.empty())) return kResultFalse;
  info.id = unitIndex;
  info.programListId = kNoProgramListId;
  if (unitIndex == 0) {
    info.parentUnitId = kNoParentUnitId;
    copyAsciiToString16("Root Unit", info.name, 128);
  } else {
    info.parentUnitId = kRootUnitId;
    const size_t group = static_cast<size_t>(unitIndex) - 1;
    copyAsciiToString16(group < mGroupNames.size() ? mGroupNames[group] : "", info.name, 128);
  }
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::getProgramListInfo(int32 listIndex, ProgramListInfo& info) {
  if (listIndex != 0) return kResultFalse;
  // The single program list carries the preset parameter's id, which is how a host links the list
  // to that parameter. Only index 0 exists.
  info.id = static_cast<ProgramListID>(kPresetParamId);
  copyAsciiToString16("Factory Presets", info.name, 128);
  info.programCount = NPresets();
  return kResultOk;
}

tresult PLUGIN_API IPlugVST3::getProgramName(ProgramListID listId, int32 programIndex, String128 name) {
  // Only that list id is answered.
  if (listId != static_cast<ProgramListID>(kPresetParamId) || !name) return kResultFalse;
  copyAsciiToString16(PresetTitle(programIndex), name, 128);
  return kResultOk;
}

// These program and unit calls report kNotImplemented.
tresult PLUGIN_API IPlugVST3::getProgramInfo(ProgramListID, int32, CString, String128) { return kNotImplemented; }

tresult PLUGIN_API IPlugVST3::hasProgramPitchNames(ProgramListID, int32) { return kNotImplemented; }

tresult PLUGIN_API IPlugVST3::getProgramPitchName(ProgramListID, int32, int16, String128) { return kNotImplemented; }

tresult PLUGIN_API IPlugVST3::selectUnit(UnitID) { return kNotImplemented; }

tresult PLUGIN_API IPlugVST3::getUnitByBus(MediaType, BusDirection, int32, int32, UnitID&) { return kNotImplemented; }

tresult PLUGIN_API IPlugVST3::setUnitProgramData(int32, int32, IBStream*) { return kNotImplemented; }
