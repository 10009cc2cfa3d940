// The product's program and bank files (parameter form: it keeps no chunks) against files built byte by
// byte in Python (ProductPresetFiles.h, written by make_product_preset_files.py).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/plugin/HostlessPlugin.h"
#include "tests/plugin/ProductPresetFiles.h"

namespace {

namespace files = product_preset_files;

// Plain values indexed by parameter index; both loops below run to NParams(), so there must be one
// entry per parameter.
const double kPlainValues[] = {-7.5, 1.875, 25.0, 6.0, 1.0, 0.0};  // in parameter order

// Copies a whole fixture array into a vector; N comes from the array's type, so no length is
// passed.
template <std::size_t N>
std::vector<std::uint8_t> FromFixture(const unsigned char (&data)[N]) {
  return std::vector<std::uint8_t>(data, data + N);
}

std::vector<std::uint8_t> FromChunk(const IDataChunk& chunk) {
  return std::vector<std::uint8_t>(chunk.Data(), chunk.Data() + chunk.Size());
}

// The reference state: a prepared plug-in whose parameters are set one by one the way host
// automation sets them.
std::unique_ptr<VorlixBrindlemoss> PluginWithTheValues() {
  auto plugin = MakePreparedPlugin(48000.0);
  for (int i = 0; i < plugin->NParams(); ++i) SetPlain(*plugin, i, kPlainValues[i]);
  plugin->ModifyCurrentPreset(nullptr);
  return plugin;
}

// A loaded file must leave the plug-in set up as if a host had set the same values.
void ExpectLoadedLikeHostSet(VorlixBrindlemoss& loaded) {
  // Built fresh for each check, so the derived state (compressor model, EQ gains and frequency) is
  // compared with what the same values give through the host path, not with fixed numbers.
  const auto reference = PluginWithTheValues();
  for (int i = 0; i < loaded.NParams(); ++i)
    EXPECT_EQ(loaded.GetParam(i)->mPlainValue, kPlainValues[i]) << loaded.GetParam(i)->Title();
  EXPECT_EQ(loaded.mCompressorModel, reference->mCompressorModel);
  EXPECT_EQ(loaded.mEQ.mHighPassFreq, reference->mEQ.mHighPassFreq);
  EXPECT_EQ(loaded.mEQ.mLowShelfGain, reference->mEQ.mLowShelfGain);
  EXPECT_EQ(loaded.mEQ.mPeak1Gain, reference->mEQ.mPeak1Gain);
  EXPECT_STREQ(loaded.PresetTitle(0), "-");
}

// One file format as a pair of member-function pointers plus its expected bytes, so the same test
// body runs for program and bank files.
struct FileKind {
  const char* mName;
  bool (VorlixBrindlemoss::*mBuild)(IDataChunk*);
  bool (VorlixBrindlemoss::*mLoad)(const IDataChunk&);
  std::vector<std::uint8_t> mFixture;
};

TEST(ProductPresetFiles, ProgramAndBankFilesRoundTripByteExactly) {
  const FileKind kinds[] = {
      {"program file", &VorlixBrindlemoss::BuildProgramFile, &VorlixBrindlemoss::LoadProgramBytes,
       FromFixture(files::kProgram)},
      {"bank file", &VorlixBrindlemoss::BuildBankFile, &VorlixBrindlemoss::LoadBankBytes, FromFixture(files::kBank)},
  };
  for (const FileKind& kind : kinds) {
    SCOPED_TRACE(kind.mName);
    IDataChunk saved;
    // The temporary plug-in lives until the end of this full expression, so calling through the
    // member pointer on it is valid.
    ASSERT_TRUE(((*PluginWithTheValues()).*kind.mBuild)(&saved));
    EXPECT_EQ(FromChunk(saved), kind.mFixture);

    IDataChunk fixture;
    fixture.PutBytes(kind.mFixture.data(), static_cast<int>(kind.mFixture.size()));
    auto loaded = MakePreparedPlugin(48000.0);
    ASSERT_TRUE(((*loaded).*kind.mLoad)(fixture));
    ExpectLoadedLikeHostSet(*loaded);
    // Saving again after loading shows that loading keeps every value the format stores.
    IDataChunk again;
    ASSERT_TRUE(((*loaded).*kind.mBuild)(&again));
    EXPECT_EQ(FromChunk(again), kind.mFixture);
  }
}

}  // namespace
