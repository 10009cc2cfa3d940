// The state chunk: identifiers, sizes, the data at offset 56, a round trip between instances, longer chunks,
// refused chunks, a restore whose host answers late and the comparison with the live state.
#include <cmath>
#include <cstring>
#include <vector>

#include "framework/IFourCharCode.h"
#include "plugin/VorlixBrindlemoss.h"
#include "tests/framework/aax/AaxHostFixture.h"

namespace {

using AaxChunk = AaxHostFixture;

// The only chunk identifier this plug-in answers to; "Vrlx" serves below as a foreign one.
const AAX_CTypeID kPluginId = FourCharCode("VrBm");

std::vector<double> PlainValues(IPlugAAX* plug) {
  std::vector<double> values;
  for (int i = 0; i < plug->NParams(); ++i) values.push_back(plug->GetParam(i)->mPlainValue);
  return values;
}

// A chunk of the plug-in's identifier holding these doubles.
HostChunk ChunkOf(const std::vector<double>& values) {
  // The HostChunk is sized by its data bytes, then tagged and filled with the doubles in order.
  HostChunk chunk(static_cast<std::int32_t>(values.size() * sizeof(double)));
  chunk.Record()->fChunkID = kPluginId;
  std::memcpy(chunk.Record()->fData, values.data(), values.size() * sizeof(double));
  return chunk;
}

// Moves every parameter away from its default, through the host.
void MoveAll(AaxHostInstance& instance) {
  // Host parameter ids "1" to "6" map to plug-in parameters 0 to 5, as GetParameter(i + 1) shows
  // below.
  for (const char* id : {"1", "2", "3", "4", "5", "6"})
    instance.Parameters()->UpdateParameterNormalizedValue(id, 0.9, 0);
}

}  // namespace

TEST_F(AaxChunk, ChunkIdentifiersBySize) {
  auto instance = Host().NewInstance(2);
  AAX_CTypeID id = 1;
  EXPECT_EQ(instance->Parameters()->GetChunkIDFromIndex(0, &id), AAX_SUCCESS);
  EXPECT_EQ(id, kPluginId);
  for (std::int32_t index : {1, -1, 7}) {
    id = 1;
    // Any index other than 0 is refused and the output id is zeroed.
    EXPECT_EQ(instance->Parameters()->GetChunkIDFromIndex(index, &id), AAX_ERROR_INVALID_CHUNK_INDEX) << index;
    EXPECT_EQ(id, 0u);
  }
  std::uint32_t size = 1;
  EXPECT_EQ(instance->Parameters()->GetChunkSize(kPluginId, &size), AAX_SUCCESS);
  // The chunk holds the six values as doubles, 6 x 8 = 48 bytes.
  EXPECT_EQ(size, 48u);
  EXPECT_EQ(instance->Parameters()->GetChunkSize(FourCharCode("Vrlx"), &size), AAX_ERROR_INVALID_CHUNK_ID);
  EXPECT_EQ(size, 0u);
}

TEST_F(AaxChunk, GetChunkWritesTheSixValuesAtOffset56) {
  auto instance = Host().NewInstance(2);
  MoveAll(*instance);
  HostChunk chunk = instance->SaveChunk();
  EXPECT_EQ(chunk.Record()->fSize, 48);
  EXPECT_EQ(chunk.Doubles(), PlainValues(Plug(*instance)));

  HostChunk foreign(48);
  std::memset(foreign.Record()->fData, 0xAB, 48);
  EXPECT_EQ(instance->Parameters()->GetChunk(FourCharCode("Vrlx"), foreign.Record()), AAX_ERROR_INVALID_CHUNK_ID);
  // A refused request leaves the record's size and data untouched.
  EXPECT_EQ(foreign.Record()->fSize, 48);
  EXPECT_EQ(static_cast<unsigned char>(foreign.Record()->fData[0]), 0xAB);
}

TEST_F(AaxChunk, GetChunkNeverWritesPastTheRoomTheHostAllocated) {
  auto instance = Host().NewInstance(2);
  for (std::int32_t room : {0, 47, -1}) {
    HostChunk chunk(room);
    // fSize is the room the host gave; anything under 48, including negative, is refused and left
    // as it was.
    EXPECT_EQ(instance->Parameters()->GetChunk(kPluginId, chunk.Record()), AAX_ERROR_INCORRECT_CHUNK_SIZE) << room;
    EXPECT_EQ(chunk.Record()->fSize, room);
  }
  HostChunk roomy(64);
  EXPECT_EQ(instance->Parameters()->GetChunk(kPluginId, roomy.Record()), AAX_SUCCESS);
  // With more room than needed, fSize is reduced to the 48 bytes written.
  EXPECT_EQ(roomy.Record()->fSize, 48);
}

TEST_F(AaxChunk, RoundTripBetweenInstancesRestoresReportsAndCountsOnce) {
  auto source = Host().NewInstance(2);
  MoveAll(*source);
  const HostChunk chunk = source->SaveChunk();

  auto target = Host().NewInstance(1);
  const std::int32_t before = Changes(*target);
  ASSERT_EQ(target->LoadChunk(chunk), AAX_SUCCESS);
  EXPECT_EQ(PlainValues(Plug(*target)), PlainValues(Plug(*source)));
  // Each value went to the host, whose echo counts as its own change.
  EXPECT_EQ(target->mAutomation.mLog.size(), 6u);
  EXPECT_EQ(target->mAutomation.mLog.front().rfind("set 1 ", 0), 0u);
  // The load counts once right away (see the late-answer test) and each of the six host echoes
  // adds one.
  EXPECT_EQ(Changes(*target), before + 6 + 1);
  for (int i = 0; i < 6; ++i) {
    const AAX_IParameter* hostParam = Plug(*target)->Parameters().GetParameter(i + 1);
    EXPECT_DOUBLE_EQ(hostParam->GetNormalizedValue(), Plug(*target)->GetParam(i)->ToNormalized()) << i;
  }
}

TEST_F(AaxChunk, LongerChunksRestoreTheSixValuesFromTheStartOfTheData) {
  auto source = Host().NewInstance(2);
  MoveAll(*source);
  const std::vector<double> values = PlainValues(Plug(*source));
  for (std::int32_t size : {56, 4096, IPlugAAX::kLargestChunkBytes}) {
    // What a later version appended; read as the state, it would set other values.
    HostChunk chunk(size);
    chunk.Record()->fChunkID = kPluginId;
    // Fills every byte past the six values with a nonzero pattern so reading them would give other
    // values.
    std::memset(chunk.Record()->fData, 0x3F, static_cast<std::size_t>(size));
    std::memcpy(chunk.Record()->fData, values.data(), values.size() * sizeof(double));

    auto target = Host().NewInstance(2);
    const std::int32_t before = Changes(*target);
    ASSERT_EQ(target->LoadChunk(chunk), AAX_SUCCESS) << size;
    EXPECT_EQ(PlainValues(Plug(*target)), values) << size;
    EXPECT_EQ(target->mAutomation.mLog.size(), 6u) << size;
    EXPECT_EQ(Changes(*target), before + 6 + 1) << size;
    bool equal = false;
    // A chunk longer than 48 bytes still compares equal, since only its first six values are
    // compared.
    EXPECT_EQ(target->Parameters()->CompareActiveChunk(chunk.Record(), &equal), AAX_SUCCESS);
    EXPECT_TRUE(equal) << size;
  }
}

TEST_F(AaxChunk, RefusedChunksChangeNothing) {
  auto instance = Host().NewInstance(2);
  MoveAll(*instance);
  const std::vector<double> values = PlainValues(Plug(*instance));
  const std::vector<double> other(6, 1.0);
  HostChunk shortChunk = ChunkOf({1.0, 1.0, 1.0});
  HostChunk twentyBytes(20);
  twentyBytes.Record()->fChunkID = kPluginId;
  std::memcpy(twentyBytes.Record()->fData, other.data(), 20);
  HostChunk negative = ChunkOf(other);
  negative.Record()->fSize = -48;
  HostChunk oversized = ChunkOf(other);
  oversized.Record()->fSize = 0x7FFFFFFF;
  // Refused on its size alone: the record need not hold what it claims.
  HostChunk justPastTheLargest = ChunkOf(other);
  justPastTheLargest.Record()->fSize = IPlugAAX::kLargestChunkBytes + 1;
  HostChunk empty(0);
  empty.Record()->fChunkID = kPluginId;
  const struct {
    const char* mName;
    AAX_CTypeID mId;
    const HostChunk* mChunk;
    AAX_Result mResult;
  } table[] = {
      {"short", kPluginId, &shortChunk, AAX_ERROR_INCORRECT_CHUNK_SIZE},
      {"20 bytes", kPluginId, &twentyBytes, AAX_ERROR_INCORRECT_CHUNK_SIZE},
      {"negative size", kPluginId, &negative, AAX_ERROR_INCORRECT_CHUNK_SIZE},
      {"oversized size", kPluginId, &oversized, AAX_ERROR_INCORRECT_CHUNK_SIZE},
      {"one byte past the largest chunk", kPluginId, &justPastTheLargest, AAX_ERROR_INCORRECT_CHUNK_SIZE},
      {"empty", kPluginId, &empty, AAX_ERROR_INCORRECT_CHUNK_SIZE},
      {"foreign identifier", FourCharCode("Vrlx"), &negative, AAX_ERROR_INVALID_CHUNK_ID},
  };
  const std::int32_t before = Changes(*instance);
  instance->mAutomation.mLog.clear();
  for (const auto& row : table) {
    EXPECT_EQ(instance->Parameters()->SetChunk(row.mId, row.mChunk->Record()), row.mResult) << row.mName;
    EXPECT_EQ(PlainValues(Plug(*instance)), values) << row.mName;
  }
  // No refused chunk counted a change or sent anything to the host.
  EXPECT_EQ(Changes(*instance), before);
  EXPECT_TRUE(instance->mAutomation.mLog.empty());
  EXPECT_EQ(instance->Parameters()->SetChunk(kPluginId, nullptr), AAX_ERROR_NULL_OBJECT);
}

TEST_F(AaxChunk, ARestoreHoldsWhileTheHostsAnswersArriveLater) {
  auto instance = Host().NewInstance(2);
  instance->mAutomation.mAnswersLater = true;
  // Values whose normalized form the host sends back unchanged: -7.5 and -13.125 dB are 0.5 and 0.25 on the
  // gain curve.
  const std::vector<double> stored{-7.5, -13.125, 40, 2, 1, 0};
  const std::int32_t before = Changes(*instance);
  ASSERT_EQ(instance->LoadChunk(ChunkOf(stored)), AAX_SUCCESS);
  // The plug-in does not wait for the host: it holds the values at once, the host's parameters not yet.
  EXPECT_EQ(PlainValues(Plug(*instance)), stored);
  // Only the restore itself is counted so far; the six host echoes come after the flush below.
  EXPECT_EQ(Changes(*instance), before + 1);
  EXPECT_EQ(instance->mAutomation.mLog.front(), "set 1 0.5");
  EXPECT_DOUBLE_EQ(Plug(*instance)->Parameters().GetParameterByID("1")->GetNormalizedValue(), std::sqrt(0.5))
      << "0 dB, the default, until the host answers";

  instance->mAutomation.FlushAnswers();
  EXPECT_EQ(PlainValues(Plug(*instance)), stored);
  EXPECT_EQ(Changes(*instance), before + 1 + 6);
  for (int i = 0; i < 6; ++i) {
    const AAX_IParameter* hostParam = Plug(*instance)->Parameters().GetParameter(i + 1);
    EXPECT_DOUBLE_EQ(hostParam->GetNormalizedValue(), Plug(*instance)->GetParam(i)->ToNormalized()) << i;
  }
}

TEST_F(AaxChunk, StoredValuesOutsideTheRangesAreLimited) {
  auto instance = Host().NewInstance(2);
  const double nan = std::nan("");
  ASSERT_EQ(instance->LoadChunk(ChunkOf({100, -100, 1e300, nan, 5, -5})), AAX_SUCCESS);
  const std::vector<double> defaults = PlainValues(Plug(*Host().NewInstance(2)));
  // Out-of-range values become the nearest limit and NaN the default: 1e300 for the third
  // parameter becomes 100, 5 becomes 1 and -5 becomes 0.
  EXPECT_EQ(PlainValues(Plug(*instance)), (std::vector<double>{15, -15, 100, defaults[3], 1, 0}));
}

TEST_F(AaxChunk, CompareActiveChunk) {
  auto instance = Host().NewInstance(2);
  MoveAll(*instance);
  HostChunk chunk = instance->SaveChunk();
  bool equal = false;
  EXPECT_EQ(instance->Parameters()->CompareActiveChunk(chunk.Record(), &equal), AAX_SUCCESS);
  EXPECT_TRUE(equal);

  // Moving one parameter after the save makes the saved chunk differ from the live state.
  instance->Parameters()->UpdateParameterNormalizedValue("3", 0.1, 0);
  EXPECT_EQ(instance->Parameters()->CompareActiveChunk(chunk.Record(), &equal), AAX_SUCCESS);
  EXPECT_FALSE(equal);

  chunk.Record()->fChunkID = FourCharCode("Vrlx");
  EXPECT_EQ(instance->Parameters()->CompareActiveChunk(chunk.Record(), &equal), AAX_SUCCESS);
  EXPECT_TRUE(equal) << "another identifier counts as equal";

  HostChunk shortChunk = ChunkOf({0, 0});
  equal = true;
  EXPECT_EQ(instance->Parameters()->CompareActiveChunk(shortChunk.Record(), &equal), AAX_SUCCESS);
  // Two doubles cannot hold six values, so the result is false even though equal started true.
  EXPECT_FALSE(equal);
}

namespace {

// The product whose state cannot be written (as when memory runs out).
class UnwritableStatePlug final : public VorlixBrindlemoss {
 public:
  // Always fails, so every chunk operation that needs the written state fails.
  bool WriteState(IDataChunk*) override { return false; }
};

}  // namespace

TEST(AaxChunkFailure, AStateThatCannotBeWrittenIsReportedNotSized) {
  UnwritableStatePlug plug;
  std::uint32_t size = 99;
  EXPECT_EQ(plug.GetChunkSize(kPluginId, &size), AAX_ERROR_INVALID_CHUNK_ID);
  // The failure is reported as an identifier error and the size output is zeroed.
  EXPECT_EQ(size, 0u);
  HostChunk chunk(48);
  EXPECT_EQ(plug.GetChunk(kPluginId, chunk.Record()), AAX_ERROR_INVALID_CHUNK_ID);
  // Even a well-formed six-value chunk is refused with the same code.
  EXPECT_EQ(plug.SetChunk(kPluginId, ChunkOf(std::vector<double>(6, 0.0)).Record()), AAX_ERROR_INVALID_CHUNK_ID);
}
