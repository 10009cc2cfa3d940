// The VST 3 face of a framework plug-in: one object that is at once the component, the audio processor, the
// edit controller, the unit information and the MIDI mapping a host talks to.
#pragma once

#include "framework/IPlugBase.h"
#include "framework/vst3/IPlugVST3Component.h"
#include "framework/vst3/IPlugVST3ViewOwner.h"
#include "platform/vst3/IUnitInfo.h"
#include "platform/vst3/ProcessContext.h"
#include "platform/vst3/SingleComponentEffect.h"

#include <vector>

class IPlugVST3View;

// Threads, as for IPlugBase, in brackets after each section or operation: [audio] the host's audio
// thread, [GUI] its user-interface thread, [host] its other calls, [any] any of them.
class IPlugVST3 : public IPlugBase,
                  public Steinberg::Vst::IUnitInfo,
                  public Steinberg::Vst::SingleComponentEffect,
                  public Steinberg::Vst::IMidiMapping,
                  public IPlugVST3ViewOwner {
 public:
  static constexpr Steinberg::Vst::ParamID kPresetParamId = 0x70727374;  // 'prst'
  static constexpr Steinberg::Vst::ParamID kBypassParamId = 0x62706173;  // 'bpas'

  // The IPlugBase arguments without the API kind, plus the side-chain channel count.
  IPlugVST3(int nParams, const char* channelIoText, int nPresets, const char* pluginName, const char* productName,
            const char* makerName, int versionWord, int pluginCode, int makerCode, int latency, bool takesMidi,
            bool usesChunks, bool isInstrument, int sidechainChannels);
  ~IPlugVST3() override;

  // ---- Plug-in to host (IPlugBase), on the threads IPlugBase gives ----
  void ShowHostParamMenu(int paramIdx, int x, int y) override;
  void BeginInformHostOfParamChange(int paramIdx) override;
  void InformHostOfParamChange(int paramIdx, double normalized) override;
  void EndInformHostOfParamChange(int paramIdx) override;
  void ReportProgramChange() override {}
  bool RenderingNonRealtime() override;
  int HostSamplePosition() override;
  double HostTempo() override;
  void HostTimeSignature(int* numerator, int* denominator) override;
  void FillTransportInfo(ITransportInfo* info) override;
  void RequestEditorSize(int width, int height) override;
  void SetLatencySamples(int samples) override;
  bool EmitMidiMessage(IMidiEvent*) override { return false; }

  // ---- Component and controller life [host] ----
  // A call that the object's own initialise state refuses (a second initialize without terminate) changes
  // nothing and returns that refusal. Buses and parameters are registered only the first time.
  Steinberg::tresult PLUGIN_API initialize(Steinberg::FUnknown* context) override;
  Steinberg::tresult PLUGIN_API terminate() override;

  // ---- Audio processor [host; process: audio] ----
  Steinberg::tresult PLUGIN_API setBusArrangements(Steinberg::Vst::SpeakerArrangement* inputs, Steinberg::int32 numIns,
                                                   Steinberg::Vst::SpeakerArrangement* outputs,
                                                   Steinberg::int32 numOuts) override;
  Steinberg::tresult PLUGIN_API setActive(Steinberg::TBool state) override;
  // Refuses, changing nothing, a sample rate that is not finite or outside 1 Hz..10 MHz, a block size outside
  // 1..1048576 and a sample size other than 32 or 64 bits.
  Steinberg::tresult PLUGIN_API setupProcessing(Steinberg::Vst::ProcessSetup& setup) override;
  // Blocks longer than the set-up's maximum are processed in pieces; the block's own sample size decides which
  // buffers are read; null or missing buses count as unconnected; before any set-up the outputs are silenced.
  Steinberg::tresult PLUGIN_API process(Steinberg::Vst::ProcessData& data) override;
  Steinberg::tresult PLUGIN_API canProcessSampleSize(Steinberg::int32 symbolicSampleSize) override;
  Steinberg::uint32 PLUGIN_API getLatencySamples() override;
  Steinberg::uint32 PLUGIN_API getTailSamples() override;

  // ---- Edit controller [any; createView: GUI; setState and getState: host] ----
  // "editor" only; null for any other name, null included, and when no memory is left for the view.
  Steinberg::IPlugView* PLUGIN_API createView(Steinberg::FIDString name) override;
  // Vst3StateStream: the plug-in state as WriteState makes it, then the bypass flag as an int32. setState
  // takes the whole stream or nothing. The component's own state calls lead here too.
  Steinberg::tresult PLUGIN_API setState(Steinberg::IBStream* stream) override;
  Steinberg::tresult PLUGIN_API getState(Steinberg::IBStream* stream) override;
  Steinberg::tresult PLUGIN_API setParamNormalized(Steinberg::Vst::ParamID id,
                                                   Steinberg::Vst::ParamValue value) override;
  Steinberg::Vst::ParamValue PLUGIN_API getParamNormalized(Steinberg::Vst::ParamID id) override;
  Steinberg::Vst::ParamValue PLUGIN_API plainParamToNormalized(Steinberg::Vst::ParamID id,
                                                               Steinberg::Vst::ParamValue plain) override;
  Steinberg::tresult PLUGIN_API getParamStringByValue(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue normalized,
                                                      Steinberg::String128 text) override;

  // ---- Units and program lists [host] ----
  Steinberg::int32 PLUGIN_API getUnitCount() override;
  Steinberg::tresult PLUGIN_API getUnitInfo(Steinberg::int32 unitIndex, Steinberg::Vst::UnitInfo& info) override;
  Steinberg::int32 PLUGIN_API getProgramListCount() override { return 0; }
  Steinberg::tresult PLUGIN_API getProgramListInfo(Steinberg::int32 listIndex,
                                                   Steinberg::Vst::ProgramListInfo& info) override;
  Steinberg::tresult PLUGIN_API getProgramName(Steinberg::Vst::ProgramListID listId, Steinberg::int32 programIndex,
                                               Steinberg::String128 name) override;
  Steinberg::tresult PLUGIN_API getProgramInfo(Steinberg::Vst::ProgramListID, Steinberg::int32, Steinberg::CString,
                                               Steinberg::String128) override;
  Steinberg::tresult PLUGIN_API hasProgramPitchNames(Steinberg::Vst::ProgramListID, Steinberg::int32) override;
  Steinberg::tresult PLUGIN_API getProgramPitchName(Steinberg::Vst::ProgramListID, Steinberg::int32, Steinberg::int16,
                                                    Steinberg::String128) override;
  Steinberg::Vst::UnitID PLUGIN_API getSelectedUnit() override { return Steinberg::Vst::kRootUnitId; }
  Steinberg::tresult PLUGIN_API selectUnit(Steinberg::Vst::UnitID) override;
  Steinberg::tresult PLUGIN_API getUnitByBus(Steinberg::Vst::MediaType, Steinberg::Vst::BusDirection, Steinberg::int32,
                                             Steinberg::int32, Steinberg::Vst::UnitID&) override;
  Steinberg::tresult PLUGIN_API setUnitProgramData(Steinberg::int32, Steinberg::int32, Steinberg::IBStream*) override;

  // ---- MIDI mapping [host] ----
  Steinberg::tresult PLUGIN_API getMidiControllerAssignment(Steinberg::int32 busIndex, Steinberg::int16 channel,
                                                            Steinberg::Vst::CtrlNumber controller,
                                                            Steinberg::Vst::ParamID& id) override;

  // ---- Identity and reference counting [any] ----
  const char* isA() const override { return "IPlugVST3"; }
  bool isA(const char* name) const override { return isTypeOf(name, false); }
  bool isTypeOf(const char* name, bool askBaseClass = true) const override;
  Steinberg::tresult PLUGIN_API queryInterface(const Steinberg::TUID _iid, void** obj) override;
  Steinberg::uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  Steinberg::uint32 PLUGIN_API release() override { return FObject::release(); }

  // ---- Buses, arrangements and views [host; the view list: GUI] ----
  // The speaker arrangement for 1 to 6 channels; 0 for any other count.
  static Steinberg::Vst::SpeakerArrangement ArrangementForChannelCount(int channels);
  // Null unless bus idx exists and is an audio bus.
  Steinberg::Vst::AudioBus* AudioInputBusAt(int idx) const;
  Steinberg::Vst::AudioBus* AudioOutputBusAt(int idx) const;

  void AddView(IPlugVST3View* view);
  void RemoveView(IPlugVST3View* view);  // the first entry equal to it
  IPlugVST3View* FirstView() const { return mViewList.empty() ? nullptr : mViewList.front(); }

  // ---- What its views call back [GUI] ----
  void HoldForView() override { addRef(); }
  void ReleaseForView(IPlugVST3View* view) override;
  IEditorLink* ViewEditor() const override { return GetEditor(); }
  bool HasAttachedViewOtherThan(const IPlugVST3View* view) const override;
  void ViewOpened() override { EditorOpened(); }
  void ViewClosing() override { EditorClosing(); }
  void ViewResized() override { EditorResized(); }

 private:
  void RegisterBuses();
  void RegisterParameters();
  Steinberg::Vst::UnitID UnitIdForGroup(const char* groupName);
  void ReplaceMainBusIfNeeded(Steinberg::Vst::BusList& list, int channels, const char* name);

  void ApplyParameterChanges(Steinberg::Vst::IParameterChanges* changes);
  void ApplyParameterValue(Steinberg::Vst::ParamID id, double normalized);
  void ReceiveMidiEvents(Steinberg::Vst::IEventList* events);
  void SilenceOutputs(const Steinberg::Vst::ProcessData& data);
  // Marks and binds the lanes for frames first .. first + frames - 1 of the block, then runs or bypasses.
  void ProcessSlice(const Steinberg::Vst::ProcessData& data, int first, int frames);
  void ConnectInputs(const Steinberg::Vst::ProcessData& data, int first, int frames);
  void BindInputBus(const Steinberg::Vst::ProcessData& data, const Steinberg::Vst::AudioBusBuffers& bus, int lane,
                    int channels, int first, int frames);
  void ConnectOutputs(const Steinberg::Vst::ProcessData& data, int first);

  Steinberg::int32 mSidechainChannels;
  bool mSidechainActive = false;
  bool mProcessingSetUp = false;
  bool mHostInterfaceBuilt = false;
  Steinberg::Vst::ProcessContext mLastContext{};
  std::vector<IPlugVST3View*> mViewList;
  // Host channel pointers for one slice of a block, offset into the host's buffers; sized by the lane counts.
  std::vector<double*> mSliceDoubles;
  std::vector<float*> mSliceFloats;
  IPlugVST3Component mComponent{*this};
};
