// libFuzzer target: arbitrary bytes as a program file and as a bank file, for instances with and
// without chunks (the instance the seeds were made for). Loading must never crash or read past the
// data, must leave every value inside its parameter's range, and a refused file must leave the values
// and presets as they were.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "tests/framework/PresetFilePlug.h"

namespace {

void CheckValues(const FakePlug& plug) {
  for (int i = 0; i < plug.NParams(); ++i) {
    const IParam* param = plug.GetParam(i);
    const double value = param->mPlainValue;
    if (!(value >= param->mRangeLo && value <= param->mRangeHi)) std::abort();
  }
  if (plug.NPresets() != 3) std::abort();
}

IDataChunk Snapshot(FakePlug* plug) {
  IDataChunk snapshot;
  plug->WriteState(&snapshot);
  plug->SerializePresets(&snapshot);
  return snapshot;
}

bool SameBytes(const IDataChunk& a, const IDataChunk& b) {
  return a.Size() == b.Size() && std::memcmp(a.Data(), b.Data(), static_cast<std::size_t>(a.Size())) == 0;
}

void LoadBoth(const IDataChunk& file, bool usesChunks) {
  for (bool asBank : {false, true}) {
    PresetFilePlug plug(usesChunks, 3);
    const IDataChunk before = Snapshot(&plug);
    const bool loaded = asBank ? plug.LoadBankBytes(file) : plug.LoadProgramBytes(file);
    CheckValues(plug);
    if (!loaded && !SameBytes(Snapshot(&plug), before)) std::abort();
    // Whatever was loaded can be saved again.
    IDataChunk saved;
    if (!(asBank ? plug.BuildBankFile(&saved) : plug.BuildProgramFile(&saved))) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 1 << 16) return 0;
  IDataChunk file;
  file.PutBytes(data, static_cast<int>(size));
  LoadBoth(file, false);
  LoadBoth(file, true);
  return 0;
}
