/*
 * Makes one object serve as edit controller, audio processor and component. Component calls reach
 * it through the nested facet, which forwards them here, while IAudioProcessor and the
 * edit-controller interfaces are answered by the effect itself. Buses are held in four lists
 * picked by media type and direction, and every bus query goes through getBusList.
 * setBusArrangements accepts only the arrangements the buses already have, and setupProcessing
 * keeps a set-up only when its sample size is supported.
 */
#include "platform/vst3/SingleComponentEffect.h"

#include "platform/vst3/SpeakerArrangement.h"

namespace Steinberg {
namespace Vst {

SingleComponentEffect::SingleComponentEffect() = default;

SingleComponentEffect::~SingleComponentEffect() = default;

// A component initialize arriving through the facet also ends here, so one call sets up the effect
// for both roles.
tresult PLUGIN_API SingleComponentEffect::initialize(FUnknown* context) { return EditController::initialize(context); }

tresult PLUGIN_API SingleComponentEffect::terminate() { return EditController::terminate(); }

// A single-component plug-in has no separate controller class.
tresult PLUGIN_API SingleComponentEffect::getControllerClassId(TUID) { return kNotImplemented; }

tresult PLUGIN_API SingleComponentEffect::setIoMode(IoMode) { return kNotImplemented; }

// A media type or direction without a list counts as zero buses.
int32 PLUGIN_API SingleComponentEffect::getBusCount(MediaType type, BusDirection dir) {
  const BusList* list = getBusList(type, dir);
  return list ? list->size() : 0;
}

tresult PLUGIN_API SingleComponentEffect::getBusInfo(MediaType type, BusDirection dir, int32 index, BusInfo& info) {
  const BusList* list = getBusList(type, dir);
  // A null from at() is taken to mean there is no bus at that index.
  const Bus* bus = list ? list->at(index) : nullptr;
  if (!bus) return kInvalidArgument;
  // Type and direction come from the request; the remaining fields come from bus->fillInfo.
  info.mediaType = type;
  info.direction = dir;
  bus->fillInfo(info);
  return kResultTrue;
}

tresult PLUGIN_API SingleComponentEffect::getRoutingInfo(RoutingInfo&, RoutingInfo&) { return kNotImplemented; }

tresult PLUGIN_API SingleComponentEffect::activateBus(MediaType type, BusDirection dir, int32 index, TBool state) {
  const BusList* list = getBusList(type, dir);
  Bus* bus = list ? list->at(index) : nullptr;
  if (!bus) return kInvalidArgument;
  bus->setActive(state != 0);
  return kResultTrue;
}

// Activation, processing state and process itself are accepted and do nothing here; a subclass
// supplies the real work.
tresult PLUGIN_API SingleComponentEffect::setActive(TBool) { return kResultOk; }

tresult PLUGIN_API SingleComponentEffect::setBusArrangements(SpeakerArrangement* inputs, int32 numIns,
                                                             SpeakerArrangement* outputs, int32 numOuts) {
  // The counts must equal the bus counts exactly, so a host cannot add or remove buses. With one
  // stereo input and one stereo output, numIns = numOuts = 1 with kStereo in both arrays answers
  // true, and any other arrangement answers false.
  if (numIns != audioInputs.size() || numOuts != audioOutputs.size()) return kResultFalse;
  // A nonzero count with a null array is refused before the arrays are read.
  if ((numIns > 0 && !inputs) || (numOuts > 0 && !outputs)) return kInvalidArgument;
  const auto matches = [](const BusList& buses, const SpeakerArrangement* wanted, int32 count) {
    for (int32 i = 0; i < count; ++i) {
      const AudioBus* bus = buses.audioBusAt(i);
      // A missing or non-audio bus at that index makes the whole set fail.
      if (!bus || bus->getArrangement() != wanted[i]) return false;
    }
    return true;
  };
  return matches(audioInputs, inputs, numIns) && matches(audioOutputs, outputs, numOuts) ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API SingleComponentEffect::getBusArrangement(BusDirection dir, int32 index, SpeakerArrangement& arr) {
  // Arrangements exist only for audio buses, so only the audio list is searched.
  const BusList* list = getBusList(kAudio, dir);
  const AudioBus* bus = list ? list->audioBusAt(index) : nullptr;
  if (!bus) return kInvalidArgument;
  arr = bus->getArrangement();
  return kResultTrue;
}

tresult PLUGIN_API SingleComponentEffect::canProcessSampleSize(int32 symbolicSampleSize) {
  return symbolicSampleSize == kSample32 ? kResultTrue : kResultFalse;
}

tresult PLUGIN_API SingleComponentEffect::setupProcessing(ProcessSetup& setup) {
  // A refused set-up leaves the previous processSetup in place.
  if (canProcessSampleSize(setup.symbolicSampleSize) != kResultTrue) return kResultFalse;
  processSetup = setup;
  return kResultOk;
}

tresult PLUGIN_API SingleComponentEffect::setProcessing(TBool) { return kResultOk; }

tresult PLUGIN_API SingleComponentEffect::process(ProcessData&) { return kResultOk; }

tresult PLUGIN_API SingleComponentEffect::queryInterface(const TUID _iid, void** obj) {
  // IComponent is handed out as the facet and IAudioProcessor as this object; every other iid, and
  // a null obj or iid, goes to EditController.
  if (obj && _iid &&
      (answerInterface<IComponent>(_iid, &mComponentFacet, obj) || answerInterface<IAudioProcessor>(_iid, this, obj)))
    return kResultOk;
  return EditController::queryInterface(_iid, obj);
}

bool SingleComponentEffect::isTypeOf(const char* name, bool askBaseClass) const {
  // Matches this class's name first, then asks EditController only when askBaseClass is set.
  return sameClassName(name, "SingleComponentEffect") || (askBaseClass && EditController::isTypeOf(name, true));
}

AudioBus* SingleComponentEffect::addAudioInput(const TChar* name, SpeakerArrangement arrangement, BusType type,
                                               int32 flags) {
  // append takes the bus over and returns it; the static_cast names it by the type just created.
  return static_cast<AudioBus*>(audioInputs.append(std::make_unique<AudioBus>(name, type, flags, arrangement)));
}

AudioBus* SingleComponentEffect::addAudioOutput(const TChar* name, SpeakerArrangement arrangement, BusType type,
                                                int32 flags) {
  return static_cast<AudioBus*>(audioOutputs.append(std::make_unique<AudioBus>(name, type, flags, arrangement)));
}

EventBus* SingleComponentEffect::addEventInput(const TChar* name, int32 channels, BusType type, int32 flags) {
  return static_cast<EventBus*>(eventInputs.append(std::make_unique<EventBus>(name, type, flags, channels)));
}

BusList* SingleComponentEffect::getBusList(MediaType type, BusDirection dir) {
  // A direction other than input or output gives null before the media type is looked at.
  if (dir != kInput && dir != kOutput) return nullptr;
  if (type == kAudio) return dir == kInput ? &audioInputs : &audioOutputs;
  if (type == kEvent) return dir == kInput ? &eventInputs : &eventOutputs;
  return nullptr;
}

// queryInterface, addRef and release all go to the effect, so the facet shares its reference count
// and lifetime and any interface can be reached from either object.
tresult PLUGIN_API SingleComponentEffect::ComponentFacet::queryInterface(const TUID _iid, void** obj) {
  return mEffect.queryInterface(_iid, obj);
}

uint32 PLUGIN_API SingleComponentEffect::ComponentFacet::addRef() { return mEffect.addRef(); }

uint32 PLUGIN_API SingleComponentEffect::ComponentFacet::release() { return mEffect.release(); }

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::initialize(FUnknown* context) {
  return mEffect.initialize(context);
}

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::terminate() { return mEffect.terminate(); }

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::getControllerClassId(TUID classId) {
  return mEffect.getControllerClassId(classId);
}

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::setIoMode(IoMode mode) { return mEffect.setIoMode(mode); }

int32 PLUGIN_API SingleComponentEffect::ComponentFacet::getBusCount(MediaType type, BusDirection dir) {
  return mEffect.getBusCount(type, dir);
}

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::getBusInfo(MediaType type, BusDirection dir, int32 index,
                                                                     BusInfo& bus) {
  return mEffect.getBusInfo(type, dir, index, bus);
}

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::getRoutingInfo(RoutingInfo& inInfo, RoutingInfo& outInfo) {
  return mEffect.getRoutingInfo(inInfo, outInfo);
}

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::activateBus(MediaType type, BusDirection dir, int32 index,
                                                                      TBool state) {
  return mEffect.activateBus(type, dir, index, state);
}

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::setActive(TBool state) { return mEffect.setActive(state); }

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::setState(IBStream*) { return kNotImplemented; }

tresult PLUGIN_API SingleComponentEffect::ComponentFacet::getState(IBStream*) { return kNotImplemented; }

}  // namespace Vst
}  // namespace Steinberg
