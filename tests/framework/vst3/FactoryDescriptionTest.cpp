// What a host reads from the module's factory: the factory and class descriptions byte for byte, the class
// identifier in both byte rules, and the one factory shared until its last release.
#include "framework/vst3/PluginFactoryEntry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace Steinberg;

using Bytes = std::vector<unsigned char>;

// `text` followed by zero bytes up to `size`.
Bytes field(const std::string& text, size_t size) {
  // The text's bytes without a terminating zero, then zeros up to size; longer text is cut to
  // size.
  Bytes bytes(text.begin(), text.end());
  bytes.resize(size, 0);
  return bytes;
}

// Least significant byte first, so 16 becomes the bytes 0x10, 0, 0, 0.
Bytes littleEndian(uint32 value) {
  return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
          static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

Bytes join(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

template <class T>
Bytes bytesOf(const T& value) {
  // Copies the object's raw memory, padding included, so the exact layout is compared.
  const auto* first = reinterpret_cast<const unsigned char*>(&value);
  return Bytes(first, first + sizeof value);
}

// Both tables hold the same identifier. The Windows one reverses the first four bytes and swaps
// each of the next two byte pairs, leaving the last eight unchanged.
const Bytes kClassIdMacAndLinux = {0xF2, 0xAE, 0xE7, 0x0D, 0x00, 0xDE, 0x4F, 0x4E,
                                   'V',  'r',  'l',  'x',  'V',  'r',  'B',  'm'};
const Bytes kClassIdWindows = {0x0D, 0xE7, 0xAE, 0xF2, 0xDE, 0x00, 0x4E, 0x4F, 'V', 'r', 'l', 'x', 'V', 'r', 'B', 'm'};

class FactoryDescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GetPluginFactory hands over a reference, and adopt takes it without adding another.
    factory = IPtr<IPluginFactory>::adopt(GetPluginFactory());
    ASSERT_TRUE(factory);
  }
  IPtr<IPluginFactory> factory;
};

TEST_F(FactoryDescriptionTest, FactoryDescriptionIsByteForByte) {
  PFactoryInfo info;
  // Filling with 0xAA makes any byte the factory leaves unwritten, such as missing zero padding,
  // fail the comparison.
  std::memset(&info, 0xAA, sizeof info);
  ASSERT_EQ(factory->getFactoryInfo(&info), kResultOk);
  // Name, URL and email fields of 64, 256 and 128 bytes, then the flags word 16.
  const Bytes expected =
      join({field("Vorlix", 64), field(VB_MAKER_URL, 256), field(VB_MAKER_EMAIL, 128), littleEndian(16)});
  EXPECT_EQ(bytesOf(info), expected);
}

TEST_F(FactoryDescriptionTest, ClassDescriptionIsByteForByteWithAnEmptyVendor) {
  IPtr<IPluginFactory2> factory2 = queryInterfaceOf<IPluginFactory2>(factory.get());
  ASSERT_TRUE(factory2);
  ASSERT_EQ(factory->countClasses(), 1);
  PClassInfo2 info;
  std::memset(&info, 0xAA, sizeof info);
  ASSERT_EQ(factory2->getClassInfo2(0, &info), kResultOk);
  // Class id, cardinality, category, name, class flags 2, subcategories, an empty vendor, version
  // and SDK version, each string zero-padded to its field size.
  const Bytes expected = join({kClassIdMacAndLinux, littleEndian(0x7FFFFFFF), field("Audio Module Class", 32),
                               field("VorlixBrindlemoss", 64), littleEndian(2), field("Fx", 128), field("", 64),
                               field("1.1.1", 64), field("VST 3.5.2", 64)});
  EXPECT_EQ(bytesOf(info), expected);
  // Index 1 is past the only class and is refused.
  EXPECT_EQ(factory2->getClassInfo2(1, &info), kInvalidArgument);
}

TEST_F(FactoryDescriptionTest, ClassIdFollowsEachPlatformsByteRule) {
  EXPECT_EQ(bytesOf(makeUidBigEndian(kClassIdWord1, kClassIdWord2, kMakerCode, kPluginCode)), kClassIdMacAndLinux);
  EXPECT_EQ(bytesOf(makeUidComOrder(kClassIdWord1, kClassIdWord2, kMakerCode, kPluginCode)), kClassIdWindows);
#if defined(_WIN32)
  EXPECT_EQ(bytesOf(kPluginClassId), kClassIdWindows);
#else
  EXPECT_EQ(bytesOf(kPluginClassId), kClassIdMacAndLinux);
#endif
}

TEST_F(FactoryDescriptionTest, OneFactoryIsSharedUntilItsLastRelease) {
  IPluginFactory* second = GetPluginFactory();
  EXPECT_EQ(second, factory.get());
  EXPECT_EQ(second->countClasses(), 1);
  // Releasing this second reference leaves 1, the fixture's, which shows both calls counted on one
  // object.
  EXPECT_EQ(second->release(), 1u);
  IPluginFactory* first = factory.get();
  first->addRef();
  factory.reset();
  // The reference taken before reset keeps the factory alive, so its last release can be seen
  // returning 0.
  EXPECT_EQ(first->release(), 0u);
  // A later call builds a fresh factory with the class registered again.
  factory = IPtr<IPluginFactory>::adopt(GetPluginFactory());
  ASSERT_TRUE(factory);
  EXPECT_EQ(factory->countClasses(), 1);
}

}  // namespace
