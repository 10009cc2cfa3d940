// IPlugVST3: the buses and the host's parameter list that initialize registers, and bus negotiation.
#include "framework/vst3/IPlugVST3.h"

#include "framework/vst3/IPlugVST3Parameter.h"
#include "platform/vst3/SpeakerArrangement.h"
#include "platform/vst3/TextConversion.h"

#include <cstring>
#include <memory>

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Holds an ASCII name converted to a 128-unit UTF-16 buffer; as a temporary it lives until the end
// of the full expression, so its text stays valid for the add call it is passed to.
struct Text16 {
  explicit Text16(const char* source) { copyAsciiToString16(source, text, 128); }
  String128 text;
};

// Moves the bus at index 0 to the end of the list, keeping what the host set on it.
void MoveFirstBusToEnd(BusList& list) {
  // Null when the list is empty or its first bus is not an audio bus.
  const AudioBus* bus = list.audioBusAt(0);
  if (!bus) return;
  BusInfo info{};
  bus->fillInfo(info);
  // The copy is rebuilt from the bus's info and arrangement, and its active state carried over,
  // before the original is removed.
  auto moved =
      std::make_unique<AudioBus>(info.name, info.busType, static_cast<int32>(info.flags), bus->getArrangement());
  moved->setActive(bus->isActive());
  list.remove(0);
  list.append(std::move(moved));
}

}  // namespace

SpeakerArrangement IPlugVST3::ArrangementForChannelCount(int channels) {
  switch (channels) {
    case 1:
      return 0x80000;  // mono
    case 2:
      return 0x3;  // left, right
    case 3:
      return 0x103;  // left, right, surround
    case 4:
      return 0xF00000;  // first-order ambisonics W, X, Y, Z
    case 5:
      return 0x37;  // left, right, centre, left and right surround
    case 6:
      return 0x3F;  // 5.1
    default:
      return 0;
  }
}

AudioBus* IPlugVST3::AudioInputBusAt(int idx) const { return audioInputs.audioBusAt(idx); }

AudioBus* IPlugVST3::AudioOutputBusAt(int idx) const { return audioOutputs.audioBusAt(idx); }

void IPlugVST3::RegisterBuses() {
  // The side-chain lanes are counted in NInChannels: 3 inputs with 1 side-chain channel give a
  // stereo main bus, and a count outside 1 to 6 gives no main input bus.
  const int mainInputs = NInChannels() - mSidechainChannels;
  if (mainInputs >= 1 && mainInputs <= 6)
    addAudioInput(Text16(InputBusName(0)).text, ArrangementForChannelCount(mainInputs));

  if (mInstrument) {
    // Instruments get one stereo bus per pair of outputs, the same count the constructor names.
    for (int k = 0; 2 * k < NOutChannels(); ++k) addAudioOutput(Text16(OutputBusName(k)).text, SpeakerArr::kStereo);
  } else {
    // An effect has one output bus; a count outside 1 to 6 gives arrangement 0.
    addAudioOutput(Text16(OutputBusName(0)).text, ArrangementForChannelCount(NOutChannels()));
  }

  if (mSidechainChannels != 0) {
    // The clamp comes after mainInputs was computed, so the main count still subtracts the full
    // side-chain count.
    if (mSidechainChannels > 2) mSidechainChannels = 2;
    // Flags 0: the aux bus is not marked active by default.
    addAudioInput(Text16(InputBusName(1)).text, ArrangementForChannelCount(mSidechainChannels), kAux, 0);
  }
  // One event input with a single channel.
  if (mTakesMidi) addEventInput(Text16("MIDI Input").text, 1);
}

UnitID IPlugVST3::UnitIdForGroup(const char* groupName) {
  if (!groupName || !groupName[0]) return kRootUnitId;
  // Unit ids follow first appearance: groups "EQ", "Dyn", "EQ" give 1, 2, 1, and the root unit
  // takes unnamed groups.
  for (size_t i = 0; i < mGroupNames.size(); ++i)
    if (std::strcmp(mGroupNames[i], groupName) == 0) return static_cast<UnitID>(i + 1);
  mGroupNames.push_back(groupName);
  return static_cast<UnitID>(mGroupNames.size());
}

void IPlugVST3::RegisterParameters() {
  if (NPresets() > 0) {
    parameters.addParameter(std::make_unique<Parameter>(Text16("Preset").text, kPresetParamId, Text16("").text, 0,
                                                        NPresets(), ParameterInfo::kIsProgramChange));
  }
  if (!mInstrument) {
    // Only effects get a bypass, a two-entry list of "off" and "on".
    auto bypass = std::make_unique<StringListParameter>(
        Text16("Bypass").text, kBypassParamId, nullptr,
        ParameterInfo::kCanAutomate | ParameterInfo::kIsList | ParameterInfo::kIsBypass);
    bypass->appendString(Text16("off").text);
    bypass->appendString(Text16("on").text);
    parameters.addParameter(std::move(bypass));
  }
  for (int i = 0; i < NParams(); ++i) {
    const IParam& param = *GetParam(i);
    const UnitID unit = UnitIdForGroup(param.GroupName());
    const int32 flags = param.mHostAutomatable ? ParameterInfo::kCanAutomate : 0;
    // The index becomes the ParamID, which is why the Inform calls cast their index directly.
    const ParamID id = static_cast<ParamID>(i);
    switch (param.mKind) {
      case kParamInt:
      case kParamDouble:
        parameters.addParameter(std::make_unique<IPlugVST3Parameter>(param, id, 0, flags, unit));
        break;
      case kParamBool:
      case kParamEnum:
        // List kinds get one step fewer than their value texts, never below 0: three texts give
        // two steps, values 0 to 2.
        parameters.addParameter(std::make_unique<IPlugVST3Parameter>(
            param, id, std::max(param.CountValueTexts() - 1, 0), flags | ParameterInfo::kIsList, unit));
        break;
      // Any other kind gets no host parameter.
      default:
        break;
    }
  }
  // With MIDI, 128 controller parameters follow the plug-in's own, ids NParams() to NParams() +
  // 127, each ranging 0 to 127.
  for (int c = 0; mTakesMidi && c < 128; ++c) {
    auto controller = std::make_unique<RangeParameter>(Text16("MIDI CC").text, static_cast<ParamID>(NParams() + c),
                                                       Text16("").text, 0, 127, 0, 0, ParameterInfo::kCanAutomate);
    controller->setPrecision(1);
    parameters.addParameter(std::move(controller));
  }
}

void IPlugVST3::ReplaceMainBusIfNeeded(BusList& list, int channels, const char* name) {
  const AudioBus* bus = list.audioBusAt(0);
  // A bus of the asked-for count is kept as it is, with what the host set on it.
  if (!bus || bus->getChannelCount() == channels) return;
  list.remove(0);
  // Appending puts the new main bus last; the loop below then moves each of the size - 1 older
  // buses behind it, so [aux, main] becomes [main, aux].
  list.append(std::make_unique<AudioBus>(Text16(name).text, kMain, BusInfo::kDefaultActive,
                                         ArrangementForChannelCount(channels)));
  // The main bus stays first: hosts hand over the buses' buffers in list order.
  for (int32 i = 1; i < list.size(); ++i) MoveFirstBusToEnd(list);
}

tresult PLUGIN_API IPlugVST3::setBusArrangements(SpeakerArrangement* inputs, int32 numIns, SpeakerArrangement* outputs,
                                                 int32 numOuts) {
  // The instance lock is held for the whole negotiation, so processing never sees half-replaced
  // buses.
  std::lock_guard<IInstanceLock> lock(mLock);
  // Every lane is marked unconnected first, and a refusal leaves them so.
  MarkInputsConnected(0, NInChannels(), false);
  MarkOutputsConnected(0, NOutChannels(), false);
  // Only the first arrangement of each direction sets the main counts; a null or empty array
  // counts as 0 channels.
  const int ins = inputs && numIns > 0 ? SpeakerArr::getChannelCount(inputs[0]) : 0;
  const int outs = outputs && numOuts > 0 ? SpeakerArr::getChannelCount(outputs[0]) : 0;
  // An illegal pair is refused before any bus is replaced.
  if (!LegalIO(ins, outs)) return kResultFalse;

  ReplaceMainBusIfNeeded(audioInputs, ins, "Input");
  ReplaceMainBusIfNeeded(audioOutputs, outs, "Output");

  // A single input bus is accepted only when the plug-in has no side chain.
  if (numIns == 1) return mSidechainChannels == 0 ? kResultOk : kResultFalse;
  if (numIns != 2 || mSidechainChannels == 0) return kResultFalse;
  const int sidechain = SpeakerArr::getChannelCount(inputs[1]);
  const AudioBus* bus = audioInputs.audioBusAt(1);
  // A differing aux bus is replaced by a new one appended at the end, with flags 0; with no bus at
  // index 1 nothing is added.
  if (bus && bus->getChannelCount() != sidechain) {
    audioInputs.remove(1);
    addAudioInput(Text16("Sidechain Input").text, ArrangementForChannelCount(sidechain), kAux, 0);
  }
  return kResultOk;
}
