// The effect-parameters base a plug-in builds on: the parameter manager, the packet dispatcher, the controller,
// the change counter, the master-bypass look-up, and edit gestures and value requests forwarded to the host.
#pragma once

#include <atomic>

#include "platform/aax/AAX_CPacketDispatcher.h"
#include "platform/aax/AAX_CParameterManager.h"
#include "platform/aax/AAX_IController.h"
#include "platform/aax/AAX_IEffectParameters.h"

class AAX_CEffectParameters : public AAX_IEffectParameters {
 public:
  // The identifier a plug-in gives its master-bypass parameter.
  static constexpr const char* kMasterBypassId = "MasterBypassID";

  // Stores both and runs EffectInit.
  AAX_Result Initialize(AAX_IController* controller, AAX_IAutomationDelegate* automation) override;
  AAX_Result GetMasterBypassParameter(std::string* id) const override;
  AAX_Result GetNumberOfChanges(std::int32_t* changes) const override;
  // Sets the host parameter's value, flags it as changed and counts a change; -20001 for an unknown id.
  AAX_Result UpdateParameterNormalizedValue(const char* id, double value, std::int32_t source) override;
  // Zero-fills size bytes.
  AAX_Result ResetFieldData(AAX_CFieldIndex field, void* data, std::uint32_t size) override;
  // One chunk per plug-in by default, answered by the overrides.
  AAX_Result GetNumberOfChunks(std::int32_t* count) const override;
  AAX_Result GetChunkIDFromIndex(std::int32_t index, AAX_CTypeID* id) const override;
  AAX_Result GetChunkSize(AAX_CTypeID id, std::uint32_t* size) override;
  AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) override;
  AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) override;
  AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) override;

  // ---- For the plug-in ----
  // [host] Creates the host parameters; called by Initialize.
  virtual AAX_Result EffectInit() { return AAX_SUCCESS; }
  // [any] Asks the host to set a parameter; without a host's automation the value is taken at once. -20001 for
  // an unknown id.
  AAX_Result SetParameterNormalizedValue(const char* id, double normalized);
  // [GUI] Edit gestures, forwarded to the host; -20001 for an unknown id.
  AAX_Result TouchParameter(const char* id);
  AAX_Result ReleaseParameter(const char* id);
  const AAX_CParameterManager& Parameters() const { return mParameterManager; }
  AAX_CPacketDispatcher& PacketDispatcher() { return mPacketDispatcher; }
  AAX_IController* Controller() const { return mController; }

 protected:
  void CountChange() { ++mNumPlugInChanges; }

  AAX_CParameterManager mParameterManager;
  AAX_CPacketDispatcher mPacketDispatcher;

 private:
  AAX_IController* mController = nullptr;
  AAX_IAutomationDelegate* mAutomation = nullptr;
  std::atomic<std::int32_t> mNumPlugInChanges{0};
};
