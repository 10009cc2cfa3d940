// The product's VST 3 processor in this program, driven through its process call as a host drives it: after loud
// noise, silence (and subnormal input) leaves no subnormal number in anything that recurs from block to block, and
// every process call runs with subnormal numbers flushed and hands the host its own floating-point mode back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "plugin/TrackTypes.h"
#include "plugin/VorlixBrindlemoss.h"
#include "tests/support/MxcsrMode.h"
#include "tools/vst3host/ParameterChanges.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr double kRate = 48000;
constexpr int kBlock = 512;

// The product with a record of the floating-point mode its processing last ran in.
class ModeRecordingProduct : public VorlixBrindlemoss {
 public:
  void ProcessBlockDouble(double** inputs, double** outputs, int nFrames) override {
#if defined(VB_TEST_HAS_MXCSR)
    mModeInside = _mm_getcsr();
#endif
    VorlixBrindlemoss::ProcessBlockDouble(inputs, outputs, nFrames);
  }
  unsigned mModeInside = 0;
};

// One instance set up as a host sets it up (unless told not to), and blocks of the host's sample size.
template <class Sample>
class Vst3Product {
 public:
  static constexpr int32 kSampleSize = sizeof(Sample) == 8 ? kSample64 : kSample32;

  explicit Vst3Product(bool setUp = true) : mPlugin(new ModeRecordingProduct()) {
    mPlugin->initialize(nullptr);
    if (setUp) {
      ProcessSetup setup{kRealtime, kSampleSize, kBlock, kRate};
      EXPECT_EQ(mPlugin->setupProcessing(setup), kResultOk);
    }
    mPlugin->setActive(true);
    for (int c = 0; c < 2; ++c) {
      mIn[c].assign(kBlock, 0);
      mOut[c].assign(kBlock, 0);
      mInPtrs[c] = mIn[c].data();
      mOutPtrs[c] = mOut[c].data();
    }
    BindBuffers(mInBus, mInPtrs);
    BindBuffers(mOutBus, mOutPtrs);
    mData = ProcessData{kRealtime, kSampleSize, kBlock,  1,       1,       &mInBus,
                        &mOutBus,  nullptr,     nullptr, nullptr, nullptr, nullptr};
  }
  ~Vst3Product() {
    mPlugin->setActive(false);
    mPlugin->terminate();
    mPlugin->release();
  }
  Vst3Product(const Vst3Product&) = delete;
  Vst3Product& operator=(const Vst3Product&) = delete;

  ModeRecordingProduct& Plugin() { return *mPlugin; }
  ProcessData& Data() { return mData; }

  // The next block's input: sampleAt(channel, frame).
  void Fill(const std::function<Sample(int, int)>& sampleAt) {
    for (int c = 0; c < 2; ++c)
      for (int i = 0; i < kBlock; ++i) mIn[c][static_cast<size_t>(i)] = sampleAt(c, i);
  }

  tresult Process(IParameterChanges* changes = nullptr) {
    mData.inputParameterChanges = changes;
    const tresult result = mPlugin->process(mData);
    mData.inputParameterChanges = nullptr;
    return result;
  }

  // Track Type and Effect Amount 100 %, as the host's changes with the next block.
  void SelectTrackType(int type) {
    IPtr<vst3host::ParameterChanges> changes =
        IPtr<vst3host::ParameterChanges>::adopt(new vst3host::ParameterChanges());
    changes->addChange(kTrackType, static_cast<double>(type) / (kTrackTypeCount - 1));
    changes->addChange(kEffectAmount, 1.0);
    Fill([](int, int) { return Sample(0); });
    EXPECT_EQ(Process(changes.get()), kResultOk);
  }

 private:
  void BindBuffers(AudioBusBuffers& bus, Sample** pointers) {
    bus.numChannels = 2;
    bus.silenceFlags = 0;
    if constexpr (sizeof(Sample) == 8)
      bus.channelBuffers64 = pointers;
    else
      bus.channelBuffers32 = pointers;
  }

  ModeRecordingProduct* mPlugin;
  std::vector<Sample> mIn[2], mOut[2];
  Sample* mInPtrs[2];
  Sample* mOutPtrs[2];
  AudioBusBuffers mInBus{}, mOutBus{};
  ProcessData mData{};
};

// Every value the product carries from one block to the next that processing computes: the EQ's and the
// compressors' filter histories, the detectors and carried gains, and the level followers that drive the meters
// and the automatic gains. Named only when one is reported.
struct CarriedValue {
  const char* owner;
  const char* part;
  int index;  // channel x 100 + stage x 10 + field for a filter history, the channel or 0 otherwise
  double value;
};

class CarriedValues {
 public:
  explicit CarriedValues(const VorlixBrindlemoss& plugin) {
    const analog_eq& eq = plugin.mEQ;
    AddHistory("EQ", "high-pass", eq.mHighPass);
    AddHistory("EQ", "low-pass", eq.mLowPass);
    AddHistory("EQ", "high shelf", eq.mHighShelf);
    AddHistory("EQ", "low shelf", eq.mLowShelf);
    AddHistory("EQ", "peak 1", eq.mPeak1);
    AddHistory("EQ", "peak 2", eq.mPeak2);
    AddHistory("EQ", "peak 3", eq.mPeak3);
    AddAnalogueStage("EQ", eq.mAnalogue);
    AddCompressorFrame("VCA", plugin.mVCA);
    Add("VCA", "envelope", plugin.mVCA.mEnvelope);
    Add("VCA", "mean square", plugin.mVCA.mMeanSquare);
    AddCompressorFrame("FET", plugin.mFET);
    Add("FET", "envelope", plugin.mFET.mEnvelope);
    Add("FET", "level", plugin.mFET.mLevel);
    AddCompressorFrame("opto", plugin.mOpto);
    Add("opto", "envelope", plugin.mOpto.mEnvelope);
    Add("opto", "release hold", plugin.mOpto.mReleaseHold);
    Add("opto", "level", plugin.mOpto.mLevel);
    AddHistory("opto", "side chain", plugin.mOpto.mSideChain);
    Add("input follower", "envelope", plugin.mInputFollower.mEnvelope);
    Add("input follower", "peak hold", plugin.mInputFollower.mPeakHold);
    Add("output follower", "envelope", plugin.mOutputFollower.mEnvelope);
    Add("output follower", "peak hold", plugin.mOutputFollower.mPeakHold);
  }

  // The first subnormal one, or null.
  const CarriedValue* FirstSubnormal() const {
    for (const CarriedValue& carried : mValues)
      if (std::fpclassify(carried.value) == FP_SUBNORMAL) return &carried;
    return nullptr;
  }

 private:
  void Add(const char* owner, const char* part, double value, int index = 0) {
    mValues.push_back({owner, part, index, value});
  }
  void AddHistory(const char* owner, const char* part, const Dsp::CascadeFilter& filter) {
    for (int c = 0; c < filter.NumChannels(); ++c)
      for (int stage = 0; stage < filter.MaxStages(); ++stage)
        for (int field = 0; field < 4; ++field)
          Add(owner, part, filter.HistoryAt(c, stage, field), c * 100 + stage * 10 + field);
  }
  void AddAnalogueStage(const char* owner, const analogue_block& stage) {
    AddHistory(owner, "analogue band limit", stage.mSaturator.mBandLimit);
    for (int c = 0; c < 2; ++c) {
      Add(owner, "analogue DC blocker input", stage.mDcPreviousInput[c], c);
      Add(owner, "analogue DC blocker output", stage.mDcPreviousOutput[c], c);
    }
  }
  void AddCompressorFrame(const char* owner, const CompressorFrame& frame) {
    Add(owner, "carried gain", frame.mGain);
    AddAnalogueStage(owner, frame.mAnalogue);
    AddHistory(owner, "upsampler", frame.mUpsampler);
    AddHistory(owner, "downsampler", frame.mDownsampler);
  }

  std::vector<CarriedValue> mValues;
};

// Two seconds of loud white noise (0.9 peak), then the quiet input for some seconds; after every quiet block no
// carried value may be subnormal. With exact zeros coming in, the EQ's high-pass decays below the smallest
// normal number within about a second.
template <class Sample>
void ExpectNoSubnormalState(int type, Sample quiet) {
  Vst3Product<Sample> product;
  product.SelectTrackType(type);
  std::mt19937 random(1234);
  std::uniform_real_distribution<double> noise(-0.9, 0.9);
  const int blocksPerSecond = static_cast<int>(kRate) / kBlock;
  for (int block = 0; block < 2 * blocksPerSecond; ++block) {
    product.Fill([&](int, int) { return static_cast<Sample>(noise(random)); });
    ASSERT_EQ(product.Process(), kResultOk);
  }
  product.Fill([&](int, int) { return quiet; });
  for (int block = 0; block < 4 * blocksPerSecond; ++block) {
    ASSERT_EQ(product.Process(), kResultOk);
    const CarriedValues carried(product.Plugin());
    if (const CarriedValue* subnormal = carried.FirstSubnormal())
      FAIL() << "track type " << type << ", " << sizeof(Sample) * 8 << "-bit, quiet input " << quiet << ", block "
             << block << " of the quiet part: " << subnormal->owner << " " << subnormal->part << " ["
             << subnormal->index << "] = " << subnormal->value;
  }
}

TEST(SilentInput, LeavesNoSubnormalStateForAnyTrackTypeOrSampleSize) {
  for (int type = 0; type < kTrackTypeCount; ++type) {
    ExpectNoSubnormalState<double>(type, 0.0);
    ExpectNoSubnormalState<float>(type, 0.0f);
  }
}

TEST(SilentInput, SubnormalInputIsReadAsSilence) {
  // Vocals (FET), Guitar (opto), Generic Instrument (VCA)
  for (int type : {12, 7, 13}) {
    ExpectNoSubnormalState<double>(type, 1e-310);
    ExpectNoSubnormalState<float>(type, 1e-40f);
  }
}

#if defined(VB_TEST_HAS_MXCSR)

using namespace mxcsr;

struct ProcessCase {
  const char* name;
  bool setUp;
  bool bypassed;
  std::function<void(ProcessData&)> shape;  // changes the block before process
  bool processes;                           // whether the product's processing runs
};

template <class Sample>
void ExpectHostModeBack(const ProcessCase& c, unsigned hostMode) {
  const std::string what = std::string(c.name) + ", " + std::to_string(sizeof(Sample) * 8) + "-bit";
  Vst3Product<Sample> product(c.setUp);
  product.Fill([](int channel, int frame) { return static_cast<Sample>(0.5 * std::sin(0.01 * frame + channel)); });
  if (c.bypassed) {
    auto bypass = IPtr<vst3host::ParameterChanges>::adopt(new vst3host::ParameterChanges());
    bypass->addChange(IPlugVST3::kBypassParamId, 1.0);
    product.Process(bypass.get());
  }
  c.shape(product.Data());
  product.Plugin().mModeInside = 0;
  const ProgramModeKeeper programMode;
  _mm_setcsr(hostMode);
  const tresult result = product.Process();
  const unsigned after = _mm_getcsr();
  EXPECT_EQ(result, kResultOk) << what;
  EXPECT_EQ(after, hostMode) << what;
  const unsigned inside = product.Plugin().mModeInside;
  if (c.processes) {
    EXPECT_EQ(inside & kFlushing, kFlushing) << what;
    // Only the flushing changes: the host's rounding and exception masks hold inside.
    EXPECT_EQ(inside & ~(kFlushing | kStatusFlags), hostMode & ~(kFlushing | kStatusFlags)) << what;
  } else {
    EXPECT_EQ(inside, 0u) << what << ": the product's processing should not run";
  }
}

TEST(HostMode, ProcessFlushesInsideAndRestoresOnEveryWayOut) {
  auto unchanged = [](ProcessData&) {};
  const ProcessCase cases[] = {
      {"a processed block", true, false, unchanged, true},
      {"a bypassed block", true, true, unchanged, false},
      {"an empty block", true, false, [](ProcessData& d) { d.numSamples = 0; }, false},
      {"an unknown sample size", true, false, [](ProcessData& d) { d.symbolicSampleSize = 7; }, false},
      {"a block before the processing set-up", false, false, unchanged, false},
  };
  for (const ProcessCase& c : cases) {
    ExpectHostModeBack<double>(c, kHostMode);
    ExpectHostModeBack<float>(c, kHostMode);
    // A host that flushes results already keeps its mode too.
    ExpectHostModeBack<double>(c, kHostMode | kFlushToZero);
  }
}

#endif

}  // namespace
