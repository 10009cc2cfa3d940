// Program and bank files and preset source dumps, against files built byte by byte in Python
// (PresetFileFixtures.h, written by make_preset_file_fixtures.py).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "tests/framework/PresetFileFixtures.h"
#include "tests/framework/PresetFilePlug.h"

namespace {

namespace fx = preset_file_fixtures;
using Bytes = std::vector<std::uint8_t>;

const double kValues[] = {-7.5, 25.0, 1.0, 6.0, 0.25, 3.25};

template <std::size_t N>
Bytes FromFixture(const unsigned char (&data)[N]) {
  return Bytes(data, data + N);
}

IDataChunk Chunk(const Bytes& bytes) {
  IDataChunk chunk;
  chunk.PutBytes(bytes.data(), static_cast<int>(bytes.size()));
  return chunk;
}

Bytes FromChunk(const IDataChunk& chunk) { return Bytes(chunk.Data(), chunk.Data() + chunk.Size()); }

void PutBigEndian(Bytes* bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) (*bytes)[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

void PutFloat(Bytes* bytes, std::size_t at, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  PutBigEndian(bytes, at, bits);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The source dumps are text files, written with the platform's line ends (CR LF on Windows).
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FileExists(const std::string& path) { return std::ifstream(path).good(); }

// Everything a load may change, to show that a refused one changed nothing.
struct Observed {
  std::vector<double> mValues;
  std::vector<std::string> mNames;
  std::vector<bool> mInUse;
  std::vector<Bytes> mData;
  int mPresetIndex = 0;
  int mProgramChanges = 0;
  std::size_t mChanges = 0;  // values announced to the plug-in

  bool SameState(const Observed& o) const {
    return mValues == o.mValues && mNames == o.mNames && mInUse == o.mInUse && mData == o.mData &&
           mPresetIndex == o.mPresetIndex && mProgramChanges == o.mProgramChanges;
  }
};

Observed Observe(const FakePlug& plug) {
  Observed o;
  for (int i = 0; i < plug.NParams(); ++i) o.mValues.push_back(plug.GetParam(i)->mPlainValue);
  for (int p = 0; p < plug.NPresets(); ++p) {
    o.mNames.push_back(plug.GetPreset(p)->mPresetName);
    o.mInUse.push_back(plug.GetPreset(p)->mInUse);
    o.mData.push_back(FromChunk(plug.GetPreset(p)->mData));
  }
  o.mPresetIndex = plug.PresetIndex();
  o.mChanges = plug.mChanges.size();
  o.mProgramChanges = plug.mProgramChanges;
  return o;
}

class TestPlug : public PresetFilePlug {
 public:
  using PresetFilePlug::PresetFilePlug;

  // The values of kValues, stored in preset 0 under the name "Warm".
  void TakeWarmValues() {
    for (int i = 0; i < NParams(); ++i) GetParam(i)->mPlainValue = kValues[i];
    ModifyCurrentPreset("Warm");
  }
};

const std::vector<double> kWarm(std::begin(kValues), std::end(kValues));

class PresetFiles : public testing::Test {
 protected:
  std::string TempPath(const char* name) const {
    return testing::TempDir() + testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
  }
};

TEST_F(PresetFiles, ChunkFormsRoundTripByteExactly) {
  TestPlug saved(true);
  saved.TakeWarmValues();
  IDataChunk program;
  ASSERT_TRUE(saved.BuildProgramFile(&program));
  EXPECT_EQ(FromChunk(program), FromFixture(fx::kChunkProgram));  // 60 + 8 + 48 bytes, byte size 116
  IDataChunk bank;
  ASSERT_TRUE(saved.BuildBankFile(&bank));
  EXPECT_EQ(FromChunk(bank), FromFixture(fx::kChunkBank));

  // Through files, as a user saves and loads them.
  const std::string programPath = TempPath("warm.fxp");
  ASSERT_TRUE(saved.SaveProgramFile(programPath.c_str()));
  EXPECT_EQ(ReadBytes(programPath), std::string(std::begin(fx::kChunkProgram), std::end(fx::kChunkProgram)));
  TestPlug loaded(true);
  ASSERT_TRUE(loaded.LoadProgramFile(programPath.c_str()));
  EXPECT_EQ(loaded.Values(), kWarm);
  EXPECT_STREQ(loaded.PresetTitle(0), "Warm");
  EXPECT_EQ(FromChunk(loaded.GetPreset(0)->mData), FromChunk(saved.GetPreset(0)->mData));
  EXPECT_EQ(loaded.mProgramChanges, 1);
  EXPECT_GE(loaded.mChanges.size(), 6u);  // the plug-in hears of every restored value

  TestPlug fromBank(true);
  ASSERT_TRUE(fromBank.LoadBankBytes(Chunk(FromFixture(fx::kChunkBank))));
  EXPECT_EQ(fromBank.Values(), kWarm);
  EXPECT_STREQ(fromBank.PresetTitle(0), "Warm");
  EXPECT_FALSE(fromBank.GetPreset(1)->mInUse);
  EXPECT_STREQ(fromBank.PresetTitle(1), "empty");
  EXPECT_EQ(fromBank.mProgramChanges, 1);
}

TEST_F(PresetFiles, ParameterFormsRoundTrip) {
  TestPlug saved(false);
  saved.TakeWarmValues();
  IDataChunk program;
  ASSERT_TRUE(saved.BuildProgramFile(&program));
  EXPECT_EQ(FromChunk(program), FromFixture(fx::kParamProgram));
  TestPlug loaded(false);
  ASSERT_TRUE(loaded.LoadProgramBytes(program));
  EXPECT_EQ(loaded.Values(), kWarm);
  EXPECT_STREQ(loaded.PresetTitle(0), "Warm");

  // Two records: "Warm", then one without a name for a preset not in use; the current program is 1.
  TestPlug fromBank(false);
  ASSERT_TRUE(fromBank.LoadBankBytes(Chunk(FromFixture(fx::kParamBank))));
  EXPECT_EQ(fromBank.PresetIndex(), 1);
  EXPECT_EQ(fromBank.Values(), (std::vector<double>{15.0, 0.0, 0.0, 0.0, 1.0, 10.0}));
  EXPECT_STREQ(fromBank.PresetTitle(0), "Warm");
  EXPECT_STREQ(fromBank.PresetTitle(1), "user preset 1");
  ASSERT_TRUE(fromBank.ApplyPreset(0));
  EXPECT_EQ(fromBank.Values(), kWarm);
  EXPECT_EQ(fromBank.mProgramChanges, 1);

  // Saved again and loaded into a third instance, the bank gives the same presets.
  IDataChunk bank;
  ASSERT_TRUE(fromBank.BuildBankFile(&bank));
  EXPECT_EQ(bank.Size(), 156 + 2 * (56 + 24));
  TestPlug again(false);
  ASSERT_TRUE(again.LoadBankBytes(bank));
  for (int p = 0; p < 2; ++p) {
    EXPECT_STREQ(again.PresetTitle(p), fromBank.PresetTitle(p));
    EXPECT_EQ(FromChunk(again.GetPreset(p)->mData), FromChunk(fromBank.GetPreset(p)->mData));
  }
}

// With no preset to keep the values in, the loaded values still reach the plug-in's derived settings.
TEST_F(PresetFiles, WithoutAPresetALoadedProgramIsStillAnnounced) {
  TestPlug plug(false, 0);
  ASSERT_TRUE(plug.LoadProgramBytes(Chunk(FromFixture(fx::kParamProgram))));
  EXPECT_EQ(plug.Values(), kWarm);
  EXPECT_EQ(plug.mChanges.size(), 6u);
  EXPECT_EQ(plug.mProgramChanges, 1);
}

struct Refusal {
  const char* mName;
  bool mUsesChunks;
  Bytes mFile;
  // A preset list is read through the live parameters and put back when it fails, which announces
  // the (unchanged) values to the plug-in again. Every other refusal happens before any value is set.
  bool mMayAnnounce = false;
};

Bytes Edited(Bytes bytes, const std::function<void(Bytes*)>& edit) {
  edit(&bytes);
  return bytes;
}

void ExpectRefused(const Refusal& r, bool (TestPlug::*load)(const IDataChunk&)) {
  TestPlug plug(r.mUsesChunks);
  plug.TakeWarmValues();
  const Observed before = Observe(plug);
  EXPECT_FALSE((plug.*load)(Chunk(r.mFile))) << r.mName;
  const Observed after = Observe(plug);
  EXPECT_TRUE(after.SameState(before)) << r.mName << ": a refused file changed the instance";
  if (!r.mMayAnnounce) {
    EXPECT_EQ(after.mChanges, before.mChanges) << r.mName;
  }
}

TEST_F(PresetFiles, RefusedProgramFilesChangeNothing) {
  const Bytes chunk = FromFixture(fx::kChunkProgram);
  const Bytes plain = FromFixture(fx::kParamProgram);
  const Refusal refusals[] = {
      {"another plug-in id", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 16, 0x41626364); })},
      {"five parameters", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 24, 5); })},
      {"55 bytes", false, Bytes(plain.begin(), plain.begin() + 55)},
      {"chunk form without chunks", false, chunk},
      {"another form", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 8, 0x46784278); })},
      {"format version 2", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 12, 2); })},
      {"not a CcnK container", false, Edited(plain, [](Bytes* b) { (*b)[0] = 'X'; })},
      {"floats cut short", false, Bytes(plain.begin(), plain.end() - 1)},
      // The chunk state runs out after two and a half values.
      {"short chunk state", true, Bytes(chunk.begin(), chunk.begin() + 60 + 8 + 20)},
      {"chunk header cut short", true, Bytes(chunk.begin(), chunk.begin() + 64)},
      {"no state length", true, Bytes(chunk.begin(), chunk.begin() + 58)},
  };
  for (const Refusal& r : refusals) ExpectRefused(r, &TestPlug::LoadProgramBytes);
}

TEST_F(PresetFiles, RefusedBankFilesChangeNothing) {
  const Bytes chunk = FromFixture(fx::kChunkBank);
  const Bytes plain = FromFixture(fx::kParamBank);
  std::vector<Refusal> refusals = {
      {"another plug-in id", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 16, 0x41626364); })},
      {"chunk form without chunks", false, chunk},
      {"another form", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 8, 0x46784278); })},
      // Three programs for two presets: the extra record has nowhere to go.
      {"more programs than presets", false,
       Edited(plain,
              [](Bytes* b) {
                PutBigEndian(b, 24, 3);
                b->insert(b->end(), b->begin() + 156, b->begin() + 236);
              })},
      {"current program outside the presets", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 28, 2); })},
      // The second record is bad: the first must not have been taken either.
      {"second record with five parameters", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 236 + 24, 5); })},
      {"second record of another form", false, Edited(plain, [](Bytes* b) { PutBigEndian(b, 236 + 8, 0x46504368); })},
  };
  for (std::size_t length = 0; length < chunk.size(); ++length)
    refusals.push_back({"chunk bank cut short", true, Bytes(chunk.begin(), chunk.begin() + length), true});
  for (std::size_t length = 0; length < plain.size(); ++length)
    refusals.push_back({"parameter bank cut short", false, Bytes(plain.begin(), plain.begin() + length)});
  for (const Refusal& r : refusals) ExpectRefused(r, &TestPlug::LoadBankBytes);
}

// A parameter-form bank that counts no programs holds no records: the current program is applied
// again and announced once, and nothing in the presets changes.
TEST_F(PresetFiles, BankWithoutProgramsAppliesTheCurrentPreset) {
  const Bytes plain = FromFixture(fx::kParamBank);
  const Bytes header(plain.begin(), plain.begin() + 156);
  for (const std::int32_t programs : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
    SCOPED_TRACE(programs);
    TestPlug plug(false);
    plug.TakeWarmValues();
    plug.GetParam(0)->mPlainValue = 9.0;  // the live values have left preset 0
    const Observed before = Observe(plug);
    const Bytes bank = Edited(header, [programs](Bytes* b) {
      PutBigEndian(b, 24, static_cast<std::uint32_t>(programs));
      PutBigEndian(b, 28, 0);
    });
    bool loaded = false;
    EXPECT_NO_THROW(loaded = plug.LoadBankBytes(Chunk(bank)));
    EXPECT_TRUE(loaded);
    EXPECT_EQ(plug.Values(), kWarm);
    EXPECT_EQ(plug.PresetIndex(), 0);
    EXPECT_EQ(plug.mProgramChanges, before.mProgramChanges + 1);
    const Observed after = Observe(plug);
    EXPECT_EQ(after.mNames, before.mNames);
    EXPECT_EQ(after.mInUse, before.mInUse);
    EXPECT_EQ(after.mData, before.mData);
  }
}

TEST_F(PresetFiles, FileLevelRefusals) {
  TestPlug plug(false);
  EXPECT_FALSE(plug.LoadProgramFile(nullptr));
  EXPECT_FALSE(plug.LoadProgramFile(""));
  EXPECT_FALSE(plug.LoadBankFile(TempPath("missing.fxb").c_str()));
  EXPECT_FALSE(plug.SaveProgramFile(""));
  EXPECT_FALSE(plug.SaveBankFile((TempPath("no-such-folder") + "/bank.fxb").c_str()));

  // A valid program file with a tail that makes it one byte larger than any file the loaders read.
  const std::string huge = TempPath("huge.fxp");
  {
    std::ofstream out(huge, std::ios::binary);
    out.write(reinterpret_cast<const char*>(fx::kParamProgram), sizeof fx::kParamProgram);
    out.seekp(IPlugBase::kMaxPresetFileBytes);
    out.put('\0');
  }
  const Observed before = Observe(plug);
  EXPECT_FALSE(plug.LoadProgramFile(huge.c_str()));
  EXPECT_TRUE(Observe(plug).SameState(before));
  std::remove(huge.c_str());
}

TEST_F(PresetFiles, FloatsAreLimitedAndAFullNameNeedsNoTerminator) {
  Bytes file = FromFixture(fx::kParamProgram);
  std::memcpy(&file[28], "abcdefghijklmnopqrstuvwxyz01", 28);
  PutFloat(&file, 56 + 0 * 4, std::numeric_limits<float>::quiet_NaN());  // Gain: its default
  PutFloat(&file, 56 + 1 * 4, 2.0f);                                     // Amount: the top
  PutFloat(&file, 56 + 4 * 4, -1.0f);                                    // Mix: the bottom
  PutFloat(&file, 56 + 5 * 4, std::numeric_limits<float>::infinity());   // Drive: the top
  TestPlug plug(false);
  ASSERT_TRUE(plug.LoadProgramBytes(Chunk(file)));
  EXPECT_EQ(plug.Values(), (std::vector<double>{0.0, 100.0, 1.0, 6.0, 0.0, 10.0}));
  EXPECT_STREQ(plug.PresetTitle(0), "abcdefghijklmnopqrstuvwxyz01");
}

TEST_F(PresetFiles, PresetSourceLines) {
  TestPlug plug(false);
  plug.TakeWarmValues();
  plug.GetParam(3)->mPlainValue = 6.5;  // an enum between two values writes its integer part
  const char* names[] = {"kGain", "kAmount", "kAuto", "kType", "kMix", "kDrive"};
  const std::string path = TempPath("source.cpp");
  ASSERT_TRUE(plug.WritePresetSource(path.c_str(), names));
  EXPECT_EQ(ReadText(path),
            "  MakePresetFromNamedParams(\"name\", 6,\n    kGain, -7.500000,\n    kAmount, 25,\n    kAuto, true,\n"
            "    kType, 6,\n    kMix, 0.250000,\n    kDrive, 3.250000);\n");

  const char* missing[] = {"kGain", "kAmount", nullptr, "kType", "kMix", "kDrive"};
  const std::string notWritten = TempPath("not-written.cpp");
  EXPECT_FALSE(plug.WritePresetSource(notWritten.c_str(), missing));
  EXPECT_FALSE(plug.WritePresetSource(notWritten.c_str(), nullptr));
  EXPECT_FALSE(FileExists(notWritten));
}

// Base64 and the escaped names against Python's base64 module; the second state is longer than a
// 1024-byte text buffer could hold.
TEST_F(PresetFiles, PresetBlobLines) {
  TestPlug plug(false);
  plug.TakeWarmValues();
  const std::string current = TempPath("current.cpp");
  ASSERT_TRUE(plug.WriteCurrentPresetBlob(current.c_str()));
  EXPECT_EQ(ReadText(current), fx::kCurrentBlob);

  IDataChunk longState;
  longState.PutBytes(fx::kLongState, sizeof fx::kLongState);
  plug.AddPresetFromState(fx::kOddName, &longState);
  const std::string all = TempPath("all.cpp");
  ASSERT_TRUE(plug.WriteAllPresetBlobs(all.c_str()));
  EXPECT_EQ(ReadText(all), fx::kAllBlobs);

  // No preset at all: there is no current one to write.
  TestPlug none(false, 0);
  const std::string notWritten = TempPath("none.cpp");
  EXPECT_FALSE(none.WriteCurrentPresetBlob(notWritten.c_str()));
  EXPECT_FALSE(FileExists(notWritten));
}

TEST(ChunkHeader, WrittenAndReadBack) {
  IDataChunk chunk;
  ASSERT_TRUE(IPlugBase::WriteChunkHeader(&chunk));
  ASSERT_EQ(chunk.Size(), 8);
  EXPECT_EQ(std::memcmp(chunk.Data(), "tffp", 4), 0);
  int pos = 0;
  EXPECT_EQ(IPlugBase::ReadChunkHeader(&chunk, &pos), 0x00010000);
  EXPECT_EQ(pos, 8);

  IDataChunk cut;
  cut.PutBytes(chunk.Data(), 6);
  pos = 0;
  EXPECT_EQ(IPlugBase::ReadChunkHeader(&cut, &pos), 0);
  EXPECT_EQ(pos, -1);
  pos = 4;  // not a header: the position stays
  EXPECT_EQ(IPlugBase::ReadChunkHeader(&chunk, &pos), 0);
  EXPECT_EQ(pos, 4);
}

}  // namespace
