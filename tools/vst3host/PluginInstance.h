// One plug-in instance driven in the host role: created from a factory, initialised with a host context and a
// component handler, set up for processing, fed blocks with parameter changes, saved and restored.
// Takes single-component plug-ins (the component also answers IEditController).
#pragma once

#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IComponent.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/IPluginFactory.h"
#include "tools/vst3host/ComponentHandler.h"
#include "tools/vst3host/EventList.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/ParameterChanges.h"

#include <memory>
#include <string>
#include <vector>

namespace vst3host {

// State as a host stores it: what the component and the controller each wrote, when they answered yes.
struct SavedState {
  bool hasComponentState = false;
  std::vector<Steinberg::uint8> componentState;
  bool hasControllerState = false;
  std::vector<Steinberg::uint8> controllerState;
};

class PluginInstance {
 public:
  // Null with a one-line reason in `error` when the class cannot be created or initialised.
  static std::unique_ptr<PluginInstance> create(Steinberg::IPluginFactory* factory, const Steinberg::TUID cid,
                                                const std::string& hostName, std::string& error);
  PluginInstance(const PluginInstance&) = delete;
  PluginInstance& operator=(const PluginInstance&) = delete;
  // Stops processing, detaches the handler, terminates and releases the instance.
  ~PluginInstance();

  Steinberg::Vst::IComponent* component() const { return mComponent.get(); }
  Steinberg::Vst::IAudioProcessor* processor() const { return mProcessor.get(); }
  Steinberg::Vst::IEditController* controller() const { return mController.get(); }
  ComponentHandler& handler() const { return *mHandler; }
  Steinberg::Vst::ProcessContext& context() { return mContext; }

  // Channel count of main bus 0 in the given direction, 0 when there is none.
  Steinberg::int32 mainBusChannels(Steinberg::Vst::BusDirection direction) const;
  // The id of the parameter whose title is `title`; false when there is none.
  bool findParameter(const std::string& title, Steinberg::Vst::ParamID& id) const;

  // Asks for `channels` channels on the main buses (mono or stereo), sets up processing for 32-bit
  // (kSample32) or 64-bit (kSample64) samples and starts processing.
  bool prepare(double sampleRate, Steinberg::int32 maxBlockSize, Steinberg::int32 sampleSize, Steinberg::int32 channels,
               std::string& error);
  // Sent with the next block.
  void queueParameterChange(Steinberg::Vst::ParamID id, Steinberg::Vst::ParamValue normalized,
                            Steinberg::int32 sampleOffset = 0);
  // One block; the channel arrays hold the prepared channel count. The buffers' type must match the sample
  // size given to prepare. False when the plug-in does not answer kResultOk.
  bool process(float* const* inputs, float* const* outputs, Steinberg::int32 numSamples);
  bool process(double* const* inputs, double* const* outputs, Steinberg::int32 numSamples);
  // What the plug-in reported in the last block's output parameter changes.
  ParameterChanges& outputChanges() const { return *mOutputChanges; }
  // Ends processing; prepare may follow again.
  void stop();

  SavedState saveState();
  // Component state first, then the controller's copy of it, then the controller's own state. False when
  // any call that had state to take refused it.
  bool restoreState(const SavedState& state);

 private:
  PluginInstance() = default;
  bool runBlock(void* inputs, void* outputs, Steinberg::int32 numSamples);

  Steinberg::IPtr<HostApplication> mHost;
  Steinberg::IPtr<ComponentHandler> mHandler;
  Steinberg::IPtr<Steinberg::Vst::IComponent> mComponent;
  Steinberg::IPtr<Steinberg::Vst::IAudioProcessor> mProcessor;
  Steinberg::IPtr<Steinberg::Vst::IEditController> mController;
  Steinberg::IPtr<ParameterChanges> mInputChanges;
  Steinberg::IPtr<ParameterChanges> mOutputChanges;
  Steinberg::IPtr<EventList> mEvents;
  Steinberg::Vst::ProcessContext mContext{};
  bool mInitialized = false;
  bool mProcessing = false;
  Steinberg::int32 mChannels = 0;
  Steinberg::int32 mSampleSize = Steinberg::Vst::kSample32;
};

}  // namespace vst3host
