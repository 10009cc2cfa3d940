/*
 * Keeps the controller and automation delegate that Initialize receives and routes parameter edits
 * through them. A set request goes to the automation delegate when there is one, otherwise it is
 * applied directly. A direct update sets the parameter, counts a change and marks its packet
 * dirty. The chunk calls report one chunk, while lookups by index or identifier return error
 * codes.
 */
#include "platform/aax/AAX_CEffectParameters.h"

#include <cstring>

AAX_Result AAX_CEffectParameters::Initialize(AAX_IController* controller, AAX_IAutomationDelegate* automation) {
  mController = controller;
  mAutomation = automation;
  // Both pointers are stored first so EffectInit can use them.
  return EffectInit();
}

AAX_Result AAX_CEffectParameters::GetMasterBypassParameter(std::string* id) const {
  if (!id) return AAX_ERROR_NULL_OBJECT;
  *id = mParameterManager.GetParameterByID(kMasterBypassId) ? kMasterBypassId : "";
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChanges(std::int32_t* changes) const {
  if (!changes) return AAX_ERROR_NULL_OBJECT;
  *changes = mNumPlugInChanges;
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::UpdateParameterNormalizedValue(const char* id, double value, std::int32_t) {
  AAX_IParameter* parameter = mParameterManager.GetParameterByID(id);
  if (!parameter) return AAX_ERROR_INVALID_PARAMETER_ID;
  parameter->SetNormalizedValue(value);
  // Counted before dirtying, so GetNumberOfChanges rises even when SetDirty returns an error.
  CountChange();
  return mPacketDispatcher.SetDirty(id);
}

AAX_Result AAX_CEffectParameters::ResetFieldData(AAX_CFieldIndex, void* data, std::uint32_t size) {
  // Zeroes size bytes of the host's field; null data is skipped and still succeeds.
  if (data) std::memset(data, 0, size);
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetNumberOfChunks(std::int32_t* count) const {
  if (!count) return AAX_ERROR_NULL_OBJECT;
  *count = 1;
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::GetChunkIDFromIndex(std::int32_t, AAX_CTypeID* id) const {
  // Any index fails, with the identifier set to 0.
  if (id) *id = 0;
  return AAX_ERROR_INVALID_CHUNK_INDEX;
}

AAX_Result AAX_CEffectParameters::GetChunkSize(AAX_CTypeID, std::uint32_t* size) {
  if (size) *size = 0;
  return AAX_ERROR_INVALID_CHUNK_ID;
}

AAX_Result AAX_CEffectParameters::GetChunk(AAX_CTypeID, AAX_SPlugInChunk*) { return AAX_ERROR_INVALID_CHUNK_ID; }

AAX_Result AAX_CEffectParameters::SetChunk(AAX_CTypeID, const AAX_SPlugInChunk*) { return AAX_ERROR_INVALID_CHUNK_ID; }

AAX_Result AAX_CEffectParameters::CompareActiveChunk(const AAX_SPlugInChunk*, bool* isEqual) {
  // Reports every chunk as equal to the active state.
  if (isEqual) *isEqual = true;
  return AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::SetParameterNormalizedValue(const char* id, double normalized) {
  if (!mParameterManager.GetParameterByID(id)) return AAX_ERROR_INVALID_PARAMETER_ID;
  // With a delegate the request is only posted; the parameter is not changed here.
  if (mAutomation) return mAutomation->PostSetValueRequest(id, normalized);
  // Without a delegate the value applies at once through the same path a host update takes.
  return UpdateParameterNormalizedValue(id, normalized, 0);
}

AAX_Result AAX_CEffectParameters::TouchParameter(const char* id) {
  if (!mParameterManager.GetParameterByID(id)) return AAX_ERROR_INVALID_PARAMETER_ID;
  // Without a delegate the touch succeeds and does nothing.
  return mAutomation ? mAutomation->TouchParameter(id) : AAX_SUCCESS;
}

AAX_Result AAX_CEffectParameters::ReleaseParameter(const char* id) {
  if (!mParameterManager.GetParameterByID(id)) return AAX_ERROR_INVALID_PARAMETER_ID;
  // Release mirrors TouchParameter: unknown identifiers fail, and with no delegate it is a no-op.
  return mAutomation ? mAutomation->ReleaseParameter(id) : AAX_SUCCESS;
}
