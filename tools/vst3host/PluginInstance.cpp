/*
 * Drives one plug-in through the host lifecycle. create makes the component, initialises it with
 * the host context, and takes the processor and controller interfaces from that same object.
 * prepare negotiates buses and the processing setup and switches processing on. Each process call
 * passes through runBlock with the queued parameter changes and a running process context, and
 * stop or the destructor switches processing off. saveState and restoreState carry state through
 * MemoryStream objects.
 */
#include "tools/vst3host/PluginInstance.h"

#include "platform/vst3/SpeakerArrangement.h"
#include "platform/vst3/TextConversion.h"
#include "tools/vst3host/MemoryStream.h"

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Vst;

std::unique_ptr<PluginInstance> PluginInstance::create(IPluginFactory* factory, const TUID cid,
                                                       const std::string& hostName, std::string& error) {
  // Made before the checks, so every early return destroys the partly built instance through the
  // destructor, which calls terminate only when mInitialized is set.
  std::unique_ptr<PluginInstance> instance(new PluginInstance());
  void* object = nullptr;
  if (!factory ||
      factory->createInstance(reinterpret_cast<FIDString>(cid), asFIDString(IComponent::iid), &object) != kResultOk ||
      !object) {
    error = "the factory cannot create the class";
    return nullptr;
  }
  instance->mComponent = IPtr<IComponent>::adopt(static_cast<IComponent*>(object));
  instance->mHost = IPtr<HostApplication>::adopt(new HostApplication(hostName));
  instance->mHandler = IPtr<ComponentHandler>::adopt(new ComponentHandler());
  instance->mInputChanges = IPtr<ParameterChanges>::adopt(new ParameterChanges());
  instance->mOutputChanges = IPtr<ParameterChanges>::adopt(new ParameterChanges());
  instance->mEvents = IPtr<EventList>::adopt(new EventList());
  if (instance->mComponent->initialize(instance->mHost->unknownIdentity()) != kResultOk) {
    error = "the plug-in refused to initialise";
    return nullptr;
  }
  // Set right after a successful initialize, so a failure later in create still gets terminate
  // from the destructor.
  instance->mInitialized = true;
  instance->mProcessor = queryInterfaceOf<IAudioProcessor>(instance->mComponent.get());
  instance->mController = queryInterfaceOf<IEditController>(instance->mComponent.get());
  if (!instance->mProcessor || !instance->mController) {
    error = "the plug-in is not a single-component audio effect";
    return nullptr;
  }
  if (instance->mController->setComponentHandler(instance->mHandler.get()) != kResultOk) {
    error = "the plug-in refused the component handler";
    return nullptr;
  }
  return instance;
}

PluginInstance::~PluginInstance() {
  stop();
  // The handler is detached before terminate so that the plug-in holds no pointer to it once the
  // members are released.
  if (mController) mController->setComponentHandler(nullptr);
  if (mInitialized) mComponent->terminate();
  mController.reset();
  mProcessor.reset();
  mComponent.reset();
}

int32 PluginInstance::mainBusChannels(BusDirection direction) const {
  BusInfo info{};
  // Only bus 0 is examined; a direction without audio buses, or whose info call fails, reports 0
  // channels.
  if (mComponent->getBusCount(kAudio, direction) < 1 || mComponent->getBusInfo(kAudio, direction, 0, info) != kResultOk)
    return 0;
  return info.channelCount;
}

bool PluginInstance::findParameter(const std::string& title, ParamID& id) const {
  const int32 count = mController->getParameterCount();
  for (int32 i = 0; i < count; ++i) {
    ParameterInfo info{};
    if (mController->getParameterInfo(i, info) != kResultOk) continue;
    char text[128];
    copyString16ToAscii(info.title, text, sizeof text);
    if (title == text) {
      id = info.id;
      return true;
    }
  }
  return false;
}

bool PluginInstance::prepare(double sampleRate, int32 maxBlockSize, int32 sampleSize, int32 channels,
                             std::string& error) {
  // Stopping first lets prepare be called again on a running instance, because buses and setup are
  // changed here only while processing is off.
  stop();
  if (channels < 1 || channels > 2) {
    error = "only mono and stereo audio can be processed";
    return false;
  }
  if (mProcessor->canProcessSampleSize(sampleSize) != kResultTrue) {
    error = sampleSize == kSample64 ? "the plug-in cannot process 64-bit samples"
                                    : "the plug-in cannot process 32-bit samples";
    return false;
  }
  SpeakerArrangement arrangement = channels == 1 ? SpeakerArr::kMono : SpeakerArr::kStereo;
  SpeakerArrangement input = arrangement;
  SpeakerArrangement output = arrangement;
  // A plug-in without an audio input bus gets numIns 0, so only the output arrangement is passed;
  // runBlock counts inputs the same way.
  const int32 numIns = mComponent->getBusCount(kAudio, kInput) > 0 ? 1 : 0;
  // Arrangements are requested only when a main bus differs: asking for 2 channels from a plug-in
  // already stereo on both sides skips setBusArrangements, while one that defaults to mono must
  // accept kStereo.
  if ((mainBusChannels(kInput) != channels || mainBusChannels(kOutput) != channels) &&
      mProcessor->setBusArrangements(&input, numIns, &output, 1) != kResultTrue) {
    error = "the plug-in does not take " + std::to_string(channels) + " channel(s)";
    return false;
  }
  ProcessSetup setup{kOffline, sampleSize, maxBlockSize, sampleRate};
  if (mProcessor->setupProcessing(setup) != kResultOk) {
    error = "the plug-in refused the processing set-up";
    return false;
  }
  // Buses are activated before setActive, and setProcessing comes last.
  if (numIns) mComponent->activateBus(kAudio, kInput, 0, true);
  mComponent->activateBus(kAudio, kOutput, 0, true);
  mComponent->setActive(true);
  mProcessor->setProcessing(true);
  mProcessing = true;
  mChannels = channels;
  mSampleSize = sampleSize;
  // The context restarts at time zero at a fixed 120 BPM in 4/4, and only the tempo and time
  // signature flags are set; runBlock advances projectTimeSamples from here.
  mContext = ProcessContext{};
  mContext.state = ProcessContext::kTempoValid | ProcessContext::kTimeSigValid;
  mContext.sampleRate = sampleRate;
  mContext.tempo = 120;
  mContext.timeSigNumerator = 4;
  mContext.timeSigDenominator = 4;
  return true;
}

void PluginInstance::queueParameterChange(ParamID id, ParamValue normalized, int32 sampleOffset) {
  mInputChanges->addChange(id, normalized, sampleOffset);
}

bool PluginInstance::process(float* const* inputs, float* const* outputs, int32 numSamples) {
  // A block whose sample type differs from the size given to prepare is refused before reaching
  // the plug-in; the const_cast is there only because AudioBusBuffers takes non-const pointers.
  return mSampleSize == kSample32 && runBlock(const_cast<float**>(inputs), const_cast<float**>(outputs), numSamples);
}

bool PluginInstance::process(double* const* inputs, double* const* outputs, int32 numSamples) {
  return mSampleSize == kSample64 && runBlock(const_cast<double**>(inputs), const_cast<double**>(outputs), numSamples);
}

bool PluginInstance::runBlock(void* inputs, void* outputs, int32 numSamples) {
  if (!mProcessing) return false;
  AudioBusBuffers inputBus{};
  AudioBusBuffers outputBus{};
  inputBus.numChannels = mChannels;
  outputBus.numChannels = mChannels;
  // The two union members share their storage, so one pointer serves either sample size.
  inputBus.channelBuffers32 = static_cast<Sample32**>(inputs);
  outputBus.channelBuffers32 = static_cast<Sample32**>(outputs);
  ProcessData data{};
  data.processMode = kOffline;
  data.symbolicSampleSize = mSampleSize;
  data.numSamples = numSamples;
  data.numInputs = mComponent->getBusCount(kAudio, kInput) > 0 ? 1 : 0;
  data.numOutputs = 1;
  data.inputs = &inputBus;
  data.outputs = &outputBus;
  data.inputParameterChanges = mInputChanges.get();
  data.outputParameterChanges = mOutputChanges.get();
  data.inputEvents = mEvents.get();
  data.processContext = &mContext;
  // Output changes are cleared before the call so outputChanges shows only this block's; input
  // changes are cleared after it, so each queued change is delivered exactly once.
  mOutputChanges->clear();
  const tresult result = mProcessor->process(data);
  mInputChanges->clear();
  // Time advances even when process fails: from 0 to 512 after one 512-sample block.
  mContext.projectTimeSamples += numSamples;
  return result == kResultOk;
}

void PluginInstance::stop() {
  // Calling stop repeatedly is harmless, because the flag makes it act only once per prepare.
  if (!mProcessing) return;
  mProcessor->setProcessing(false);
  mComponent->setActive(false);
  mProcessing = false;
}

SavedState PluginInstance::saveState() {
  SavedState state;
  IPtr<MemoryStream> componentStream = IPtr<MemoryStream>::adopt(new MemoryStream());
  // Only kResultTrue counts; any other answer is stored as having no state, and whatever was
  // written is discarded.
  state.hasComponentState = mComponent->getState(componentStream.get()) == kResultTrue;
  if (state.hasComponentState) state.componentState = componentStream->bytes();
  IPtr<MemoryStream> controllerStream = IPtr<MemoryStream>::adopt(new MemoryStream());
  state.hasControllerState = mController->getState(controllerStream.get()) == kResultTrue;
  if (state.hasControllerState) state.controllerState = controllerStream->bytes();
  return state;
}

bool PluginInstance::restoreState(const SavedState& state) {
  bool accepted = true;
  if (state.hasComponentState) {
    // The stream receives its own copy of the saved bytes, so restoring leaves `state` unchanged.
    IPtr<MemoryStream> stream = IPtr<MemoryStream>::adopt(new MemoryStream(state.componentState));
    accepted = mComponent->setState(stream.get()) == kResultOk;
    // Rewound because setState left the position wherever the component stopped reading, and the
    // controller must read the same bytes from the start.
    stream->rewind();
    const tresult synced = mController->setComponentState(stream.get());
    // kNotImplemented is accepted because a controller may not mirror the component's state.
    accepted = accepted && (synced == kResultOk || synced == kNotImplemented);
  }
  if (state.hasControllerState) {
    IPtr<MemoryStream> stream = IPtr<MemoryStream>::adopt(new MemoryStream(state.controllerState));
    // setState is evaluated before `accepted`, so the controller's own state is still restored
    // when the component part has already failed.
    accepted = mController->setState(stream.get()) == kResultOk && accepted;
  }
  return accepted;
}

}  // namespace vst3host
