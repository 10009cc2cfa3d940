/*
 * Builds the host's description of the effect that AAXEffectIdentity names. DescribeEffect takes a
 * descriptor from the collection and adds the names, one processing component per parsed channel
 * configuration and the two creation procedures. It adds the effect only when every step answered
 * zero. DescribeComponents walks the space-separated configuration text and pairs each parsed
 * configuration with the type identifiers at the same position in the two lists.
 */
#include "framework/aax/AAXEffectDescription.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "framework/aax/AAXInstanceCreation.h"
#include "framework/aax/AAX_CIPlugParameters.h"

namespace {

// Type identifiers by position of the channel configuration: a configuration past the lists is not described.
constexpr AAX_CTypeID kNativeTypeIds[] = {FourCharCode("EFN1"), FourCharCode("EFN2")};
constexpr AAX_CTypeID kAudioSuiteTypeIds[] = {FourCharCode("EFA1"), FourCharCode("EFA2")};
constexpr int kTypeIdCount = 2;

// Calls take(line) for each line of text, up to the first empty line or the end.
template <class Take>
void ForEachLine(const char* text, Take take) {
  // A null text, an empty one or one that starts with a newline gives no call, and "A\nB\n\nC"
  // gives A and B only.
  for (const char* line = text; line && *line && *line != '\n';) {
    const char* end = std::strchr(line, '\n');
    const std::string name = end ? std::string(line, end) : std::string(line);
    take(name.c_str());
    line = end ? end + 1 : nullptr;
  }
}

AAX_Result DescribeComponents(AAX_IEffectDescriptor* descriptor, const IAAXEffectIdentity& identity) {
  AAX_Result result = AAX_SUCCESS;
  int k = 0;
  // Tokens are split at single spaces, and k counts only the tokens that parse. So "1-1 x 2-2"
  // gives two components, and the loop stops once k reaches kTypeIdCount, so a third parsed
  // configuration is never described.
  for (const char* token = identity.mChannelIoText; token && *token && k < kTypeIdCount;) {
    int inputs = 0;
    int outputs = 0;
    if (std::sscanf(token, "%d-%d", &inputs, &outputs) == 2) {
      IAAXEffectSetup setup;
      // An input count below 1 becomes mono, so "0-2" still gets an input stem. Outputs are not
      // raised, so 0 outputs or more than 8 give the none format.
      setup.mInputStem = StemFormatForChannels(inputs < 1 ? 1 : inputs);
      setup.mOutputStem = StemFormatForChannels(outputs);
      setup.mNativeTypeId = kNativeTypeIds[k];
      setup.mAudioSuiteTypeId = kAudioSuiteTypeIds[k];
      setup.mMakerId = static_cast<AAX_CTypeID>(identity.mMakerCode);
      setup.mProductId = static_cast<AAX_CTypeID>(identity.mPluginCode);
      setup.mBypassAllowed = true;
      // The render reads field 5 as MIDI exactly when the plug-in takes MIDI, so it is registered as a node then.
      setup.mInputMidiOn = identity.mTakesMidi;
      setup.mInputMidiName = identity.mMidiNodeName;
      setup.mInputMidiMask = 1;
      setup.mTransportOn = true;
      setup.mSetupLatency = 0;
      // Answers are ORed together, so any non-zero answer leaves result non-zero for
      // DescribeEffect.
      result |= AAX_CIPlugParameters::DescribeComponent(descriptor, &setup);
      ++k;
    }
    const char* blank = std::strchr(token, ' ');
    token = blank ? blank + 1 : nullptr;
  }
  return result;
}

}  // namespace

std::uint32_t StemFormatForChannels(int channels) {
  switch (channels) {
    case 1:
      return 0x00000001;
    case 2:
      return 0x00010002;
    case 3:
      return 0x00020003;
    case 4:
      return 0x00040004;
    case 5:
      return 0x00050005;
    case 6:
      return 0x00060006;
    case 7:
      return 0x00080007;
    case 8:
      return 0x000C0008;
    default:
      return AAX_eStemFormat_None;
  }
}

AAX_Result DescribeEffect(AAX_ICollection* collection, const IAAXEffectIdentity& identity) {
  AAX_IEffectDescriptor* descriptor = collection ? collection->NewDescriptor() : nullptr;
  if (!descriptor) return AAX_ERROR_NULL_OBJECT;
  AAX_Result result = AAX_SUCCESS;
  ForEachLine(identity.mNameText, [&](const char* name) {
    result |= descriptor->AddName(name);
    // Every effect name also becomes a package name of the collection.
    collection->AddPackageName(name);
  });
  result |= descriptor->AddCategory(0);
  result |= DescribeComponents(descriptor, identity);
  result |= descriptor->AddProcPtr(NewEffectParameters, AAX_eProcPtrID_Create_EffectParameters);
  result |= descriptor->AddProcPtr(NewEffectGUI, AAX_eProcPtrID_Create_EffectGUI);
  // The effect is added only when every earlier answer was zero. The manufacturer names and
  // package version below are set on the collection either way.
  if (result == AAX_SUCCESS) result = collection->AddEffect(identity.mEffectId, descriptor);
  ForEachLine(identity.mMakerText, [&](const char* name) { collection->SetManufacturerName(name); });
  collection->SetPackageVersion(identity.mVersionWord);
  return result;
}

extern "C" AAX_Result GetEffectDescriptions(AAX_ICollection* collection) {
  return DescribeEffect(collection, AAXEffectIdentity());
}
