// Bus negotiation, processing set-up and the process call of the test plug-in, whose processing inverts the
// polarity and applies both gains (so a bypass copy is told from processed audio).
#include "tests/framework/vst3/TestPlugHost.h"

#include "platform/vst3/SpeakerArrangement.h"

#include <cmath>
#include <limits>

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;
using namespace vst3test;

// Quiet NaN, used both as a rate `setupProcessing` must refuse and as a queued value whose
// handling each test pins down.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// dB to linear gain, independently of the framework's helper.
double Gain(double dB) { return std::pow(10.0, dB / 20.0); }

class PlugVst3ProcessTest : public InstanceTest {
 protected:
  // Fields in `ProcessSetup` order: process mode, symbolic sample size, maximum samples per block,
  // sample rate.
  tresult Setup(int32 sampleSize, int32 maxBlock, double rate = 48000.0) {
    ProcessSetup setup{kRealtime, sampleSize, maxBlock, rate};
    return processor->setupProcessing(setup);
  }

  // One block that carries only these parameter changes.
  template <class Sample>
  void Process(StereoBlock<Sample>& block, std::initializer_list<std::pair<ParamID, double>> changes = {}) {
    // `adopt` takes over the single reference from `new`, so the queue is freed when `queue`
    // leaves scope and must not outlive this call.
    IPtr<vst3host::ParameterChanges> queue = IPtr<vst3host::ParameterChanges>::adopt(new vst3host::ParameterChanges());
    for (const auto& change : changes) queue->addChange(change.first, change.second);
    block.data.inputParameterChanges = queue.get();
    EXPECT_EQ(processor->process(block.data), kResultOk);
    // The pointer is cleared because the queue is released on return, and a later `process` on the
    // same block would otherwise read freed memory.
    block.data.inputParameterChanges = nullptr;
  }
};

// The expected value is formed in double and then cast to `Sample`, so for float blocks the output
// is compared with the float rounding of in×factor; the default tolerance of zero demands
// bit-exact results, as a bypass copy or a factor of -1.0 gives.
template <class Sample>
void ExpectScaled(const StereoBlock<Sample>& block, double factor, double tolerance = 0) {
  for (int c = 0; c < 2; ++c)
    for (size_t i = 0; i < block.in[c].size(); ++i)
      ASSERT_NEAR(block.out[c][i], static_cast<Sample>(block.in[c][i] * factor), tolerance) << c << ":" << i;
}

// Compares with `ASSERT_EQ`, so -0.0 and 0.0 are equal here and the sign of a silent output is not
// checked.
template <class Sample>
void ExpectAll(const StereoBlock<Sample>& block, Sample value) {
  for (int c = 0; c < 2; ++c)
    for (Sample sample : block.out[c]) ASSERT_EQ(sample, value);
}

TEST_F(PlugVst3ProcessTest, BusArrangementsOneOneAndTwoTwoOnly) {
  struct Case {
    SpeakerArrangement in;
    SpeakerArrangement out;
    tresult result;
    int32 channelsAfter;
  };
  // Only mono-to-mono and stereo-to-stereo are accepted; after a refusal both buses keep the
  // stereo default, which is why every refused case expects 2 channels.
  const Case cases[] = {
      {SpeakerArr::kMono, SpeakerArr::kMono, kResultOk, 1},
      {SpeakerArr::kStereo, SpeakerArr::kStereo, kResultOk, 2},
      {SpeakerArr::kMono, SpeakerArr::kStereo, kResultFalse, 2},
      {SpeakerArr::kStereo, SpeakerArr::kMono, kResultFalse, 2},
      {0x103, 0x103, kResultFalse, 2},
      {SpeakerArr::kEmpty, SpeakerArr::kStereo, kResultFalse, 2},
  };
  for (const Case& c : cases) {
    // A fresh instance per case keeps an arrangement accepted by one case from becoming the
    // starting point of the next.
    auto fresh = NewInstance();
    SpeakerArrangement in = c.in;
    SpeakerArrangement out = c.out;
    EXPECT_EQ(fresh->processor()->setBusArrangements(&in, 1, &out, 1), c.result) << c.in << "-" << c.out;
    EXPECT_EQ(fresh->mainBusChannels(kInput), c.channelsAfter);
    EXPECT_EQ(fresh->mainBusChannels(kOutput), c.channelsAfter);
  }
  SpeakerArrangement mono = SpeakerArr::kMono;
  // Applied to the fixture's own instance; the bus names are then read back after a successful
  // change to mono.
  ASSERT_EQ(processor->setBusArrangements(&mono, 1, &mono, 1), kResultOk);
  BusInfo info{};
  ASSERT_EQ(instance->component()->getBusInfo(kAudio, kInput, 0, info), kResultOk);
  EXPECT_EQ(Text8(info.name), "Input");
  ASSERT_EQ(instance->component()->getBusInfo(kAudio, kOutput, 0, info), kResultOk);
  EXPECT_EQ(Text8(info.name), "Output");
  // A side-chain input the plug-in does not have.
  SpeakerArrangement two[2] = {SpeakerArr::kStereo, SpeakerArr::kStereo};
  SpeakerArrangement stereo = SpeakerArr::kStereo;
  // Two input buses are refused because the plug-in has only one input bus.
  EXPECT_EQ(processor->setBusArrangements(two, 2, &stereo, 1), kResultFalse);
  EXPECT_EQ(processor->setBusArrangements(nullptr, 1, nullptr, 1), kResultFalse);
}

TEST_F(PlugVst3ProcessTest, SetupRefusesUnusableRatesBlockSizesAndSampleSizes) {
  struct Case {
    int32 sampleSize;
    int32 maxBlock;
    double rate;
    bool accepted;
  };
  // Accepted ranges as the cases bound them: rate from 1.0 to 1e7 Hz, maximum block from 1 to 2^20
  // samples, and only the 32- and 64-bit sample sizes; each refused case lies just outside one of
  // these.
  const Case cases[] = {
      {kSample64, 512, 44100.0, true},
      {kSample32, 1, 1.0, true},
      {kSample64, 1 << 20, 1e7, true},
      {kSample64, 512, 0.0, false},
      {kSample64, 512, -48000.0, false},
      {kSample64, 512, 0.5, false},
      {kSample64, 512, 1e7 * 1.01, false},
      {kSample64, 512, kNaN, false},
      {kSample64, 512, std::numeric_limits<double>::infinity(), false},
      {kSample64, 0, 48000.0, false},
      {kSample64, -4, 48000.0, false},
      {kSample64, (1 << 20) + 1, 48000.0, false},
      {2, 512, 48000.0, false},
      {-1, 512, 48000.0, false},
  };
  for (const Case& c : cases) {
    const tresult result = Setup(c.sampleSize, c.maxBlock, c.rate);
    EXPECT_EQ(result == kResultOk, c.accepted) << c.sampleSize << " " << c.maxBlock << " " << c.rate;
  }
  EXPECT_EQ(processor->canProcessSampleSize(kSample32), kResultTrue);
  EXPECT_EQ(processor->canProcessSampleSize(kSample64), kResultTrue);
  EXPECT_EQ(processor->canProcessSampleSize(2), kResultFalse);
}

TEST_F(PlugVst3ProcessTest, RefusedSetupLeavesTheLastOneAndBypassInForce) {
  ASSERT_EQ(Setup(kSample64, 64), kResultOk);
  StereoBlock<double> block(64);
  // Bypass is set while the first setup is in force and must survive both the refused and the
  // later accepted setup.
  Process(block, {{kBypassId, 1.0}});
  ASSERT_NE(Setup(kSample64, 0), kResultOk);
  ASSERT_EQ(Setup(kSample64, 128), kResultOk);
  Process(block);
  // No parameter changes arrive with this block, so a factor of 1.0 proves the stored bypass still
  // holds.
  ExpectScaled(block, 1.0);
  EXPECT_EQ(controller->getParamNormalized(kBypassId), 1.0);
}

TEST_F(PlugVst3ProcessTest, BypassIsAnExactCopy) {
  ASSERT_EQ(Setup(kSample64, 256), kResultOk);
  StereoBlock<double> doubles(256);
  // The input gain change arrives in a bypassed block; it must not show in the copy, yet it is
  // stored for later.
  Process(doubles, {{kInputGain, 0.9}, {kBypassId, 1.0}});
  for (int c = 0; c < 2; ++c) EXPECT_EQ(doubles.out[c], doubles.in[c]);

  ASSERT_EQ(Setup(kSample32, 256), kResultOk);
  StereoBlock<float> floats(256);
  // The switch to 32-bit processing carries no changes, so bypass stays on from the earlier block.
  Process(floats);
  for (int c = 0; c < 2; ++c) EXPECT_EQ(floats.out[c], floats.in[c]);

  Process(floats, {{kBypassId, 0.0}});
  // Unbypassed, the input gain of 0.9 stored earlier applies: -15 + 30 × 0.81 = 9.3 dB, negated
  // for the polarity inversion; 1e-6 allows for float rounding.
  ExpectScaled(floats, -Gain(-15.0 + 30.0 * 0.81), 1e-6);
}

TEST_F(PlugVst3ProcessTest, BypassSwitchesAboveOneHalf) {
  ASSERT_EQ(Setup(kSample64, 32), kResultOk);
  const struct {
    double value;
    bool bypassed;
  } cases[] = {{0.5, false}, {0.51, true}, {0.0, false}, {1.0, true}, {kNaN, true}, {-3.0, false}, {7.0, true}};
  for (const auto& c : cases) {
    StereoBlock<double> block(32);
    Process(block, {{kBypassId, c.value}});
    ExpectScaled(block, c.bypassed ? 1.0 : -1.0);
    // The controller reads the bypass back as exactly 0.0 or 1.0, whatever value was queued.
    EXPECT_EQ(controller->getParamNormalized(kBypassId), c.bypassed ? 1.0 : 0.0) << c.value;
  }
}

TEST_F(PlugVst3ProcessTest, OnlyTheLastPointOfAQueueCountsFromTheFirstSample) {
  ASSERT_EQ(Setup(kSample64, 128), kResultOk);
  StereoBlock<double> block(128);
  IPtr<vst3host::ParameterChanges> queue = IPtr<vst3host::ParameterChanges>::adopt(new vst3host::ParameterChanges());
  // Three points at sample offsets 0, 40 and 90 within one 128-sample block.
  queue->addChange(kInputGain, 0.2, 0);
  queue->addChange(kInputGain, 0.7, 40);
  queue->addChange(kInputGain, 0.4, 90);
  block.data.inputParameterChanges = queue.get();
  ASSERT_EQ(processor->process(block.data), kResultOk);
  // Only the last point (0.4) is used, and from sample 0: -15 + 30 × 0.16 = -10.2 dB over the
  // whole block, not a ramp or steps at the offsets.
  ExpectScaled(block, -Gain(-15.0 + 30.0 * 0.16), 1e-12);
  EXPECT_NEAR(controller->getParamNormalized(kInputGain), 0.4, 1e-12);
}

TEST_F(PlugVst3ProcessTest, QueuedValuesAreKeptToTheRangeAndNaNIsDropped) {
  ASSERT_EQ(Setup(kSample64, 32), kResultOk);
  StereoBlock<double> block(32);
  // 3.0 is held to 1.0, the top of the range: output gain +15 dB.
  Process(block, {{kOutputGain, 3.0}});
  ExpectScaled(block, -Gain(15.0), 1e-12);
  // NaN for output gain is dropped, so the +15 dB from the block before still applies; a NaN
  // preset value must not apply a preset either.
  Process(block, {{kOutputGain, kNaN}, {kPresetId, kNaN}});
  ExpectScaled(block, -Gain(15.0), 1e-12);
  // -2.0 is held to 0.0 (-15 dB); the unknown parameter 77 is ignored without failing the call.
  Process(block, {{kOutputGain, -2.0}, {ParamID{77}, 0.5}});
  ExpectScaled(block, -Gain(-15.0), 1e-12);
}

TEST_F(PlugVst3ProcessTest, PresetParameterAppliesThePresetBelowOne) {
  ASSERT_EQ(Setup(kSample64, 16), kResultOk);
  StereoBlock<double> block(16);
  Process(block, {{kInputGain, 1.0}});
  // A preset value of exactly 1.0 does nothing, so the input gain set just before stays at 1.0.
  Process(block, {{kPresetId, 1.0}});
  EXPECT_EQ(controller->getParamNormalized(kInputGain), 1.0);
  Process(block, {{kPresetId, 0.99}});
  // Below 1.0 the preset resets both gains, so the block is the plain inversion, and the preset
  // parameter itself reads back as 0.0.
  ExpectScaled(block, -1.0);
  EXPECT_EQ(controller->getParamNormalized(kPresetId), 0.0);
}

TEST_F(PlugVst3ProcessTest, BlocksLongerThanTheMaximumAreProcessedWhole) {
  ASSERT_EQ(Setup(kSample64, 64), kResultOk);
  // 1000 samples against a maximum of 64 are processed in one call; every sample is checked, not
  // just the first block's worth.
  StereoBlock<double> doubles(1000);
  Process(doubles, {{kOutputGain, 0.5}});
  // Output gain 0.5 gives -15 + 30 × 0.25 = -7.5 dB.
  ExpectScaled(doubles, -Gain(-7.5), 1e-12);

  ASSERT_EQ(Setup(kSample32, 7), kResultOk);
  StereoBlock<float> floats(1000);
  Process(floats, {{kBypassId, 1.0}});
  for (int c = 0; c < 2; ++c) EXPECT_EQ(floats.out[c], floats.in[c]);
}

TEST_F(PlugVst3ProcessTest, TheBlockSampleSizeDecidesWhichBuffersAreRead) {
  ASSERT_EQ(Setup(kSample64, 64), kResultOk);
  StereoBlock<float> floats(64);
  // The setup says 64-bit but the block carries float buffers; the block's own sample size decides
  // which buffers are read and written.
  Process(floats);
  ExpectScaled(floats, -1.0);
  ASSERT_EQ(Setup(kSample32, 64), kResultOk);
  StereoBlock<double> doubles(64);
  Process(doubles);
  ExpectScaled(doubles, -1.0);
}

TEST_F(PlugVst3ProcessTest, MissingOrNullBusesCountAsUnconnected) {
  ASSERT_EQ(Setup(kSample64, 64), kResultOk);
  StereoBlock<double> block(64);
  Process(block);
  ExpectScaled(block, -1.0);

  // Without inputs the plug-in hears silence, never the previous block's buffers.
  block.data.numInputs = 0;
  Process(block);
  // -0.0 is the inverted silence; `ExpectAll` would also accept 0.0.
  ExpectAll(block, -0.0);
  block.data.numInputs = 1;
  block.inBus.channelBuffers64 = nullptr;
  // Filling with 7.0 first proves the silent output is written by this call and not left over.
  std::fill(block.out[0].begin(), block.out[0].end(), 7.0);
  Process(block);
  ExpectAll(block, -0.0);
  block.data.inputs = nullptr;
  Process(block);
  ExpectAll(block, -0.0);

  // Outputs the block does not carry are not written.
  block.data.inputs = &block.inBus;
  block.inBus.channelBuffers64 = block.inPtrs;
  block.outPtrs[1] = nullptr;
  std::fill(block.out[0].begin(), block.out[0].end(), 7.0);
  Process(block);
  // Only channel 0 is checked; channel 1 has no buffer and must not be written.
  for (size_t i = 0; i < block.in[0].size(); ++i) ASSERT_EQ(block.out[0][i], -block.in[0][i]);
  // The remaining calls only require `process` to return `kResultOk` with outputs that are null,
  // counted as zero or given a negative channel count.
  block.data.outputs = nullptr;
  Process(block);
  block.data.numOutputs = 0;
  Process(block);
  block.outBus.numChannels = -3;
  block.data.outputs = &block.outBus;
  block.data.numOutputs = 1;
  Process(block);
}

TEST_F(PlugVst3ProcessTest, BeforeAnySetupOutputsAreSilencedAndParametersStillApply) {
  StereoBlock<float> block(100);
  Process(block, {{kOutputGain, 1.0}});
  // No setup has run, yet `process` still succeeds, writes silence and stores the parameter.
  ExpectAll(block, 0.0f);
  EXPECT_EQ(controller->getParamNormalized(kOutputGain), 1.0);
}

TEST_F(PlugVst3ProcessTest, ZeroLengthAndUnknownFormatBlocksOnlyApplyParameters) {
  ASSERT_EQ(Setup(kSample64, 64), kResultOk);
  StereoBlock<double> block(8);
  // A zero-length block only applies its parameter changes.
  block.data.numSamples = 0;
  Process(block, {{kInputGain, 0.0}});
  EXPECT_EQ(controller->getParamNormalized(kInputGain), 0.0);
  block.data.numSamples = 8;
  // An unknown sample size selects neither buffer set, so outputs keep their earlier 7.0 while the
  // gain still changes.
  block.data.symbolicSampleSize = 9;
  Process(block, {{kInputGain, 1.0}});
  EXPECT_EQ(controller->getParamNormalized(kInputGain), 1.0);
  ExpectAll(block, 7.0);
  block.data.symbolicSampleSize = kSample64;
  // A negative sample count is handled like zero: nothing is written.
  block.data.numSamples = -5;
  Process(block);
  ExpectAll(block, 7.0);
}

// What Ardour 7 does with a single-component effect besides the reference sequence.
TEST_F(PlugVst3ProcessTest, SurvivesWhatArdourDoes) {
  // Processing and activation are switched off before any block, and a block processed afterwards
  // must still apply its parameter.
  EXPECT_EQ(processor->setProcessing(false), kResultOk);
  EXPECT_EQ(instance->component()->setActive(false), kResultOk);
  IPtr<vst3host::HostApplication> host =
      IPtr<vst3host::HostApplication>::adopt(new vst3host::HostApplication("Ardour"));
  Process(*std::make_unique<StereoBlock<float>>(4), {{kInputGain, 1.0}});
  // The controller side is initialised a second time; that fails and changes nothing.
  EXPECT_NE(controller->initialize(host->unknownIdentity()), kResultOk);
  EXPECT_EQ(controller->getParamNormalized(kInputGain), 1.0);
  EXPECT_EQ(controller->getParameterCount(), 8);
  EXPECT_EQ(controller->setComponentHandler(&instance->handler()), kResultOk);
  EXPECT_EQ(controller->createView(nullptr), nullptr);
  // 32-bit processing only, values only through process.
  std::string error;
  // From here the `instance` helpers drive 32-bit processing, with the value sent only as a queued
  // change.
  ASSERT_TRUE(instance->prepare(48000, 256, kSample32, 2, error)) << error;
  std::vector<float> in(256, 0.5f), out(256);
  // Both channels read and write one shared buffer, so the output checked is channel 1's write
  // over channel 0's.
  float* ins[2] = {in.data(), in.data()};
  float* outs[2] = {out.data(), out.data()};
  instance->queueParameterChange(kInputGain, controller->plainParamToNormalized(kInputGain, -6.0));
  ASSERT_TRUE(instance->process(ins, outs, 256));
  // Input 0.5 times the -6 dB input gain, inverted; output gain is still at its 0 dB default.
  EXPECT_NEAR(out[100], -0.5 * Gain(-6.0), 1e-6);
}

}  // namespace
