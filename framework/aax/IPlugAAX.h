// The AAX face of a framework plug-in: one object that is at once the plug-in (IPlugBase) and the instance's
// AAX effect-parameters object. It mirrors the IParams as host parameters and routes host traffic by identifier
// into the core's entries.
#pragma once

#include <string>
#include <vector>

#include "framework/IPlugBase.h"
#include "framework/aax/AAX_CIPlugParameters.h"
#include "platform/aax/AAX_CParameter.h"

// Threads, as for IPlugBase, in brackets after each section or operation: [audio] the host's real-time thread,
// [GUI] its user-interface thread, [host] its other calls, [any] any of them.
class IPlugAAX : public IPlugBase, public AAX_CIPlugParameters {
 public:
  // The IPlugBase arguments without the API kind.
  IPlugAAX(int nParams, const char* channelIoText, int nPresets, const char* pluginName, const char* productName,
           const char* makerName, int versionWord, int pluginCode, int makerCode, int latency, bool takesMidi,
           bool usesChunks, bool isInstrument);
  ~IPlugAAX() override;

  // ---- Plug-in to host (IPlugBase), on the threads IPlugBase gives ----
  // Edit gestures and values go to the host parameter of the IParam; a parameter without one sends nothing.
  void BeginInformHostOfParamChange(int paramIdx) override;
  void InformHostOfParamChange(int paramIdx, double normalized) override;
  void EndInformHostOfParamChange(int paramIdx) override;
  void ReportProgramChange() override {}
  // From the transport values taken during the latest block; zeros (and 4/4) before the first.
  int HostSamplePosition() override;
  double HostTempo() override;
  void HostTimeSignature(int* numerator, int* denominator) override;
  void FillTransportInfo(ITransportInfo* info) override;
  // Asks the host's view container, while the editor has one, then tells the plug-in.
  void RequestEditorSize(int width, int height) override;
  void SetLatencySamples(int samples) override;
  bool EmitMidiMessage(IMidiEvent*) override { return false; }
  void NoteStateChanged() override { CountChange(); }

  // ---- AAX effect parameters ----
  // [host] The host parameters, then every parameter's current value applied, so that a fresh instance
  // processes at its defaults before the host pushes anything.
  AAX_Result EffectInit() override;
  // [any] Unknown identifier: -20001, nothing changes.
  AAX_Result UpdateParameterNormalizedValue(const char* id, double value, std::int32_t source) override;
  // [audio] Blocks longer than the scratch buffers run in slices; before EffectInit nothing is bypassed.
  void RenderInstance(IAAXRenderFields* fields) override;

  // ---- State chunk [host] ----
  // The largest chunk SetChunk reads: room for 8192 parameters, far more than a later version of a plug-in may
  // append to its state; a larger size is one only a damaged record claims.
  static constexpr std::int32_t kLargestChunkBytes = 1 << 16;
  // The one chunk is the state as WriteState writes it, identified by the plug-in code.
  AAX_Result GetChunkIDFromIndex(std::int32_t index, AAX_CTypeID* id) const override;
  // -20007 (size 0) for another identifier or when the state cannot be written.
  AAX_Result GetChunkSize(AAX_CTypeID id, std::uint32_t* size) override;
  // The chunk's fSize is the room the host allocated: a state that needs more gives -20008, chunk untouched.
  AAX_Result GetChunk(AAX_CTypeID id, AAX_SPlugInChunk* chunk) override;
  // Reads the state from the start of the chunk's data and ignores any bytes after it. A size below the state's
  // (negative included) or above kLargestChunkBytes, or unreadable data, gives -20008 and changes nothing.
  AAX_Result SetChunk(AAX_CTypeID id, const AAX_SPlugInChunk* chunk) override;
  AAX_Result CompareActiveChunk(const AAX_SPlugInChunk* chunk, bool* isEqual) override;

  // [any] The host identifier of IParam paramIdx, null when it has none.
  const char* ParamId(int paramIdx) const;

 private:
  struct TransportSnapshot {
    ITransportInfo mInfo;
    std::int64_t mSampleLocation = 0;
  };

  void AddHostParameter(int paramIdx);
  void ApplyAllParams();
  void TakeTransport(IAAXRenderFields* fields);
  void TakeMidi(IAAXRenderFields* fields);
  void RenderSlice(IAAXRenderFields* fields, int inChannels, int outChannels, int first, int frames, bool bypassed);

  AAX_CParameter<bool>* mMasterBypassParam = nullptr;  // owned by the parameter manager
  std::vector<std::string> mParamIdTexts;
  TransportSnapshot mTransport;  // written during the render under mLock
  // Host channel pointers for one slice, offset into the host's buffers; sized by the lane counts.
  std::vector<float*> mSliceInputs;
  std::vector<float*> mSliceOutputs;
};
