// The effect description as an AAX host records it: the product's whole registration as one sequence, the stem
// formats, and the channel-configuration walk on other identities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/IFourCharCode.h"
#include "framework/aax/AAXEffectDescription.h"
#include "tests/support/aaxhost/MiniAaxHost.h"

namespace {

// Builds the exact log lines one component adds to the recording collection; the stem string fills
// both properties 51 and 52, n is the suffix of the two type identifiers in properties 13 and 14,
// and the size of private-data field 8 follows the pointer width (8 on a 64-bit build).
std::vector<std::string> ComponentLines(const std::string& stem, const std::string& n) {
  return {"NewComponentDescriptor",
          "AddPrivateData 6 4 0",
          "AddPrivateData 5 4 0",
          "AddMIDINode 7 3 \"Transport\" 0x0000FFFF",
          "AddAudioIn 0",
          "AddAudioOut 1",
          "AddAudioBufferLength 3",
          "AddPrivateData 9 4 0",
          "AddPrivateData 8 " + std::to_string(sizeof(void*)) + " 0",
          "NewPropertyMap",
          "AddProperty 56 0",
          "AddProperty 51 " + stem,
          "AddProperty 52 " + stem,
          "AddProperty 60 1",
          "AddProperty 11 'Vrlx'",
          "AddProperty 12 'VrBm'",
          "AddProperty 13 'EFN" + n + "'",
          "AddProperty 14 'EFA" + n + "'",
          "AddProcessProc_Native proc",
          "AddComponent"};
}

// Every identity in these tests differs only in its channel string, so the components described
// depend on that string alone.
IAAXEffectIdentity IdentityWithChannels(const char* channelIo) {
  return {channelIo, "Name\n", "Maker\n", "com.Maker.aax.Name", "Name Midi", 0x56726c78, 0x5672426d, 0x10101, false};
}

// The stem properties (input, output) and native type of each component described.
struct ComponentSummary {
  // Values read from the component's property map; comparing them as 64-bit integers keeps the
  // unsigned stem constants such as 0xFF9C0000 exact.
  std::int64_t mInputStem;
  std::int64_t mOutputStem;
  std::int64_t mNativeType;
  bool operator==(const ComponentSummary& other) const {
    return mInputStem == other.mInputStem && mOutputStem == other.mOutputStem && mNativeType == other.mNativeType;
  }
};

// Reads only the first descriptor, so DescribeEffect must already have made one; components come
// back in the order they were added.
std::vector<ComponentSummary> Components(const RecordingCollection& collection) {
  std::vector<ComponentSummary> summary;
  for (const RecordingComponent* component : collection.mDescriptors.front()->mComponents)
    summary.push_back({component->mProperties->Value(AAX_eProperty_InputStemFormat),
                       component->mProperties->Value(AAX_eProperty_OutputStemFormat),
                       component->mProperties->Value(AAX_eProperty_PlugInID_Native)});
  return summary;
}

}  // namespace

// The log is compared entry by entry, so the order matters: the descriptor header, then the mono
// component and then the stereo one, then the two proc pointers, the effect, the manufacturer and
// the package version.
TEST(AaxDescription, ProductRegistersOneEffectWithAMonoAndAStereoComponent) {
  MiniAaxHost host(GetEffectDescriptions);
  std::vector<std::string> expected = {"NewDescriptor", "AddName \"VorlixBrindlemoss\"",
                                       "AddPackageName \"VorlixBrindlemoss\"", "AddCategory 0"};
  for (const auto& component : {ComponentLines("0x00000001", "1"), ComponentLines("0x00010002", "2")})
    expected.insert(expected.end(), component.begin(), component.end());
  expected.insert(expected.end(),
                  {"AddProcPtr parameters 0", "AddProcPtr gui 1", "AddEffect \"com.Vorlix.aax.VorlixBrindlemoss\"",
                   "SetManufacturerName \"Vorlix\"", "SetPackageVersion 0x00010101"});
  EXPECT_EQ(host.Collection().mLog, expected);
  EXPECT_EQ(host.RegistrationResult(), AAX_SUCCESS);
  ASSERT_TRUE(host.Registered());
  EXPECT_NE(host.Effect().mCreateParameters, nullptr);
  EXPECT_NE(host.Effect().mCreateGui, nullptr);
}

// Counts 1 to 8 each have their own value, while 9, 0 and -1 all give 0xFF9C0000, so the test
// covers both ends of the range.
TEST(AaxDescription, StemFormatsByChannelCount) {
  const std::vector<std::pair<int, std::uint32_t>> table = {
      {1, 0x00000001}, {2, 0x00010002}, {3, 0x00020003}, {4, 0x00040004}, {5, 0x00050005}, {6, 0x00060006},
      {7, 0x00080007}, {8, 0x000C0008}, {9, 0xFF9C0000}, {0, 0xFF9C0000}, {-1, 0xFF9C0000}};
  for (const auto& row : table) EXPECT_EQ(StemFormatForChannels(row.first), row.second) << row.first;
}

// Each row gets a fresh collection, so components from one row never leak into the next; an empty
// string still succeeds and simply describes no component.
TEST(AaxDescription, ChannelConfigurationWalk) {
  const ComponentSummary mono{0x00000001, 0x00000001, FourCharCode("EFN1")};
  const struct {
    const char* mChannelIo;
    std::vector<ComponentSummary> mComponents;
  } table[] = {
      // Inputs below 1 are raised to 1.
      {"0-2", {{0x00000001, 0x00010002, FourCharCode("EFN1")}}},
      // Only two type identifiers exist: a third configuration is not described (and reads past nothing).
      {"1-1 2-2 4-4", {mono, {0x00010002, 0x00010002, FourCharCode("EFN2")}}},
      // A token that does not read as two numbers is skipped and does not use up an identifier.
      {"stereo 1-1", {mono}},
      {"9-9", {{0xFF9C0000, 0xFF9C0000, FourCharCode("EFN1")}}},
      {"", {}},
  };
  for (const auto& row : table) {
    RecordingCollection collection;
    EXPECT_EQ(DescribeEffect(&collection, IdentityWithChannels(row.mChannelIo)), AAX_SUCCESS) << row.mChannelIo;
    EXPECT_EQ(Components(collection), row.mComponents) << row.mChannelIo;
  }
}

// With mTakesMidi set, the node is registered at field 5 with the local-input type, and its name
// in the log comes from the identity's "Name Midi".
TEST(AaxDescription, APlugInThatTakesMidiRegistersTheInputMidiNodeItsRenderReads) {
  IAAXEffectIdentity identity = IdentityWithChannels("2-2");
  identity.mTakesMidi = true;
  RecordingCollection collection;
  ASSERT_EQ(DescribeEffect(&collection, identity), AAX_SUCCESS);
  const RecordingComponent* component = collection.mDescriptors.front()->mComponents.at(0);
  EXPECT_EQ(component->mFields.at(5).mKind, RecordedField::kMidiNode);
  EXPECT_EQ(component->mFields.at(5).mNodeType, AAX_eMIDINodeType_LocalInput);
  EXPECT_NE(std::find(collection.mLog.begin(), collection.mLog.end(), "AddMIDINode 5 0 \"Name Midi\" 0x00000001"),
            collection.mLog.end());
}

// Only "NewDescriptor" is logged, so once the collection hands back no descriptor, no further call
// is made on it.
TEST(AaxDescription, WithoutADescriptorNothingIsRegistered) {
  RecordingCollection collection;
  collection.mGivesDescriptor = false;
  EXPECT_EQ(DescribeEffect(&collection, IdentityWithChannels("1-1 2-2")), AAX_ERROR_NULL_OBJECT);
  EXPECT_EQ(collection.mLog, std::vector<std::string>{"NewDescriptor"});
}

// The code 0x40 that the failing AddCategory returns is what DescribeEffect reports back.
TEST(AaxDescription, AFailingCallIsReportedAndTheEffectIsNotAdded) {
  RecordingCollection collection;
  collection.mFailing = {"AddCategory", 0x40};
  EXPECT_EQ(DescribeEffect(&collection, IdentityWithChannels("1-1 2-2")), 0x40);
  EXPECT_EQ(collection.mAddedEffect, nullptr);
  // Registration carries on past the failure; only AddEffect is left out.
  EXPECT_EQ(collection.mDescriptors.front()->mComponents.size(), 2u);
  EXPECT_EQ(collection.mLog.back(), "SetPackageVersion 0x00010101");
  // The manufacturer comes from this identity rather than the product, so it appears in the log as
  // "Maker".
  EXPECT_EQ(collection.mLog[collection.mLog.size() - 2], "SetManufacturerName \"Maker\"");
}
