#include <cstring>
#include <vector>

#include "framework/aax/IPlugAAX.h"

namespace {

bool IsChunkOf(AAX_CTypeID id, int pluginCode) { return id == static_cast<AAX_CTypeID>(pluginCode); }

}  // namespace

AAX_Result IPlugAAX::GetChunkIDFromIndex(std::int32_t index, AAX_CTypeID* id) const {
  if (!id) return AAX_ERROR_NULL_OBJECT;
  if (index != 0) {
    *id = 0;
    return AAX_ERROR_INVALID_CHUNK_INDEX;
  }
  *id = static_cast<AAX_CTypeID>(mPluginCode);
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::GetChunkSize(AAX_CTypeID id, std::uint32_t* size) {
  if (!size) return AAX_ERROR_NULL_OBJECT;
  *size = 0;
  if (!IsChunkOf(id, mPluginCode)) return AAX_ERROR_INVALID_CHUNK_ID;
  IDataChunk state;
  if (!WriteState(&state)) return AAX_ERROR_INVALID_CHUNK_ID;
  *size = static_cast<std::uint32_t>(state.Size());
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) {
  if (!chunk) return AAX_ERROR_NULL_OBJECT;
  if (!IsChunkOf(id, mPluginCode)) return AAX_ERROR_INVALID_CHUNK_ID;
  IDataChunk state;
  if (!WriteState(&state)) return AAX_ERROR_INVALID_CHUNK_ID;
  // The state may have grown since the host asked for the size; the host's record holds no more than it said.
  if (chunk->fSize < 0 || state.Size() > chunk->fSize) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
  chunk->fSize = state.Size();
  std::memcpy(chunk->fData, state.Data(), static_cast<std::size_t>(state.Size()));
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) {
  if (!chunk) return AAX_ERROR_NULL_OBJECT;
  if (!IsChunkOf(id, mPluginCode)) return AAX_ERROR_INVALID_CHUNK_ID;
  // The state is read from the start of the data and what follows it is ignored, so a chunk that a later version
  // saved with more data still restores these values. A shorter chunk would leave some parameters as they were
  // while the call reported them restored, and a negative or absurd size is a damaged record: both are refused.
  IDataChunk current;
  if (!WriteState(&current)) return AAX_ERROR_INVALID_CHUNK_ID;
  if (chunk->fSize < current.Size() || chunk->fSize > kLargestChunkBytes) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
  IDataChunk state;
  if (!state.PutBytes(chunk->fData, chunk->fSize)) return AAX_ERROR_INCORRECT_CHUNK_SIZE;
  if (ReadState(&state, 0) < 0) return AAX_ERROR_INCORRECT_CHUNK_SIZE;

  for (int i = 0; i < NParams(); ++i)
    if (const char* paramId = ParamId(i)) SetParameterNormalizedValue(paramId, GetParam(i)->ToNormalized());
  RefreshParamControls();
  CountChange();
  return AAX_SUCCESS;
}

AAX_Result IPlugAAX::CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) {
  if (!chunk || !isEqual) return AAX_ERROR_NULL_OBJECT;
  if (!IsChunkOf(chunk->fChunkID, mPluginCode)) {
    *isEqual = true;
    return AAX_SUCCESS;
  }
  const auto needed = static_cast<std::int64_t>(NParams()) * static_cast<std::int64_t>(sizeof(double));
  if (chunk->fSize < needed) {
    *isEqual = false;
    return AAX_SUCCESS;
  }
  // The data starts at offset 56 of the host's record, which promises no alignment for doubles.
  std::vector<double> values(static_cast<std::size_t>(NParams()));
  std::memcpy(values.data(), chunk->fData, values.size() * sizeof(double));
  *isEqual = StateMatches(values.data(), 0);
  return AAX_SUCCESS;
}
