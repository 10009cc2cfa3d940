/*
 * A gain effect with a bypass switch, built for the module tests through NewPluginObject. The
 * constructor counts live objects and overlapping constructions in static atomics, and a flag can
 * make it throw. initialize must run first: it adds the buses and both parameters that process,
 * getState and setState look up by id. Each process call first applies the last queued value of
 * every parameter change, then scales the first input bus into the first output bus at the width
 * processSetup chose. The state is the gain's normalized double followed by the bypass as an
 * int32.
 */
#include "tests/framework/vst3/MinimalPluginObject.h"

#include "framework/vst3/PluginObjectHook.h"
#include "platform/vst3/SpeakerArrangement.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace Steinberg;
using namespace Steinberg::Vst;

std::atomic<int> MinimalPluginObject::sLiveObjects{0};
std::atomic<int> MinimalPluginObject::sOverlappingConstructions{0};
std::atomic<bool> MinimalPluginObject::sThrowOnConstruction{false};

namespace {

// Counts the constructors running right now, across threads; only this file touches it.
std::atomic<int> sConstructing{0};

}  // namespace

MinimalPluginObject::MinimalPluginObject() {
  // fetch_add returns the count before this thread joined. With two threads, the first sees 0 and
  // the second sees 1, so one overlap is counted.
  if (sConstructing.fetch_add(1) != 0) ++sOverlappingConstructions;
  // Long enough for a second thread to arrive while this constructor still runs.
  std::this_thread::sleep_for(std::chrono::microseconds(200));
  // Lowered before the throw, so a refused construction does not leave the counter raised for
  // later ones.
  --sConstructing;
  if (sThrowOnConstruction) throw std::runtime_error("construction refused");
  // Counted only after the throw check. A throwing constructor gets no destructor call, so
  // counting it earlier would leave sLiveObjects too high.
  ++sLiveObjects;
}

MinimalPluginObject::~MinimalPluginObject() { --sLiveObjects; }

tresult PLUGIN_API MinimalPluginObject::initialize(FUnknown* context) {
  // If the base initialize fails, no buses or parameters are added.
  const tresult result = SingleComponentEffect::initialize(context);
  if (result != kResultOk) return result;
  addAudioInput(u"Stereo In", SpeakerArr::kStereo);
  addAudioOutput(u"Stereo Out", SpeakerArr::kStereo);
  // Gain runs from -24 to 24 dB, defaults to 0 and is shown with one decimal.
  parameters.addParameter(std::make_unique<RangeParameter>(u"Gain", kGainId, u"dB", -24.0, 24.0, 0.0))->setPrecision(1);
  // The two strings appended below give the list two states; kIsBypass marks it as the host's
  // bypass switch.
  auto bypass = std::make_unique<StringListParameter>(u"Bypass", kBypassId, nullptr,
                                                      ParameterInfo::kCanAutomate | ParameterInfo::kIsBypass);
  bypass->appendString(u"off");
  bypass->appendString(u"on");
  parameters.addParameter(std::move(bypass));
  return kResultOk;
}

tresult PLUGIN_API MinimalPluginObject::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                           SpeakerArrangement* outputs, int32 numOuts) {
  // The effect takes exactly one input and one output with the same arrangement on both, so mono
  // in with stereo out is refused.
  if (numIns != 1 || numOuts != 1 || !inputs || !outputs || inputs[0] != outputs[0]) return kResultFalse;
  if (inputs[0] != SpeakerArr::kMono && inputs[0] != SpeakerArr::kStereo) return kResultFalse;
  audioInputs.audioBusAt(0)->setArrangement(inputs[0]);
  audioOutputs.audioBusAt(0)->setArrangement(outputs[0]);
  return kResultTrue;
}

tresult PLUGIN_API MinimalPluginObject::canProcessSampleSize(int32 symbolicSampleSize) {
  return symbolicSampleSize == kSample32 || symbolicSampleSize == kSample64 ? kResultTrue : kResultFalse;
}

void MinimalPluginObject::applyParameterChanges(IParameterChanges* changes) {
  if (!changes) return;
  for (int32 i = 0; i < changes->getParameterCount(); ++i) {
    IParamValueQueue* queue = changes->getParameterData(i);
    int32 offset = 0;
    ParamValue value = 0;
    // Only each queue's last point is applied, so earlier points within the block are dropped; the
    // value goes in as normalized.
    if (queue && queue->getPoint(queue->getPointCount() - 1, offset, value) == kResultTrue)
      setParamNormalized(queue->getParameterId(), value);
  }
}

template <class Sample>
void MinimalPluginObject::processChannels(AudioBusBuffers& input, AudioBusBuffers& output, int32 numSamples) {
  // The SDK keeps the 32- and 64-bit channel pointers in one union, so the 32-bit field serves
  // either Sample type.
  Sample** in = reinterpret_cast<Sample**>(input.channelBuffers32);
  Sample** out = reinterpret_cast<Sample**>(output.channelBuffers32);
  const bool bypassed = getParamNormalized(kBypassId) > 0.5;
  const double gainDb = parameters.getParameter(kGainId)->toPlain(getParamNormalized(kGainId));
  // dB is turned into a linear factor: +6 dB gives 10^(6/20), about 1.995. Bypass forces unity, so
  // the input is copied unchanged.
  const double gain = bypassed ? 1.0 : std::pow(10.0, gainDb / 20.0);
  // The smaller channel count is used, so no channel past either bus's end is touched.
  const int32 channels = input.numChannels < output.numChannels ? input.numChannels : output.numChannels;
  for (int32 c = 0; c < channels; ++c)
    for (int32 i = 0; i < numSamples; ++i) out[c][i] = static_cast<Sample>(in[c][i] * gain);
}

tresult PLUGIN_API MinimalPluginObject::process(ProcessData& data) {
  // This runs before the early return, so a call with no audio still updates the parameters.
  applyParameterChanges(data.inputParameterChanges);
  if (data.numInputs < 1 || data.numOutputs < 1 || data.numSamples <= 0) return kResultOk;
  // The sample width comes from the setup call, not from this block's data.
  if (processSetup.symbolicSampleSize == kSample64)
    processChannels<Sample64>(data.inputs[0], data.outputs[0], data.numSamples);
  else
    processChannels<Sample32>(data.inputs[0], data.outputs[0], data.numSamples);
  return kResultOk;
}

tresult PLUGIN_API MinimalPluginObject::getState(IBStream* state) {
  if (!state) return kInvalidArgument;
  double gain = getParamNormalized(kGainId);
  int32 bypass = getParamNormalized(kBypassId) > 0.5 ? 1 : 0;
  // Raw bytes are written in the machine's own order: 8 for the double, then 4 for the int32.
  state->write(&gain, sizeof gain, nullptr);
  state->write(&bypass, sizeof bypass, nullptr);
  return kResultOk;
}

tresult PLUGIN_API MinimalPluginObject::setState(IBStream* state) {
  if (!state) return kInvalidArgument;
  double gain = 0;
  int32 bypass = 0;
  int32 gainRead = 0;
  int32 bypassRead = 0;
  state->read(&gain, sizeof gain, &gainRead);
  state->read(&bypass, sizeof bypass, &bypassRead);
  // Both reads run before the check; a short read of either one changes no parameter.
  if (gainRead != sizeof gain || bypassRead != sizeof bypass) return kResultFalse;
  setParamNormalized(kGainId, gain);
  // Any nonzero stored flag turns bypass on.
  setParamNormalized(kBypassId, bypass != 0 ? 1.0 : 0.0);
  return kResultOk;
}

// The caller gets the new object; the constructor throws here while sThrowOnConstruction is set.
IAudioProcessor* NewPluginObject() { return new MinimalPluginObject(); }
