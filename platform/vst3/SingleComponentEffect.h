// One object that is at once the processing component, the audio processor and the edit controller of a
// plug-in.
//
// IComponent and IEditController both declare setState/getState with the same signature, and this object
// keeps state on the edit-controller side only. So that a subclass overriding setState/getState does not
// also answer the component's calls, IComponent is served by a small facet object inside the effect: it
// forwards every component call to the effect except the two state calls, which answer kNotImplemented.
#pragma once

#include "platform/vst3/Bus.h"
#include "platform/vst3/EditController.h"
#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IComponent.h"

namespace Steinberg {
namespace Vst {

class SingleComponentEffect : public EditController, public IAudioProcessor {
 public:
  SingleComponentEffect();
  ~SingleComponentEffect() override;

  tresult PLUGIN_API initialize(FUnknown* context) override;
  tresult PLUGIN_API terminate() override;

  // The component's operations, reached through its IComponent interface.
  virtual tresult PLUGIN_API getControllerClassId(TUID classId);
  virtual tresult PLUGIN_API setIoMode(IoMode mode);
  virtual int32 PLUGIN_API getBusCount(MediaType type, BusDirection dir);
  virtual tresult PLUGIN_API getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& bus);
  virtual tresult PLUGIN_API getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo);
  virtual tresult PLUGIN_API activateBus(MediaType type, BusDirection dir, int32 index, TBool state);
  virtual tresult PLUGIN_API setActive(TBool state);

  // Accepts only the arrangements the buses already have.
  tresult PLUGIN_API setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                        int32 numOuts) override;
  tresult PLUGIN_API getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) override;
  // 32-bit samples only unless a subclass says otherwise.
  tresult PLUGIN_API canProcessSampleSize(int32 symbolicSampleSize) override;
  uint32 PLUGIN_API getLatencySamples() override { return 0; }
  // Keeps the set-up when its sample size can be processed.
  tresult PLUGIN_API setupProcessing(ProcessSetup& setup) override;
  tresult PLUGIN_API setProcessing(TBool state) override;
  tresult PLUGIN_API process(ProcessData& data) override;
  uint32 PLUGIN_API getTailSamples() override { return kNoTail; }

  tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override;
  uint32 PLUGIN_API addRef() override { return FObject::addRef(); }
  uint32 PLUGIN_API release() override { return FObject::release(); }

  const char* isA() const override { return "SingleComponentEffect"; }
  bool isA(const char* name) const override { return isTypeOf(name, true); }
  bool isTypeOf(const char* name, bool askBaseClass = true) const override;

  AudioBus* addAudioInput(const TChar* name, SpeakerArrangement arrangement, BusType type = kMain,
                          int32 flags = BusInfo::kDefaultActive);
  AudioBus* addAudioOutput(const TChar* name, SpeakerArrangement arrangement, BusType type = kMain,
                           int32 flags = BusInfo::kDefaultActive);
  EventBus* addEventInput(const TChar* name, int32 channels = 16, BusType type = kMain,
                          int32 flags = BusInfo::kDefaultActive);

  // Null for a media type or direction that does not exist.
  BusList* getBusList(MediaType type, BusDirection dir);
  const ProcessSetup& getProcessSetup() const { return processSetup; }

 protected:
  BusList audioInputs;
  BusList audioOutputs;
  BusList eventInputs;
  BusList eventOutputs;
  ProcessSetup processSetup{kRealtime, kSample32, 1024, 44100.0};

 private:
  class ComponentFacet final : public IComponent {
   public:
    explicit ComponentFacet(SingleComponentEffect& effect) : mEffect(effect) {}

    tresult PLUGIN_API queryInterface(const TUID _iid, void** obj) override;
    uint32 PLUGIN_API addRef() override;
    uint32 PLUGIN_API release() override;
    tresult PLUGIN_API initialize(FUnknown* context) override;
    tresult PLUGIN_API terminate() override;
    tresult PLUGIN_API getControllerClassId(TUID classId) override;
    tresult PLUGIN_API setIoMode(IoMode mode) override;
    int32 PLUGIN_API getBusCount(MediaType type, BusDirection dir) override;
    tresult PLUGIN_API getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& bus) override;
    tresult PLUGIN_API getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) override;
    tresult PLUGIN_API activateBus(MediaType type, BusDirection dir, int32 index, TBool state) override;
    tresult PLUGIN_API setActive(TBool state) override;
    tresult PLUGIN_API setState(IBStream* state) override;
    tresult PLUGIN_API getState(IBStream* state) override;

   private:
    SingleComponentEffect& mEffect;
  };

  ComponentFacet mComponentFacet{*this};
};

}  // namespace Vst
}  // namespace Steinberg
