// The effect-parameters object of one instance as the host sees it: initialisation, parameter values, the
// instance's private fields and its state chunks. Host's threads as noted.
#pragma once

#include <string>

#include "platform/aax/AAX.h"

class AAX_IController;
class AAX_IAutomationDelegate;

class AAX_IEffectParameters {
 public:
  virtual ~AAX_IEffectParameters() = default;

  // [host] Once, before the first block; the controller and the automation delegate stay the host's.
  virtual AAX_Result Initialize(AAX_IController* controller, AAX_IAutomationDelegate* automation) = 0;
  // [host] The identifier of the master-bypass parameter, empty while no parameter has it.
  virtual AAX_Result GetMasterBypassParameter(std::string* id) const = 0;
  // [any] How many changes the plug-in has made that the host may want to save.
  virtual AAX_Result GetNumberOfChanges(std::int32_t* changes) const = 0;
  // [any] The host sets a parameter's normalized value (automation, or its answer to a value request).
  virtual AAX_Result UpdateParameterNormalizedValue(const char* id, double value, std::int32_t source) = 0;
  // [host] Fills one private-data field of the instance's field block before its first block.
  virtual AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, std::uint32_t size) = 0;

  // [host] State chunks; a chunk record is AAX_kChunkHeaderSize bytes of header and fSize bytes of data.
  virtual AAX_Result GetNumberOfChunks(std::int32_t* count) const = 0;
  virtual AAX_Result GetChunkIDFromIndex(std::int32_t index, AAX_CTypeID* id) const = 0;
  virtual AAX_Result GetChunkSize(AAX_CTypeID id, std::uint32_t* size) = 0;
  // On entry fSize holds the data room the host allocated after the header.
  virtual AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) = 0;
  virtual AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) = 0;
  virtual AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) = 0;
};
