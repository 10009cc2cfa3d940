/*
 * Tests how IDataChunk encodes values and strings, and how FakePlug writes, reads, compares and
 * stores parameter state and presets. The ParamState fixture defines six identical parameters on a
 * source and a target FakePlug, so state written by one can be read by the other. Presets reuses
 * that fixture to capture, apply, edit and serialize preset slots. In a serialized preset list
 * each slot is a length-prefixed name and an in-use byte, followed by its state when the slot is
 * in use. Several tests cut a valid buffer at every length and check that a failed read changes
 * neither values nor presets.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "framework/IDataChunk.h"
#include "tests/framework/FakePlug.h"

namespace {

// Non-finite stored values, which ReadState is expected to replace with each parameter's default
// rather than clamp.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Copies the chunk's whole contents so a chunk can be compared with EXPECT_EQ against a hand-built
// byte vector.
std::vector<std::uint8_t> Bytes(const IDataChunk& chunk) {
  return std::vector<std::uint8_t>(chunk.Data(), chunk.Data() + chunk.Size());
}

template <class T>
void Append(std::vector<std::uint8_t>* bytes, const T& value) {
  // Appends the value's in-memory bytes; the expected layouts built with this assume the chunk
  // stores values in the same native order.
  const auto* p = reinterpret_cast<const std::uint8_t*>(&value);
  bytes->insert(bytes->end(), p, p + sizeof value);
}

// Wraps raw bytes in a chunk so readers can be fed hand-made or malformed input.
IDataChunk ChunkOf(const std::vector<std::uint8_t>& bytes) {
  IDataChunk chunk;
  chunk.PutBytes(bytes.data(), static_cast<int>(bytes.size()));
  return chunk;
}

TEST(IDataChunk, ValuesAndStrings) {
  IDataChunk chunk;
  EXPECT_TRUE(chunk.Put(std::int32_t{7}));
  EXPECT_TRUE(chunk.PutStr("abc"));
  // An empty string still writes its 4-byte length of 0, so the chunk holds 4 + 4 + 3 + 4 = 15
  // bytes and no terminators.
  EXPECT_TRUE(chunk.PutStr(""));
  std::vector<std::uint8_t> expected;
  Append(&expected, std::int32_t{7});
  Append(&expected, std::int32_t{3});
  expected.insert(expected.end(), {'a', 'b', 'c'});
  Append(&expected, std::int32_t{0});
  EXPECT_EQ(Bytes(chunk), expected);

  std::int32_t value = 0;
  // Starts non-empty so the check below shows that reading an empty string overwrites the text.
  std::string text = "x";
  int pos = chunk.Get(&value, 0);
  EXPECT_EQ(value, 7);
  pos = chunk.GetStr(&text, pos);
  EXPECT_EQ(text, "abc");
  pos = chunk.GetStr(&text, pos);
  EXPECT_EQ(text, "");
  // Each Get returns the position just past what it read, so after three reads the position is 15,
  // the end of the chunk.
  EXPECT_EQ(pos, chunk.Size());
  EXPECT_EQ(chunk.Get(&value, pos), -1);
  // Reading at the end or at a negative position returns -1 instead of a position.
  EXPECT_EQ(chunk.Get(&value, -4), -1);
  EXPECT_FALSE(chunk.PutBytes("x", -1));

  // Appending a chunk to itself must copy its original 15 bytes, giving 30.
  EXPECT_TRUE(chunk.PutChunk(chunk));
  EXPECT_EQ(chunk.Size(), 2 * static_cast<int>(expected.size()));
}

TEST(IDataChunk, BadStringsFail) {
  std::string text;
  std::vector<std::uint8_t> negative;
  Append(&negative, std::int32_t{-1});
  EXPECT_EQ(ChunkOf(negative).GetStr(&text, 0), -1);

  std::vector<std::uint8_t> tooLong;
  // A length far larger than the one byte that follows must fail rather than read past the end.
  Append(&tooLong, std::int32_t{0x7FFFFFFF});
  tooLong.push_back('a');
  EXPECT_EQ(ChunkOf(tooLong).GetStr(&text, 0), -1);

  std::vector<std::uint8_t> withNul;
  Append(&withNul, std::int32_t{4});
  withNul.insert(withNul.end(), {'a', 0, 'b', 'c'});
  // The four declared bytes are consumed, so the position is 4 + 4 = 8, but the text stops at the
  // embedded NUL and holds only "a".
  EXPECT_EQ(ChunkOf(withNul).GetStr(&text, 0), 8);
  EXPECT_EQ(text, "a");
  // Two bytes cannot hold the 4-byte length, so the read fails.
  EXPECT_EQ(ChunkOf({1, 2}).GetStr(&text, 0), -1);
}

// Six parameters like the product's: ranges with negative and positive ends.
class ParamState : public ::testing::Test {
 protected:
  // Both plugs get the same definitions so a state written by the source lines up index for index
  // with the target.
  static void Define(FakePlug* plug) {
    plug->GetParam(0)->DefineDouble("Input Gain", 0, -15, 15, 0.1, "dB");
    plug->GetParam(1)->DefineDouble("Output Gain", 0, -15, 15, 0.1, "dB");
    plug->GetParam(2)->DefineDouble("Amount", 50, 0, 100, 0.1, "%");
    plug->GetParam(3)->DefineEnum("Track Type", 0, 14);
    plug->GetParam(4)->DefineBool("Auto In", false);
    plug->GetParam(5)->DefineDouble("Range", 5, 1, 10, 0.1);
  }
  void SetUp() override {
    Define(&source);
    Define(&target);
    // Each value is inside its range and differs from the default, so a successful round trip is
    // visible; they are set directly on mPlainValue.
    const double values[] = {-3.5, 12.25, 75, 6.5, 1, 2.5};
    for (int i = 0; i < 6; ++i) source.GetParam(i)->mPlainValue = values[i];
  }
  std::vector<double> Values(const FakePlug& plug) const {
    std::vector<double> v;
    for (int i = 0; i < plug.NParams(); ++i) v.push_back(plug.GetParam(i)->mPlainValue);
    return v;
  }
  FakePlug source{6};
  FakePlug target{6};
};

TEST_F(ParamState, ExactByteLayoutAndRoundTrip) {
  IDataChunk state;
  ASSERT_TRUE(source.WriteState(&state));
  std::vector<std::uint8_t> expected;
  // No header: WriteState writes each parameter's plain value as one double in index order, 6 x 8
  // = 48 bytes.
  for (double v : {-3.5, 12.25, 75.0, 6.5, 1.0, 2.5}) Append(&expected, v);
  EXPECT_EQ(Bytes(state), expected);
  EXPECT_EQ(state.Size(), 48);

  EXPECT_EQ(target.ReadState(&state, 0), 48);
  EXPECT_EQ(Values(target), Values(source));
  std::vector<FakePlug::Change> announced;
  // Reading announces one change per parameter, in index order, tagged as a restore.
  for (int i = 0; i < 6; ++i) announced.push_back({i, kSourceRestore});
  EXPECT_EQ(target.mChanges, announced);
}

TEST_F(ParamState, StateAtAnOffsetIsRead) {
  IDataChunk chunk;
  chunk.PutStr("hdr");
  source.WriteState(&chunk);
  // The "hdr" string takes 4 + 3 = 7 bytes, so the state starts at 7 and the read returns 7 + 48 =
  // 55.
  EXPECT_EQ(target.UnserializeParams(&chunk, 7), 55);
  EXPECT_EQ(Values(target), Values(source));
}

TEST_F(ParamState, EveryCutPointFailsAndChangesNothing) {
  IDataChunk full;
  source.WriteState(&full);
  const std::vector<double> before = Values(target);
  // Every prefix shorter than 48 bytes must fail without changing any value, so the length is
  // checked before anything is assigned.
  for (int size = 0; size < 48; ++size) {
    IDataChunk cut;
    cut.PutBytes(full.Data(), size);
    EXPECT_EQ(target.ReadState(&cut, 0), -1) << size;
    EXPECT_EQ(Values(target), before) << size;
  }
  // From offset 1 only 47 bytes remain, so this fails like a cut chunk; a negative offset and a
  // null chunk fail the same way.
  EXPECT_EQ(target.ReadState(&full, 1), -1);
  EXPECT_EQ(target.ReadState(&full, -8), -1);
  EXPECT_EQ(target.ReadState(nullptr, 0), -1);
  EXPECT_EQ(Values(target), before);
  EXPECT_TRUE(target.mChanges.empty());
}

TEST_F(ParamState, StoredValuesAreLimitedAndNonFiniteOnesTakeTheDefault) {
  std::vector<std::uint8_t> bytes;
  for (double v : {99.0, -99.0, kNaN, kInf, -kInf, 0.5}) Append(&bytes, v);
  const IDataChunk chunk = ChunkOf(bytes);
  ASSERT_EQ(target.ReadState(&chunk, 0), 48);
  // Traced per index: 99 clamps to the maximum 15, -99 to the minimum -15, NaN takes the default
  // 50, +Inf the enum default 0, -Inf the bool default 0, and 0.5 rises to Range's minimum 1.
  EXPECT_EQ(Values(target), (std::vector<double>{15, -15, 50, 0, 0, 1}));
}

TEST_F(ParamState, StateMatchesToSinglePrecision) {
  std::vector<double> stored = Values(source);
  // The second argument is the index in the array where the stored values begin.
  EXPECT_TRUE(source.StateMatches(stored.data(), 0));
  stored[2] += 1e-9;  // below single precision
  EXPECT_TRUE(source.StateMatches(stored.data(), 0));

  source.GetParam(4)->mPlainValue = 1.0;
  std::vector<double> padded = {7.0};
  padded.insert(padded.end(), stored.begin(), stored.end());
  // Index 1 skips the leading 7.0, so the bool parameter 4 sits at padded[5]; a 1e-6 difference
  // still matches while 1e-4 does not.
  padded[1 + 4] = 1.0 - 1e-6;
  EXPECT_TRUE(source.StateMatches(padded.data(), 1));
  padded[1 + 4] = 1.0 - 1e-4;
  EXPECT_FALSE(source.StateMatches(padded.data(), 1));
  padded[1 + 4] = 1e300;  // beyond float range: no match, no undefined conversion
  EXPECT_FALSE(source.StateMatches(padded.data(), 1));
  // A plug with no parameters matches anything, even a null array.
  EXPECT_TRUE(FakePlug(0).StateMatches(nullptr, 0));
}

// Uses the same source and target; as the second capture below shows, each has only one preset
// slot.
class Presets : public ParamState {};

TEST_F(Presets, CaptureAndApplyTheOnePreset) {
  source.CapturePresets("-", 1);
  const IPresetSlot* preset = source.GetPreset(0);
  EXPECT_TRUE(preset->mInUse);
  EXPECT_STREQ(preset->mPresetName, "-");
  IDataChunk current;
  source.WriteState(&current);
  EXPECT_EQ(Bytes(preset->mData), Bytes(current));
  // The only slot is already in use, so this capture changes nothing and the title stays "-".
  source.CapturePresets("again", 1);  // no free preset left
  EXPECT_STREQ(source.PresetTitle(0), "-");

  EXPECT_FALSE(source.ApplyPreset(1));
  EXPECT_FALSE(source.ApplyPreset(-1));
  source.GetParam(0)->mPlainValue = 4.0;
  auto* editor = new FakeEditor;
  source.BindGraphics(editor);
  // Drops whatever binding pushed, so only the six pushes made by applying the preset are counted.
  editor->mPushes.clear();
  ASSERT_TRUE(source.ApplyPreset(0));
  // Applying the preset restores the captured -3.5 over the 4.0 set above.
  EXPECT_EQ(source.GetParam(0)->mPlainValue, -3.5);
  EXPECT_EQ(editor->mPushes.size(), 6u);
  EXPECT_TRUE(source.ApplyPresetNamed("-"));
  EXPECT_FALSE(source.ApplyPresetNamed("missing"));
  EXPECT_FALSE(source.ApplyPresetNamed(""));
  EXPECT_FALSE(source.ApplyPresetNamed(nullptr));
}

TEST_F(Presets, ApplyingAnEmptyPresetStoresTheCurrentValuesUnderAUserName) {
  // Two preset slots, none captured, so both start unused.
  FakePlug plug(6, "1-1 2-2", 2);
  Define(&plug);
  plug.GetParam(2)->mPlainValue = 33.0;
  // Applying an unused slot loads nothing: it stores the current 48-byte state there, announces no
  // change and makes it the current preset.
  ASSERT_TRUE(plug.ApplyPreset(1));
  EXPECT_STREQ(plug.PresetTitle(1), "user preset 1");
  EXPECT_EQ(plug.GetParam(2)->mPlainValue, 33.0);
  EXPECT_TRUE(plug.mChanges.empty());
  EXPECT_EQ(plug.GetPreset(1)->mData.Size(), 48);
  EXPECT_EQ(plug.PresetIndex(), 1);
  ASSERT_TRUE(plug.ApplyPreset(0));
  // The number in the name is not the slot index: slot 1, named first, got 1 and slot 0, named
  // next, gets 2.
  EXPECT_STREQ(plug.PresetTitle(0), "user preset 2");
}

TEST_F(Presets, WritingIntoAPresetReplacesItsState) {
  source.CapturePresets("-", 1);
  source.GetParam(0)->mPlainValue = 9.0;
  source.ModifyCurrentPreset("edited");
  // A null name keeps the name set by the previous call.
  source.ModifyCurrentPreset(nullptr);
  const IPresetSlot* preset = source.GetPreset(0);
  EXPECT_EQ(preset->mData.Size(), 48);
  EXPECT_STREQ(preset->mPresetName, "edited");
  double first = 0;
  preset->mData.Get(&first, 0);
  EXPECT_EQ(first, 9.0);

  // The preset list stays readable after the edit.
  IDataChunk list;
  ASSERT_TRUE(source.SerializePresets(&list));
  // Reading the list also applies the current preset, which sets the target's first value to 9.0.
  EXPECT_EQ(target.UnserializePresets(&list, 0), list.Size());
  EXPECT_EQ(target.GetParam(0)->mPlainValue, 9.0);
}

TEST_F(Presets, CutPresetStateIsNotApplied) {
  std::vector<std::uint8_t> shortState(20, 0);
  const IDataChunk cut = ChunkOf(shortState);
  // Twenty bytes are fewer than the 48 a state needs, so applying this preset must fail.
  target.AddPresetFromState("cut", &cut);
  const std::vector<double> before = Values(target);
  EXPECT_FALSE(target.ApplyPreset(0));
  EXPECT_EQ(Values(target), before);
}

TEST_F(Presets, PresetListLayoutAndRoundTrip) {
  FakePlug plug(6, "1-1 2-2", 2);
  Define(&plug);
  plug.CapturePresets("-", 1);
  IDataChunk list;
  ASSERT_TRUE(plug.SerializePresets(&list));
  // Slot 0 is length 1, "-", in-use byte 1 and its 48-byte state; slot 1 is length 5, "empty" and
  // in-use byte 0 with no state, 64 bytes in all.
  ASSERT_EQ(list.Size(), 4 + 1 + 1 + 48 + 4 + 5 + 1);
  std::vector<std::uint8_t> expected;
  Append(&expected, std::int32_t{1});
  expected.push_back('-');
  expected.push_back(1);
  const std::vector<std::uint8_t> state = Bytes(plug.GetPreset(0)->mData);
  expected.insert(expected.end(), state.begin(), state.end());
  Append(&expected, std::int32_t{5});
  expected.insert(expected.end(), {'e', 'm', 'p', 't', 'y', 0});
  EXPECT_EQ(Bytes(list), expected);

  FakePlug copy(6, "1-1 2-2", 2);
  Define(&copy);
  EXPECT_EQ(copy.UnserializePresets(&list, 0), 64);
  EXPECT_STREQ(copy.PresetTitle(0), "-");
  EXPECT_TRUE(copy.GetPreset(0)->mInUse);
  EXPECT_STREQ(copy.PresetTitle(1), "empty");
  EXPECT_FALSE(copy.GetPreset(1)->mInUse);
}

TEST_F(Presets, EmptyNameInAListIsRestoredEmpty) {
  FakePlug plug(6, "1-1 2-2", 2);
  Define(&plug);
  std::vector<std::uint8_t> bytes;
  Append(&bytes, std::int32_t{1});
  bytes.push_back('a');
  bytes.push_back(0);
  // A zero-length name for slot 1 followed by its in-use byte 0, for 4 + 1 + 1 + 4 + 1 = 11 bytes.
  Append(&bytes, std::int32_t{0});
  bytes.push_back(0);
  const IDataChunk list = ChunkOf(bytes);
  EXPECT_EQ(plug.UnserializePresets(&list, 0), static_cast<int>(bytes.size()));
  // The zero-length name replaces the default "empty" title.
  EXPECT_STREQ(plug.PresetTitle(1), "");
}

TEST_F(Presets, CutPresetListChangesNeitherPresetsNorValues) {
  FakePlug writer(6, "1-1 2-2", 2);
  Define(&writer);
  writer.GetParam(0)->mPlainValue = 11.0;
  // Two captures with different first values, so a wrongly applied preset would show in the
  // reader's values.
  writer.CapturePresets("one", 1);
  writer.GetParam(0)->mPlainValue = -11.0;
  writer.CapturePresets("two", 1);
  IDataChunk full;
  writer.SerializePresets(&full);

  FakePlug reader(6, "1-1 2-2", 2);
  Define(&reader);
  reader.CapturePresets("mine", 1);
  const std::vector<double> before = Values(reader);
  // Every prefix of the list must fail and leave the reader's values, titles and slot use as they
  // were, so nothing is applied before the whole list is read.
  for (int size = 0; size < full.Size(); ++size) {
    IDataChunk cut;
    cut.PutBytes(full.Data(), size);
    ASSERT_EQ(reader.UnserializePresets(&cut, 0), -1) << size;
    ASSERT_EQ(Values(reader), before) << size;
    ASSERT_STREQ(reader.PresetTitle(0), "mine") << size;
    ASSERT_STREQ(reader.PresetTitle(1), "empty") << size;
    ASSERT_FALSE(reader.GetPreset(1)->mInUse) << size;
  }
  EXPECT_EQ(reader.UnserializePresets(&full, 0), full.Size());
  EXPECT_STREQ(reader.PresetTitle(1), "two");
}

TEST_F(Presets, PresetsFromValuesNamedParamsAndBlobs) {
  FakePlug plug(6, "1-1 2-2", 4);
  Define(&plug);
  // The six doubles are stored in parameter order as the preset's state.
  plug.AddPresetFromValues("values", 1.5, -2.5, 40.0, 3, 1, 7.0);
  // Two index and value pairs: parameter 3 becomes 12 and parameter 0's 9.999e-8 is stored as 0;
  // the others keep their defaults 0, 50, 0 and 5.
  plug.MakePresetFromNamedParams("named", 2, 3, 12, 0, 9.999e-8);
  plug.MakePresetFromBlob("blob", "AAEC", 3);
  // This text yields fewer bytes than the stated size of 3, and the check below shows the rest
  // left as zero.
  plug.MakePresetFromBlob("padded", "AAE=", 3);
  plug.MakePresetFromBlob("full", "AAEC", 3);  // every preset in use: nothing happens

  std::vector<double> values(6);
  plug.GetPreset(0)->mData.GetBytes(values.data(), 48, 0);
  EXPECT_EQ(values, (std::vector<double>{1.5, -2.5, 40, 3, 1, 7}));
  plug.GetPreset(1)->mData.GetBytes(values.data(), 48, 0);
  EXPECT_EQ(values, (std::vector<double>{0, 0, 50, 12, 0, 5}));
  EXPECT_EQ(Bytes(plug.GetPreset(2)->mData), (std::vector<std::uint8_t>{0, 1, 2}));
  EXPECT_EQ(Bytes(plug.GetPreset(3)->mData), (std::vector<std::uint8_t>{0, 1, 0}));
  EXPECT_STREQ(plug.PresetTitle(3), "padded");
}

TEST_F(Presets, FillFirstFreeAndDrop) {
  FakePlug plug(6, "1-1 2-2", 3);
  Define(&plug);
  EXPECT_EQ(plug.FirstFreePreset(), plug.GetPreset(0));
  // A null state still marks the slot as used, so only the two untouched slots are dropped below.
  plug.AddPresetFromState("kept", nullptr);
  plug.DropUnusedPresets();
  EXPECT_EQ(plug.NPresets(), 1);
  EXPECT_STREQ(plug.PresetTitle(0), "kept");

  FakePlug filled(6, "1-1 2-2", 3);
  Define(&filled);
  filled.FillPresetsWithCurrentState();
  EXPECT_EQ(filled.FirstFreePreset(), nullptr);
  // Filling gives every slot the current 48-byte state and, as checked here, the title "Empty".
  EXPECT_STREQ(filled.PresetTitle(2), "Empty");
  EXPECT_EQ(filled.GetPreset(2)->mData.Size(), 48);

  const std::string longName(300, 'n');
  FakePlug named(6, "1-1 2-2", 1);
  named.CapturePresets(longName.c_str(), 1);
  // Names longer than 255 characters are cut to their first 255.
  EXPECT_EQ(std::string(named.PresetTitle(0)), longName.substr(0, 255));
}

}  // namespace
