// IPlugBase: the parameter state (one 8-byte value per parameter, in index order, no header).
#include <cmath>
#include <cstdint>
#include <vector>

#include "framework/IPlugBase.h"
#include "framework/ISafeConvert.h"
#include "framework/ITrace.h"

bool IPlugBase::WriteState(IDataChunk* chunk) { return WriteParamValues(chunk); }

int IPlugBase::ReadState(const IDataChunk* chunk, int startPos) { return UnserializeParams(chunk, startPos); }

bool IPlugBase::WriteParamValues(IDataChunk* chunk) {
  if (!chunk) return false;
  std::lock_guard<IInstanceLock> lock(mLock);
  std::vector<double> values;
  values.reserve(mParamList.size());
  for (const auto& param : mParamList) values.push_back(param->mPlainValue);
  // One append, so that a failed growth leaves the chunk as it was.
  return chunk->PutBytes(values.data(), static_cast<int>(values.size() * sizeof(double)));
}

int IPlugBase::UnserializeParams(const IDataChunk* chunk, int startPos) {
  std::lock_guard<IInstanceLock> lock(mLock);
  const std::int64_t stateSize = static_cast<std::int64_t>(NParams()) * static_cast<std::int64_t>(sizeof(double));
  // The whole state is checked before any value is taken, so a cut state changes nothing.
  if (!chunk || startPos < 0 || startPos + stateSize > chunk->Size()) {
    DebugLog("UnserializeParams", __LINE__, "%d %s %f", startPos, "short", 0.0);
    return -1;
  }
  int pos = startPos;
  for (const auto& param : mParamList) {
    double value = 0.0;
    pos = chunk->Get(&value, pos);
    param->SetPlainClamped(value);
  }
  AnnounceAllParams(kSourceRestore);
  return pos;
}

bool IPlugBase::StateMatches(const double* values, int startIndex) {
  if (!values) return mParamList.empty();
  bool allMatch = true;
  for (int i = 0; i < NParams(); ++i) {
    const float difference = NarrowToFloat(GetParam(i)->mPlainValue) - NarrowToFloat(values[startIndex + i]);
    allMatch = std::fabs(difference) < 1e-5 && allMatch;
  }
  return allMatch;
}
