// IPlugBase: preset slots, and the preset list state (per preset: int32 name length, the name,
// an in-use byte and, when in use, the preset's state).
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/IPlugBase.h"
#include "framework/ITrace.h"

namespace {
// A named-parameter value equal to this was never given.
constexpr double kUnsetValue = 9.999e-8;

// Reads the next variable argument as the parameter's kind passes it: an int for bool, int and
// enum parameters, a double for double parameters.
double NextValueFor(const IParam* param, va_list* args) {
  // Variadic arguments are promoted, so a bool arrives as an int. Each value must be passed in the
  // type its parameter's kind expects, or every later argument is misread.
  if (param && param->mKind != kParamDouble) return va_arg(*args, int);
  return va_arg(*args, double);
}
}  // namespace

bool IPlugBase::StoreCurrentState(IPresetSlot* preset) {
  // Replaces, never appends: an appended state would corrupt the preset and the preset list.
  preset->mData.Clear();
  return WriteState(&preset->mData);
}

IPresetSlot* IPlugBase::FirstFreePreset() {
  for (IPresetSlot& preset : mPresetList)
    if (!preset.mInUse) return &preset;
  return nullptr;
}

// Every Add and Make method takes its slot here, so once no slot is free they store nothing.
IPresetSlot* IPlugBase::TakeFreePreset(const char* name) {
  IPresetSlot* preset = FirstFreePreset();
  if (!preset) return nullptr;
  preset->mInUse = true;
  preset->SetName(name);
  preset->mData.Clear();
  return preset;
}

const IPresetSlot* IPlugBase::GetPreset(int idx) const {
  return idx >= 0 && idx < NPresets() ? &mPresetList[static_cast<std::size_t>(idx)] : nullptr;
}

// Stops at the first missing free slot, so fewer than count slots may be filled.
void IPlugBase::CapturePresets(const char* name, int count) {
  for (int i = 0; i < count; ++i) {
    IPresetSlot* preset = TakeFreePreset(name ? name : "Empty");
    if (!preset) return;
    StoreCurrentState(preset);
  }
}

void IPlugBase::FillPresetsWithCurrentState() { CapturePresets("Empty", NPresets()); }

void IPlugBase::AddPresetFromValues(const char* name, ...) {
  IPresetSlot* preset = TakeFreePreset(name);
  if (!preset) return;
  va_list args;
  va_start(args, name);
  for (int i = 0; i < NParams(); ++i) preset->mData.Put(NextValueFor(GetParam(i), &args));
  va_end(args);
}

// Parameters that are not named keep their current values. Example: with nPairs 2 and the
// arguments 3, 0.25, 7, 1, where parameter 7 is an int, values[3] becomes 0.25 and values[7]
// becomes 1.
void IPlugBase::MakePresetFromNamedParams(const char* name, int nPairs, ...) {
  IPresetSlot* preset = TakeFreePreset(name);
  if (!preset) return;
  std::vector<double> values;
  for (int i = 0; i < NParams(); ++i) values.push_back(GetParam(i)->mPlainValue);
  va_list args;
  va_start(args, nPairs);
  for (int pair = 0; pair < nPairs; ++pair) {
    const int idx = va_arg(args, int);
    // The value is consumed before the index is checked, so a skipped pair keeps the later pairs
    // aligned.
    const double value = NextValueFor(GetParam(idx), &args);
    if (idx >= 0 && idx < NParams() && value != kUnsetValue) values[static_cast<std::size_t>(idx)] = value;
  }
  va_end(args);
  // Writes one block of NParams doubles, the layout ReadState expects.
  preset->mData.PutBytes(values.data(), static_cast<int>(values.size() * sizeof(double)));
}

// A null state still takes a slot and leaves it in use with no data.
void IPlugBase::AddPresetFromState(const char* name, const IDataChunk* state) {
  IPresetSlot* preset = TakeFreePreset(name);
  if (preset && state) preset->mData.PutChunk(*state);
}

void IPlugBase::MakePresetFromBlob(const char* name, const char* base64, int size) {
  if (size < 0) return;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  DecodeBase64(base64, bytes.data(), size);
  if (IPresetSlot* preset = TakeFreePreset(name)) preset->mData.PutBytes(bytes.data(), size);
}

// An in-use slot is read into the live parameters. ReadState gives -1 when the slot's data holds
// fewer than NParams eight-byte values.
bool IPlugBase::ApplyPreset(int idx) {
  if (idx < 0 || idx >= NPresets()) return false;
  IPresetSlot& preset = mPresetList[static_cast<std::size_t>(idx)];
  if (!preset.mInUse) {
    // Applying an empty slot stores the current values in it under a new user name.
    char name[IPresetSlot::kNameRoom];
    // The name is picked while the slot still has its old name, which counts if it contains "user
    // preset".
    NextUserPresetName(mPresetList, name, sizeof name);
    if (!StoreCurrentState(&preset)) return false;
    preset.mInUse = true;
    preset.SetName(name);
  } else if (ReadState(&preset.mData, 0) < 1) {
    return false;
  }
  // The index changes only on success.
  mPresetIndex = idx;
  AfterPresetApplied();
  RefreshParamControls();
  return true;
}

bool IPlugBase::ApplyPresetNamed(const char* name) {
  if (!name || !name[0]) return false;
  for (int i = 0; i < NPresets(); ++i)
    if (std::strcmp(mPresetList[static_cast<std::size_t>(i)].mPresetName, name) == 0) return ApplyPreset(i);
  return false;
}

const char* IPlugBase::PresetTitle(int idx) const {
  const IPresetSlot* preset = GetPreset(idx);
  // Never null: an out-of-range index gives "".
  return preset ? preset->mPresetName : "";
}

void IPlugBase::ModifyCurrentPreset(const char* name) {
  if (mPresetIndex < 0 || mPresetIndex >= NPresets()) return;
  IPresetSlot& preset = mPresetList[static_cast<std::size_t>(mPresetIndex)];
  DebugLog("ModifyCurrentPreset", __LINE__, "%d %s", mPresetIndex, preset.mPresetName);
  StoreCurrentState(&preset);
  if (name && name[0]) preset.SetName(name);
}

void IPlugBase::DropUnusedPresets() {
  std::vector<IPresetSlot> kept;
  for (IPresetSlot& preset : mPresetList)
    if (preset.mInUse) kept.push_back(preset);
  // In-use slots keep their order, and afterwards no slot is free.
  mPresetList.swap(kept);
}

bool IPlugBase::SerializePresets(IDataChunk* chunk) const {
  if (!chunk) return false;
  DebugLog("SerializePresets", __LINE__, "%d %s", mPresetIndex, PresetTitle(mPresetIndex));
  bool written = true;
  for (const IPresetSlot& preset : mPresetList) {
    // The call comes before && so every write is attempted, and the result is false if any write
    // failed.
    written = chunk->PutStr(preset.mPresetName) && written;
    written = chunk->Put(static_cast<std::uint8_t>(preset.mInUse ? 1 : 0)) && written;
    if (preset.mInUse) written = chunk->PutChunk(preset.mData) && written;
  }
  return written;
}

int IPlugBase::UnserializePresets(const IDataChunk* chunk, int startPos) {
  if (!chunk) return -1;
  DebugLog("UnserializePresets", __LINE__, "%d %s", mPresetIndex, PresetTitle(mPresetIndex));
  // WriteState and ReadState lock mLock again inside, so the lock must let this thread re-enter.
  std::lock_guard<IInstanceLock> lock(mLock);
  // Reading goes through the live parameters, so both are kept to be put back on failure.
  const std::vector<IPresetSlot> savedPresets = mPresetList;
  IDataChunk savedState;
  WriteState(&savedState);

  int pos = startPos;
  // Reads one entry per existing slot, and the list is never resized to fit the data.
  for (IPresetSlot& preset : mPresetList) {
    if (pos < 0) break;
    std::string name;
    pos = chunk->GetStr(&name, pos);
    preset.SetName(pos < 0 ? "" : name.c_str());
    std::uint8_t inUse = 0;
    pos = chunk->Get(&inUse, pos);
    if (pos < 0) break;
    preset.mInUse = inUse != 0;
    if (!preset.mInUse) continue;
    pos = ReadState(chunk, pos);
    // The values pass through the parameters, which clamp them, and are then captured back, so
    // each stored state is exactly NParams doubles.
    if (pos > 0) StoreCurrentState(&preset);
  }
  // Any failure restores both the list and the live values to what they were before the call.
  if (pos < 0) {
    mPresetList = savedPresets;
    ReadState(&savedState, 0);
    return -1;
  }
  // The parameters hold the last in-use preset read, so the current preset is applied again.
  ApplyPreset(mPresetIndex);
  return pos;
}
