// IPlugBase: program and bank files in the big-endian layout of VST 2 hosts. A program file is a 56-byte
// header (magic, byte size, form, version 1, plug-in id, decimal version, parameter count, 28-byte name)
// and then either the state (chunk form) or one float per parameter (parameter form). A bank file is a
// 156-byte header (magic, byte size, form, version 2, plug-in id, decimal version, program count,
// current program, 124 zero bytes) and then either the preset list state or one program record per
// preset.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/IBigEndian.h"
#include "framework/IFileAccess.h"
#include "framework/IFourCharCode.h"
#include "framework/IPlugBase.h"

namespace {

constexpr std::uint32_t kFileMagic = FourCharCode("CcnK");
constexpr std::uint32_t kProgramChunkForm = FourCharCode("FPCh");
constexpr std::uint32_t kProgramParamForm = FourCharCode("FxCk");
constexpr std::uint32_t kBankChunkForm = FourCharCode("FBCh");
constexpr std::uint32_t kBankParamForm = FourCharCode("FxBk");
constexpr std::int32_t kProgramVersion = 1;
constexpr std::int32_t kBankVersion = 2;
// Native byte order: the bytes "tffp" on the little-endian machines the plug-in runs on.
constexpr std::int32_t kChunkHeaderMagic = 0x70666674;
constexpr std::int32_t kChunkHeaderFormat = 0x00010000;
constexpr int kProgramHeaderBytes = 56;
constexpr int kBankHeaderBytes = 156;
constexpr int kNameBytes = 28;
constexpr int kBankReservedBytes = 124;
// The chunk forms count the whole file in their byte size field: the header and the state length.
constexpr int kProgramChunkOverhead = kProgramHeaderBytes + 4;
constexpr int kBankChunkOverhead = kBankHeaderBytes + 4;

struct ProgramHeader {
  std::uint32_t mMagic = 0;
  std::uint32_t mForm = 0;
  std::int32_t mVersion = 0;
  std::int32_t mPluginId = 0;
  std::int32_t mParamCount = 0;
  char mName[kNameBytes + 1] = {};
};

// The 56-byte header of a program file or of a program record in a bank.
ProgramHeader ReadProgramHeader(IBigEndianReader* in) {
  ProgramHeader header;
  header.mMagic = in->Word();
  in->Word();  // byte size: never needed to read the file
  header.mForm = in->Word();
  header.mVersion = in->Int();
  header.mPluginId = in->Int();
  in->Int();  // the writer's version
  header.mParamCount = in->Int();
  in->Bytes(header.mName, kNameBytes);  // 28 characters fill the field without a terminator
  return header;
}

struct ProgramRecord {
  char mName[kNameBytes + 1] = {};
  std::vector<double> mNormalized;
};

// A float from a file as a normalized value: limited to 0..1, NaN gives the parameter's default.
double NormalizedFromFile(const IParam& param, float value) {
  if (std::isnan(value)) return param.NormalizePlain(std::nan(""));
  return std::clamp(static_cast<double>(value), 0.0, 1.0);
}

bool StatesEqual(const IDataChunk& a, const IDataChunk& b) {
  return a.Size() == b.Size() && (a.Size() == 0 || std::memcmp(a.Data(), b.Data(), a.Size()) == 0);
}

}  // namespace

bool IPlugBase::WriteChunkHeader(IDataChunk* chunk) {
  return chunk && chunk->Put(kChunkHeaderMagic) && chunk->Put(kChunkHeaderFormat);
}

int IPlugBase::ReadChunkHeader(const IDataChunk* chunk, int* pos) {
  std::int32_t magic = 0;
  if (!chunk || !pos || *pos < 0 || chunk->Get(&magic, *pos) < 0 || magic != kChunkHeaderMagic) return 0;
  std::int32_t format = 0;
  *pos = chunk->Get(&format, *pos + 4);
  return *pos < 0 ? 0 : format;
}

bool IPlugBase::AppendProgramHeader(IDataChunk* file, int byteSize, std::uint32_t form, const char* name) const {
  char field[kNameBytes] = {};
  std::strncpy(field, name, kNameBytes - 1);  // at most 27 characters, NUL-padded
  return PutBigEndian32(file, kFileMagic) && PutBigEndian32(file, static_cast<std::uint32_t>(byteSize)) &&
         PutBigEndian32(file, form) && PutBigEndian32(file, kProgramVersion) &&
         PutBigEndian32(file, static_cast<std::uint32_t>(mPluginCode)) &&
         PutBigEndian32(file, static_cast<std::uint32_t>(PluginVersion(true))) &&
         PutBigEndian32(file, static_cast<std::uint32_t>(NParams())) && file->PutBytes(field, kNameBytes);
}

bool IPlugBase::AppendProgramRecord(IDataChunk* file, const char* name, const std::vector<float>& normalized) const {
  // The parameter forms store 0 as their byte size; no reader needs it.
  bool written = AppendProgramHeader(file, 0, kProgramParamForm, name);
  for (float value : normalized) written = written && PutBigEndianFloat(file, value);
  return written;
}

bool IPlugBase::BuildProgramFile(IDataChunk* file) {
  if (!file) return false;
  std::lock_guard<decltype(mLock)> lock(mLock);
  file->Clear();
  const IPresetSlot* current = GetPreset(mPresetIndex);
  const char* name = current ? current->mPresetName : "";
  if (!mUsesChunks) {
    std::vector<float> values;
    for (const auto& param : mParamList) values.push_back(static_cast<float>(param->ToNormalized()));
    return AppendProgramRecord(file, name, values);
  }
  IDataChunk state;
  if (!WriteChunkHeader(&state) || !WriteState(&state) || state.Size() > INT32_MAX - kProgramChunkOverhead)
    return false;
  return AppendProgramHeader(file, state.Size() + kProgramChunkOverhead, kProgramChunkForm, name) &&
         PutBigEndian32(file, static_cast<std::uint32_t>(state.Size())) && file->PutChunk(state);
}

bool IPlugBase::BuildBankFile(IDataChunk* file) {
  if (!file) return false;
  std::lock_guard<decltype(mLock)> lock(mLock);
  file->Clear();
  IDataChunk state;
  if (mUsesChunks &&
      (!WriteChunkHeader(&state) || !SerializePresets(&state) || state.Size() > INT32_MAX - kBankChunkOverhead))
    return false;
  const std::uint8_t reserved[kBankReservedBytes] = {};
  bool written =
      PutBigEndian32(file, kFileMagic) &&
      PutBigEndian32(file, mUsesChunks ? static_cast<std::uint32_t>(state.Size() + kBankChunkOverhead) : 0) &&
      PutBigEndian32(file, mUsesChunks ? kBankChunkForm : kBankParamForm) && PutBigEndian32(file, kBankVersion) &&
      PutBigEndian32(file, static_cast<std::uint32_t>(mPluginCode)) &&
      PutBigEndian32(file, static_cast<std::uint32_t>(PluginVersion(true))) &&
      PutBigEndian32(file, static_cast<std::uint32_t>(NPresets())) &&
      PutBigEndian32(file, static_cast<std::uint32_t>(mPresetIndex)) && file->PutBytes(reserved, kBankReservedBytes);
  if (mUsesChunks) {
    return written && PutBigEndian32(file, static_cast<std::uint32_t>(state.Size())) && file->PutChunk(state);
  }
  for (const IPresetSlot& preset : mPresetList) {
    // The stored values as consecutive doubles; 0 for every parameter past the end of the data.
    std::vector<float> values;
    for (int i = 0; i < NParams(); ++i) {
      double plain = 0.0;
      preset.mData.Get(&plain, i * static_cast<int>(sizeof plain));
      values.push_back(static_cast<float>(GetParam(i)->NormalizePlain(plain)));
    }
    written = written && AppendProgramRecord(file, preset.mPresetName, values);
  }
  return written;
}

bool IPlugBase::SaveProgramFile(const char* path) {
  IDataChunk file;
  return path && path[0] && BuildProgramFile(&file) && WriteWholeFile(path, file);
}

bool IPlugBase::SaveBankFile(const char* path) {
  IDataChunk file;
  return path && path[0] && BuildBankFile(&file) && WriteWholeFile(path, file);
}

void IPlugBase::PutBackStateIfChanged(const IDataChunk& before) {
  IDataChunk now;
  WriteState(&now);
  if (!StatesEqual(now, before)) ReadState(&before, 0);
}

void IPlugBase::ApplyPresetOrAnnounce(int idx) {
  if (ApplyPreset(idx)) return;
  AnnounceAllParams(kSourceRestore);
  RefreshParamControls();
}

void IPlugBase::KeepLoadedProgram(const char* name) {
  ModifyCurrentPreset(name);
  ApplyPresetOrAnnounce(mPresetIndex);
  ReportProgramChange();
}

bool IPlugBase::LoadProgramBytes(const IDataChunk& file) {
  std::lock_guard<decltype(mLock)> lock(mLock);
  IBigEndianReader in(file, 0);
  const ProgramHeader header = ReadProgramHeader(&in);
  if (!in.Ok() || header.mMagic != kFileMagic || header.mVersion != kProgramVersion ||
      header.mPluginId != mPluginCode || header.mParamCount != NParams())
    return false;

  if (header.mForm == kProgramParamForm) {
    std::vector<double> values;
    for (const auto& param : mParamList) values.push_back(NormalizedFromFile(*param, in.Float()));
    if (!in.Ok()) return false;
    for (int i = 0; i < NParams(); ++i) GetParam(i)->SetFromNormalized(values[static_cast<std::size_t>(i)]);
  } else if (header.mForm == kProgramChunkForm && mUsesChunks) {
    in.Int();  // the state length: the state itself says where it ends
    int pos = in.Pos();
    ReadChunkHeader(&file, &pos);
    if (pos < 0) return false;
    IDataChunk before;
    WriteState(&before);
    if (ReadState(&file, pos) < 1) {
      PutBackStateIfChanged(before);
      return false;
    }
  } else {
    return false;
  }
  KeepLoadedProgram(header.mName);
  return true;
}

bool IPlugBase::LoadParameterBank(const IDataChunk& file, int programs, int current) {
  programs = std::max(programs, 0);
  const std::int64_t recordBytes = kProgramHeaderBytes + 4 * static_cast<std::int64_t>(NParams());
  if (programs > NPresets() || current < 0 || current >= NPresets() ||
      kBankHeaderBytes + programs * recordBytes > file.Size())
    return false;

  std::vector<ProgramRecord> records(static_cast<std::size_t>(programs));
  IBigEndianReader in(file, kBankHeaderBytes);
  for (ProgramRecord& record : records) {
    const ProgramHeader header = ReadProgramHeader(&in);
    if (header.mMagic != kFileMagic || header.mForm != kProgramParamForm || header.mVersion != kProgramVersion ||
        header.mParamCount != NParams())
      return false;
    std::memcpy(record.mName, header.mName, sizeof record.mName);
    for (const auto& param : mParamList) record.mNormalized.push_back(NormalizedFromFile(*param, in.Float()));
  }
  if (!in.Ok()) return false;

  for (std::size_t p = 0; p < records.size(); ++p) {
    IPresetSlot& preset = mPresetList[p];
    for (int i = 0; i < NParams(); ++i)
      GetParam(i)->SetFromNormalized(records[p].mNormalized[static_cast<std::size_t>(i)]);
    // A preset that was not in use and gets no name from the file is named like one the user made.
    char userName[IPresetSlot::kNameRoom];
    NextUserPresetName(mPresetList, userName, sizeof userName);
    const bool wasInUse = preset.mInUse;
    StoreCurrentState(&preset);
    preset.mInUse = true;
    if (records[p].mName[0])
      preset.SetName(records[p].mName);
    else if (!wasInUse)
      preset.SetName(userName);
  }
  ApplyPresetOrAnnounce(current);
  ReportProgramChange();
  return true;
}

bool IPlugBase::LoadBankBytes(const IDataChunk& file) {
  std::lock_guard<decltype(mLock)> lock(mLock);
  IBigEndianReader in(file, 0);
  const std::uint32_t magic = in.Word();
  in.Word();  // byte size
  const std::uint32_t form = in.Word();
  in.Int();  // version: banks of any version are read
  const std::int32_t pluginId = in.Int();
  in.Int();  // the writer's version
  const std::int32_t programs = in.Int();
  const std::int32_t current = in.Int();
  std::uint8_t reserved[kBankReservedBytes];
  in.Bytes(reserved, kBankReservedBytes);
  if (!in.Ok() || magic != kFileMagic || pluginId != mPluginCode) return false;

  if (form == kBankParamForm) return LoadParameterBank(file, programs, current);
  if (form != kBankChunkForm || !mUsesChunks) return false;
  in.Int();  // the state length: the preset list says where it ends
  int pos = in.Pos();
  ReadChunkHeader(&file, &pos);
  // The preset list is read whole or put back as it was.
  if (pos < 0 || UnserializePresets(&file, pos) < 0) return false;
  ReportProgramChange();
  return true;
}

bool IPlugBase::LoadProgramFile(const char* path) {
  IDataChunk file;
  return ReadWholeFile(path, kMaxPresetFileBytes, &file) && LoadProgramBytes(file);
}

bool IPlugBase::LoadBankFile(const char* path) {
  IDataChunk file;
  return ReadWholeFile(path, kMaxPresetFileBytes, &file) && LoadBankBytes(file);
}
