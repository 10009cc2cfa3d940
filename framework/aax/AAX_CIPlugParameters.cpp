/*
 * Connects each host render field block to its plug-in object. DescribeComponent registers field 8
 * as pointer-wide private data. ResetFieldData writes the object's own address into that block.
 * RenderBatch reads the address back through mPlugParams and calls that object's RenderInstance.
 * Fields without a node still get a placeholder, so every index in IAAXField is registered.
 */
#include "framework/aax/AAX_CIPlugParameters.h"

#include <cstring>

AAX_Result AAX_CIPlugParameters::ResetFieldData(AAX_CFieldIndex field, void* data, std::uint32_t size) {
  // With no block, nothing is written and the call still succeeds.
  if (!data) return AAX_SUCCESS;
  // The whole block is zeroed first, so a field 8 block too small for a pointer stays null, and
  // RenderBatch then skips that instance.
  std::memset(data, 0, size);
  if (field == kFieldPlugParameters && size >= sizeof(AAX_CIPlugParameters*)) {
    AAX_CIPlugParameters* self = this;
    std::memcpy(data, &self, sizeof self);
  }
  return AAX_SUCCESS;
}

AAX_Result AAX_CIPlugParameters::DescribeComponent(AAX_IEffectDescriptor* descriptor, const IAAXEffectSetup* setup) {
  AAX_IComponentDescriptor* component = descriptor->NewComponentDescriptor();
  // Without a component, nothing is added to the descriptor.
  if (!component) return AAX_ERROR_NULL_OBJECT;
  // Fields not taken by a node still hold the 4 bytes of private data the host expects there.
  constexpr std::int32_t kPlaceholderSize = 4;
  AAX_Result result = AAX_SUCCESS;
  // Each MIDI-capable field is either a node or a placeholder, so indices 5 to 7 are registered
  // either way.
  result |= setup->mGlobalMidiOn ? component->AddMIDINode(kFieldGlobalMidi, AAX_eMIDINodeType_Global,
                                                          setup->mGlobalMidiName, setup->mGlobalMidiMask)
                                 : component->AddPrivateData(kFieldGlobalMidi, kPlaceholderSize, 0);
  result |= setup->mInputMidiOn ? component->AddMIDINode(kFieldInputMidi, AAX_eMIDINodeType_LocalInput,
                                                         setup->mInputMidiName, setup->mInputMidiMask)
                                : component->AddPrivateData(kFieldInputMidi, kPlaceholderSize, 0);
  result |= setup->mTransportOn
                ? component->AddMIDINode(kFieldTransport, AAX_eMIDINodeType_Transport, "Transport", 0xffff)
                : component->AddPrivateData(kFieldTransport, kPlaceholderSize, 0);
  result |= component->AddAudioIn(kFieldAudioIn);
  result |= component->AddAudioOut(kFieldAudioOut);
  result |= component->AddAudioBufferLength(kFieldBufferLength);
  // A meter count of zero or below gives a placeholder instead of meters.
  result |= setup->mMeterCount >= 1
                ? component->AddMeters(kFieldMeters, setup->mMeterIds, static_cast<std::uint32_t>(setup->mMeterCount))
                : component->AddPrivateData(kFieldMeters, kPlaceholderSize, 0);
  // Extras are capped at kMaxExtras, so a count of 20 adds 16 stems.
  for (int i = 0; i < setup->mExtraCount && i < IAAXEffectSetup::kMaxExtras; ++i)
    result |= component->AddAuxOutputStem(0, setup->mExtraStems[i], setup->mExtraNames[i]);
  // The object pointer: as wide as a pointer on the build, not 4 bytes.
  result |= component->AddPrivateData(kFieldPlugParameters, static_cast<std::int32_t>(sizeof(void*)), 0);

  AAX_IPropertyMap* properties = component->NewPropertyMap();
  // Without a property map, the component is never added to the descriptor, and the result carries
  // the error ORed in.
  if (!properties) return result | AAX_ERROR_NULL_OBJECT;
  if (setup->mHostGui) properties->AddProperty(AAX_eProperty_UsesClientGUI, 1);
  result |= properties->AddProperty(AAX_eProperty_LatencyContribution, setup->mSetupLatency);
  result |= properties->AddProperty(AAX_eProperty_InputStemFormat, static_cast<AAX_CPropertyValue>(setup->mInputStem));
  result |=
      properties->AddProperty(AAX_eProperty_OutputStemFormat, static_cast<AAX_CPropertyValue>(setup->mOutputStem));
  result |= properties->AddProperty(AAX_eProperty_CanBypass, setup->mBypassAllowed ? 1 : 0);
  result |= properties->AddProperty(AAX_eProperty_ManufacturerID, static_cast<AAX_CPropertyValue>(setup->mMakerId));
  result |= properties->AddProperty(AAX_eProperty_ProductID, static_cast<AAX_CPropertyValue>(setup->mProductId));
  result |=
      properties->AddProperty(AAX_eProperty_PlugInID_Native, static_cast<AAX_CPropertyValue>(setup->mNativeTypeId));
  // An AudioSuite identifier is registered only when the setup changed it from its default.
  if (setup->mAudioSuiteTypeId != FourCharCode("none"))
    result |= properties->AddProperty(AAX_eProperty_PlugInID_AudioSuite,
                                      static_cast<AAX_CPropertyValue>(setup->mAudioSuiteTypeId));
  // The process procedure registered here is RenderBatch, which routes each block to its instance.
  result |= component->AddProcessProc_Native(RenderBatch, properties, nullptr, nullptr, nullptr);
  result |= descriptor->AddComponent(component);
  return result;
}

void AAX_CIPlugParameters::RenderBatch(void* const instancesBegin[], const void* instancesEnd) {
  if (!instancesBegin) return;
  // The entries run from instancesBegin up to instancesEnd, and each entry points at one
  // instance's field block; three instances give three entries.
  for (void* const* entry = instancesBegin; static_cast<const void*>(entry) < instancesEnd; ++entry) {
    auto* fields = static_cast<IAAXRenderFields*>(*entry);
    // A null entry, a missing field 8 block or a null object inside it is skipped, so the
    // remaining instances in the batch still render.
    if (fields && fields->mPlugParams && *fields->mPlugParams) (*fields->mPlugParams)->RenderInstance(fields);
  }
}
