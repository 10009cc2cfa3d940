// Identifiers, result codes and layouts against the published values: the 16 stored bytes of every
// interface id in both byte rules, and the result codes of this platform.
#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/IComponent.h"
#include "platform/vst3/IConnectionPoint.h"
#include "platform/vst3/IContextMenu.h"
#include "platform/vst3/IEditController.h"
#include "platform/vst3/IHostApplication.h"
#include "platform/vst3/IPlugView.h"
#include "platform/vst3/IPluginFactory.h"
#include "platform/vst3/IUnitInfo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Steinberg::Uid;
using Steinberg::uint32;

struct PublishedId {
  const char* name;
  const Uid& declared;
  const char* words;         // the 32-character string form: the four words in hex
  const char* windowsBytes;  // COM order
  const char* otherBytes;    // macOS and Linux
};

const PublishedId kPublishedIds[] = {
    {"FUnknown", Steinberg::FUnknown::iid, "0000000000000000C000000000000046",
     "00 00 00 00 00 00 00 00 C0 00 00 00 00 00 00 46", "00 00 00 00 00 00 00 00 C0 00 00 00 00 00 00 46"},
    {"IPluginFactory", Steinberg::IPluginFactory::iid, "7A4D811C52114A1FAED9D2EE0B43BF9F",
     "1C 81 4D 7A 11 52 1F 4A AE D9 D2 EE 0B 43 BF 9F", "7A 4D 81 1C 52 11 4A 1F AE D9 D2 EE 0B 43 BF 9F"},
    {"IPluginFactory2", Steinberg::IPluginFactory2::iid, "0007B650F24B4C0BA464EDB9F00B2ABB",
     "50 B6 07 00 4B F2 0B 4C A4 64 ED B9 F0 0B 2A BB", "00 07 B6 50 F2 4B 4C 0B A4 64 ED B9 F0 0B 2A BB"},
    {"IPluginFactory3", Steinberg::IPluginFactory3::iid, "4555A2ABC1234E579B12291036878931",
     "AB A2 55 45 23 C1 57 4E 9B 12 29 10 36 87 89 31", "45 55 A2 AB C1 23 4E 57 9B 12 29 10 36 87 89 31"},
    {"IPluginBase", Steinberg::IPluginBase::iid, "22888DDB156E45AE8358B34808190625",
     "DB 8D 88 22 6E 15 AE 45 83 58 B3 48 08 19 06 25", "22 88 8D DB 15 6E 45 AE 83 58 B3 48 08 19 06 25"},
    {"IComponent", Steinberg::Vst::IComponent::iid, "E831FF31F2D54301928EBBEE25697802",
     "31 FF 31 E8 D5 F2 01 43 92 8E BB EE 25 69 78 02", "E8 31 FF 31 F2 D5 43 01 92 8E BB EE 25 69 78 02"},
    {"IAudioProcessor", Steinberg::Vst::IAudioProcessor::iid, "42043F99B7DA453CA569E79D9AAEC33D",
     "99 3F 04 42 DA B7 3C 45 A5 69 E7 9D 9A AE C3 3D", "42 04 3F 99 B7 DA 45 3C A5 69 E7 9D 9A AE C3 3D"},
    {"IProcessContextRequirements", Steinberg::Vst::IProcessContextRequirements::iid,
     "2A654303EF764E3D95B5FE83730EF6D0", "03 43 65 2A 76 EF 3D 4E 95 B5 FE 83 73 0E F6 D0",
     "2A 65 43 03 EF 76 4E 3D 95 B5 FE 83 73 0E F6 D0"},
    {"IEditController", Steinberg::Vst::IEditController::iid, "DCD7BBE37742448DA874AACC979C759E",
     "E3 BB D7 DC 42 77 8D 44 A8 74 AA CC 97 9C 75 9E", "DC D7 BB E3 77 42 44 8D A8 74 AA CC 97 9C 75 9E"},
    {"IEditController2", Steinberg::Vst::IEditController2::iid, "7F4EFE59F3204967AC27A3AEAFB63038",
     "59 FE 4E 7F 20 F3 67 49 AC 27 A3 AE AF B6 30 38", "7F 4E FE 59 F3 20 49 67 AC 27 A3 AE AF B6 30 38"},
    {"IConnectionPoint", Steinberg::Vst::IConnectionPoint::iid, "70A4156F6E6E4026989148BFAA60D8D1",
     "6F 15 A4 70 6E 6E 26 40 98 91 48 BF AA 60 D8 D1", "70 A4 15 6F 6E 6E 40 26 98 91 48 BF AA 60 D8 D1"},
    {"IMessage", Steinberg::Vst::IMessage::iid, "936F033BC6C047DBBB0882F813C1E613",
     "3B 03 6F 93 C0 C6 DB 47 BB 08 82 F8 13 C1 E6 13", "93 6F 03 3B C6 C0 47 DB BB 08 82 F8 13 C1 E6 13"},
    {"IAttributeList", Steinberg::Vst::IAttributeList::iid, "1E5F0AEBCC7F4533A254401138AD5EE4",
     "EB 0A 5F 1E 7F CC 33 45 A2 54 40 11 38 AD 5E E4", "1E 5F 0A EB CC 7F 45 33 A2 54 40 11 38 AD 5E E4"},
    {"IUnitInfo", Steinberg::Vst::IUnitInfo::iid, "3D4BD6B5913A4FD2A886E768A5EB92C1",
     "B5 D6 4B 3D 3A 91 D2 4F A8 86 E7 68 A5 EB 92 C1", "3D 4B D6 B5 91 3A 4F D2 A8 86 E7 68 A5 EB 92 C1"},
    {"IMidiMapping", Steinberg::Vst::IMidiMapping::iid, "DF0FF9F749B74669B63AB7327ADBF5E5",
     "F7 F9 0F DF B7 49 69 46 B6 3A B7 32 7A DB F5 E5", "DF 0F F9 F7 49 B7 46 69 B6 3A B7 32 7A DB F5 E5"},
    {"IPlugView", Steinberg::IPlugView::iid, "5BC32507D06049EAA6151B522B755B29",
     "07 25 C3 5B 60 D0 EA 49 A6 15 1B 52 2B 75 5B 29", "5B C3 25 07 D0 60 49 EA A6 15 1B 52 2B 75 5B 29"},
    {"IPlugFrame", Steinberg::IPlugFrame::iid, "367FAF01AFA946938D4DA2A0ED0882A3",
     "01 AF 7F 36 A9 AF 93 46 8D 4D A2 A0 ED 08 82 A3", "36 7F AF 01 AF A9 46 93 8D 4D A2 A0 ED 08 82 A3"},
    {"IComponentHandler", Steinberg::Vst::IComponentHandler::iid, "93A0BEA30BD045DB8E890B0CC1E46AC6",
     "A3 BE A0 93 D0 0B DB 45 8E 89 0B 0C C1 E4 6A C6", "93 A0 BE A3 0B D0 45 DB 8E 89 0B 0C C1 E4 6A C6"},
    {"IComponentHandler2", Steinberg::Vst::IComponentHandler2::iid, "F040B4B3A36045ECABCDC045B4D5A2CC",
     "B3 B4 40 F0 60 A3 EC 45 AB CD C0 45 B4 D5 A2 CC", "F0 40 B4 B3 A3 60 45 EC AB CD C0 45 B4 D5 A2 CC"},
    {"IComponentHandler3", Steinberg::Vst::IComponentHandler3::iid, "69F11617D26B400DA4B6B9647B6EBBAB",
     "17 16 F1 69 6B D2 0D 40 A4 B6 B9 64 7B 6E BB AB", "69 F1 16 17 D2 6B 40 0D A4 B6 B9 64 7B 6E BB AB"},
    {"IContextMenu", Steinberg::Vst::IContextMenu::iid, "2E93C8630C9C458897DBECF5AD17817D",
     "63 C8 93 2E 9C 0C 88 45 97 DB EC F5 AD 17 81 7D", "2E 93 C8 63 0C 9C 45 88 97 DB EC F5 AD 17 81 7D"},
    {"IContextMenuTarget", Steinberg::Vst::IContextMenuTarget::iid, "3CDF2E7585D34144BF86D36BD7C4894D",
     "75 2E DF 3C D3 85 44 41 BF 86 D3 6B D7 C4 89 4D", "3C DF 2E 75 85 D3 41 44 BF 86 D3 6B D7 C4 89 4D"},
    {"IHostApplication", Steinberg::Vst::IHostApplication::iid, "58E595CCDB2D49698B6AAF8C36A664E5",
     "CC 95 E5 58 2D DB 69 49 8B 6A AF 8C 36 A6 64 E5", "58 E5 95 CC DB 2D 49 69 8B 6A AF 8C 36 A6 64 E5"},
    {"IBStream", Steinberg::IBStream::iid, "C3BF6EA2309947529B6BF9901EE33E9B",
     "A2 6E BF C3 99 30 52 47 9B 6B F9 90 1E E3 3E 9B", "C3 BF 6E A2 30 99 47 52 9B 6B F9 90 1E E3 3E 9B"},
    {"ISizeableStream", Steinberg::ISizeableStream::iid, "04F9549EE02F4E6E87E86A8747F4E17F",
     "9E 54 F9 04 2F E0 6E 4E 87 E8 6A 87 47 F4 E1 7F", "04 F9 54 9E E0 2F 4E 6E 87 E8 6A 87 47 F4 E1 7F"},
    {"IParameterChanges", Steinberg::Vst::IParameterChanges::iid, "A47796630BB64A56B44384A8466FEB9D",
     "63 96 77 A4 B6 0B 56 4A B4 43 84 A8 46 6F EB 9D", "A4 77 96 63 0B B6 4A 56 B4 43 84 A8 46 6F EB 9D"},
    {"IParamValueQueue", Steinberg::Vst::IParamValueQueue::iid, "01263A18ED074F6F98C9D3564686F9BA",
     "18 3A 26 01 07 ED 6F 4F 98 C9 D3 56 46 86 F9 BA", "01 26 3A 18 ED 07 4F 6F 98 C9 D3 56 46 86 F9 BA"},
    {"IEventList", Steinberg::Vst::IEventList::iid, "3A2C4214346349FEB2C4F397B9695A44",
     "14 42 2C 3A 63 34 FE 49 B2 C4 F3 97 B9 69 5A 44", "3A 2C 42 14 34 63 49 FE B2 C4 F3 97 B9 69 5A 44"},
    {"IAudioPresentationLatency", Steinberg::Vst::IAudioPresentationLatency::iid, "309ECE78EB7D4FAE8B2225D909FD08B6",
     "78 CE 9E 30 7D EB AE 4F 8B 22 25 D9 09 FD 08 B6", "30 9E CE 78 EB 7D 4F AE 8B 22 25 D9 09 FD 08 B6"},
    {"IPlugViewContentScaleSupport", Steinberg::IPlugViewContentScaleSupport::iid, "65ED96908AC445258AADEF7A72EA703F",
     "90 96 ED 65 C4 8A 25 45 8A AD EF 7A 72 EA 70 3F", "65 ED 96 90 8A C4 45 25 8A AD EF 7A 72 EA 70 3F"},
    {"IPlugInterfaceSupport", Steinberg::Vst::IPlugInterfaceSupport::iid, "4FB58B9E9EAA4E0FAB361C1CCCB56FEA",
     "9E 8B B5 4F AA 9E 0F 4E AB 36 1C 1C CC B5 6F EA", "4F B5 8B 9E 9E AA 4E 0F AB 36 1C 1C CC B5 6F EA"},
    {"IRunLoop", Steinberg::Linux::IRunLoop::iid, "18C3536697764F1A9C5B83857A871389",
     "66 53 C3 18 76 97 1A 4F 9C 5B 83 85 7A 87 13 89", "18 C3 53 66 97 76 4F 1A 9C 5B 83 85 7A 87 13 89"},
    {"IEventHandler", Steinberg::Linux::IEventHandler::iid, "561E65C913A0496F813A2C35654D7983",
     "C9 65 1E 56 A0 13 6F 49 81 3A 2C 35 65 4D 79 83", "56 1E 65 C9 13 A0 49 6F 81 3A 2C 35 65 4D 79 83"},
    {"ITimerHandler", Steinberg::Linux::ITimerHandler::iid, "10BDD94F41424774821FAD8FECA72CA9",
     "4F D9 BD 10 42 41 74 47 82 1F AD 8F EC A7 2C A9", "10 BD D9 4F 41 42 47 74 82 1F AD 8F EC A7 2C A9"},
};

// Each byte becomes two uppercase hex digits and a space, so the result reads like the
// windowsBytes and otherBytes columns of kPublishedIds and compares with them as a plain string.
std::string hexBytes(const Uid& id) {
  std::string text;
  for (Steinberg::int8 byte : id.bytes) {
    char hex[4];
    // The byte goes through unsigned char first, so a negative int8 such as -64 prints as C0
    // instead of a sign-extended value that would not fit the four-character buffer.
    std::snprintf(hex, sizeof hex, "%02X ", static_cast<unsigned>(static_cast<unsigned char>(byte)));
    text += hex;
  }
  // Drops the space after the last byte, matching the table strings, which have none at the end.
  text.pop_back();
  return text;
}

// Parses the 8 hex characters of word index 0 to 3 from a 32-character words string; for
// IPluginFactory, index 1 reads "52114A1F" and gives 0x52114A1F.
uint32 word(const char* words, int index) {
  // std::stoul throws if the characters are not hex, so a mistyped table entry fails the test with
  // an exception.
  return static_cast<uint32>(std::stoul(std::string(words + 8 * index, 8), nullptr, 16));
}

// Only the column for the platform being built is checked here, because the declared ids hold one
// layout per platform; the name is streamed so a failure shows which interface differs.
TEST(InterfaceIdTest, DeclaredIdsHoldThePublishedBytesOfThisPlatform) {
  for (const PublishedId& id : kPublishedIds) {
#if defined(_WIN32)
    EXPECT_EQ(hexBytes(id.declared), id.windowsBytes) << id.name;
#else
    EXPECT_EQ(hexBytes(id.declared), id.otherBytes) << id.name;
#endif
  }
}

// Checks both builders against both columns on every platform, so neither layout goes untested.
// The words and the bytes in a row must agree: for IPluginFactory, COM order stores the first word
// 7A4D811C as 1C 81 4D 7A, while the big-endian rule keeps 7A 4D 81 1C.
TEST(InterfaceIdTest, BothByteRulesGiveThePublishedBytesFromTheFourWords) {
  for (const PublishedId& id : kPublishedIds) {
    const uint32 l1 = word(id.words, 0), l2 = word(id.words, 1), l3 = word(id.words, 2), l4 = word(id.words, 3);
    EXPECT_EQ(hexBytes(Steinberg::makeUidComOrder(l1, l2, l3, l4)), id.windowsBytes) << id.name;
    EXPECT_EQ(hexBytes(Steinberg::makeUidBigEndian(l1, l2, l3, l4)), id.otherBytes) << id.name;
  }
}

// The same id must compare equal, and two different interface ids must compare unequal, when given
// as bare byte arrays.
TEST(InterfaceIdTest, IdsAreComparedAsRawBytes) {
  EXPECT_TRUE(Steinberg::iidEqual(Steinberg::Vst::IComponent::iid.bytes, Steinberg::Vst::IComponent::iid.bytes));
  EXPECT_FALSE(Steinberg::iidEqual(Steinberg::Vst::IComponent::iid.bytes, Steinberg::Vst::IEditController::iid.bytes));
}

// The expected values line up by position with the declared list below. For example, kNoInterface
// must be 0x80004002 on Windows and -1 on other platforms.
TEST(ResultCodeTest, CodesHaveThePlatformValues) {
#if defined(_WIN32)
  const std::vector<Steinberg::tresult> expected = {static_cast<Steinberg::tresult>(0x80004002),
                                                    0,
                                                    1,
                                                    static_cast<Steinberg::tresult>(0x80070057),
                                                    static_cast<Steinberg::tresult>(0x80004001),
                                                    static_cast<Steinberg::tresult>(0x80004005),
                                                    static_cast<Steinberg::tresult>(0x8000FFFF),
                                                    static_cast<Steinberg::tresult>(0x8007000E)};
#else
  const std::vector<Steinberg::tresult> expected = {-1, 0, 1, 2, 3, 4, 5, 6};
#endif
  const std::vector<Steinberg::tresult> declared = {
      Steinberg::kNoInterface,    Steinberg::kResultOk,      Steinberg::kResultFalse,    Steinberg::kInvalidArgument,
      Steinberg::kNotImplemented, Steinberg::kInternalError, Steinberg::kNotInitialized, Steinberg::kOutOfMemory};
  // Comparing the two vectors as a whole prints every code on a failure, not just the first one
  // that is wrong.
  EXPECT_EQ(declared, expected);
  // kResultTrue must be the same value as kResultOk on every platform.
  EXPECT_EQ(Steinberg::kResultTrue, Steinberg::kResultOk);
}

}  // namespace
