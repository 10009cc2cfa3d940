/*
 * Drives the audio lanes of IPlugBase through RecordingPlug, which logs the pointer arrays and
 * frame count its 64-bit callback sees and then either runs the base bypass copy or scales by
 * mGain. A block follows one order: mark lanes connected, bind inputs and outputs, then run a
 * 64-bit, 32-bit or adding pass or a bypass copy; 32-bit inputs are converted into each lane's own
 * buffer at bind time. The tests cover pointer pass-through, silence on unconnected or missing
 * lanes, float saturation, refusal of over-long blocks, scratch resizing, range clipping and
 * bypass through a latency line. Each RecordingPlug takes its instance lock when built and holds
 * it for its whole life.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

#include "framework/ILatencyLine.h"
#include "tests/framework/FakePlug.h"

namespace {

// Records the pointer arrays handed to the processing callback and runs the base bypass copy.
class RecordingPlug : public FakePlug {
 public:
  using FakePlug::FakePlug;
  // Pointers are recorded before any work so tests can compare them by identity; with mGain 1 the
  // base bypass copy runs, otherwise each lane present on both sides is scaled.
  void ProcessBlockDouble(double** inputs, double** outputs, int frames) override {
    mSeenInputs.assign(inputs, inputs + NInChannels());
    mSeenOutputs.assign(outputs, outputs + NOutChannels());
    mSeenFrames = frames;
    if (mGain == 1.0) return IPlugBase::ProcessBlockDouble(inputs, outputs, frames);
    for (int c = 0; c < NOutChannels() && c < NInChannels(); ++c)
      for (int i = 0; i < frames; ++i) outputs[c][i] = inputs[c][i] * mGain;
  }
  std::vector<double*> mSeenInputs;
  std::vector<double*> mSeenOutputs;
  int mSeenFrames = -1;
  double mGain = 1.0;
  // The test's thread plays the host's audio thread, which holds the instance mutex while it processes.
  std::lock_guard<IInstanceLock> mProcessing{Lock()};
};

// Consecutive values from start, so Ramp(8, 100) is 100 through 107 and lanes are easy to tell
// apart.
std::vector<double> Ramp(int frames, double start) {
  std::vector<double> v(static_cast<std::size_t>(frames));
  for (int i = 0; i < frames; ++i) v[static_cast<std::size_t>(i)] = start + i;
  return v;
}

class AudioLanes : public ::testing::Test {
 protected:
  static constexpr int kFrames = 8;
  // The lanes hold eight frames; if sizing fails the test stops at once.
  void SetUp() override { ASSERT_TRUE(plug.SetMaxBlockFrames(kFrames)); }

  // One 64-bit block with both lanes of each side connected.
  void BindStereo(std::vector<double>* in0, std::vector<double>* in1, std::vector<double>* out0,
                  std::vector<double>* out1) {
    double* ins[] = {in0->data(), in1->data()};
    double* outs[] = {out0->data(), out1->data()};
    plug.MarkInputsConnected(0, 2, true);
    plug.MarkOutputsConnected(0, 2, true);
    plug.BindInputs(0, 2, ins);
    plug.BindOutputs(0, 2, outs);
  }

  // One 32-bit block with both lanes of each side connected.
  bool BindFloatStereo(float** ins, float** outs) {
    plug.MarkInputsConnected(0, 2, true);
    plug.MarkOutputsConnected(0, 2, true);
    plug.BindOutputsFloat(0, 2, outs);
    // Only the input binding reports a result, false when the block exceeds the lanes' size.
    return plug.BindInputsFloat(0, 2, ins, kFrames);
  }

  RecordingPlug plug{1, "1-1 2-2"};
};

TEST_F(AudioLanes, StereoDoubleBlockPassesHostPointersUnchanged) {
  auto in0 = Ramp(kFrames, 1), in1 = Ramp(kFrames, 100), out0 = Ramp(kFrames, 0), out1 = Ramp(kFrames, 0);
  BindStereo(&in0, &in1, &out0, &out1);
  ASSERT_TRUE(plug.RunProcessDouble(kFrames));
  // A connected 64-bit block reaches the callback with the host's own pointers, and the bypass
  // leaves out1 equal to in1.
  EXPECT_EQ(plug.mSeenInputs, (std::vector<double*>{in0.data(), in1.data()}));
  EXPECT_EQ(plug.mSeenOutputs, (std::vector<double*>{out0.data(), out1.data()}));
  EXPECT_EQ(plug.mSeenFrames, kFrames);
  EXPECT_EQ(out1, in1);
}

TEST_F(AudioLanes, UnconnectedInputReadsSilenceAndBypassCopiesIt) {
  auto in0 = Ramp(kFrames, 1), out0 = Ramp(kFrames, 50), out1 = Ramp(kFrames, 50);
  double* ins[] = {in0.data()};
  double* outs[] = {out0.data(), out1.data()};
  plug.MarkInputsConnected(0, 1, true);
  // Lane 1 is marked unconnected, so it reads silence and its output gets zeros.
  plug.MarkInputsConnected(1, 1, false);
  plug.MarkOutputsConnected(0, 2, true);
  plug.BindInputs(0, 2, ins);
  plug.BindOutputs(0, 2, outs);
  EXPECT_TRUE(plug.InputConnected(0));
  EXPECT_FALSE(plug.InputConnected(1));
  // Indexes 2 and -1 lie outside the two lanes and report unconnected.
  EXPECT_FALSE(plug.InputConnected(2));
  EXPECT_FALSE(plug.InputConnected(-1));
  ASSERT_TRUE(plug.CopyThrough(kFrames));
  EXPECT_EQ(out0, in0);
  EXPECT_EQ(out1, std::vector<double>(kFrames, 0.0));
}

TEST_F(AudioLanes, LaneThatBecomesUnconnectedDoesNotReplayStaleAudio) {
  std::vector<float> host0(kFrames, 0.25f), host1(kFrames, 0.5f), outHost0(kFrames), outHost1(kFrames);
  float* ins[] = {host0.data(), host1.data()};
  float* outs[] = {outHost0.data(), outHost1.data()};
  ASSERT_TRUE(BindFloatStereo(ins, outs));
  ASSERT_TRUE(plug.RunProcessFloat(kFrames));
  EXPECT_EQ(outHost1, std::vector<float>(kFrames, 0.5f));

  // Next block: the host drops input 1.
  plug.MarkInputsConnected(1, 1, false);
  ASSERT_TRUE(plug.BindInputsFloat(0, 2, ins, kFrames));
  plug.BindOutputsFloat(0, 2, outs);
  ASSERT_TRUE(plug.RunProcessFloat(kFrames));
  EXPECT_EQ(outHost0, std::vector<float>(kFrames, 0.25f));
  // Output 1 is zero rather than the 0.5 of the previous block, so a dropped lane does not reuse
  // earlier converted samples.
  EXPECT_EQ(outHost1, std::vector<float>(kFrames, 0.0f));
}

TEST_F(AudioLanes, FloatBlocksConvertInAndOutAndCanAdd) {
  std::vector<float> in0 = {1, 2, 3, 4, 5, 6, 7, 8}, in1(kFrames, -1.5f);
  std::vector<float> out0(kFrames, 10.0f), out1(kFrames, 10.0f);
  float* ins[] = {in0.data(), in1.data()};
  float* outs[] = {out0.data(), out1.data()};
  plug.mGain = 2.0;
  ASSERT_TRUE(BindFloatStereo(ins, outs));
  // Conversion happens at binding: the lane's double buffer already holds 3 at index 2 before any
  // run.
  EXPECT_EQ(plug.InputPtrs()[0][2], 3.0);  // converted into the lane's own buffer
  EXPECT_NE(plug.InputPtrs()[0], nullptr);

  ASSERT_TRUE(plug.RunProcessFloat(kFrames));
  EXPECT_EQ(out0, (std::vector<float>{2, 4, 6, 8, 10, 12, 14, 16}));
  EXPECT_EQ(out1, std::vector<float>(kFrames, -3.0f));

  ASSERT_TRUE(plug.RunProcessFloatAdding(kFrames));
  // The adding pass sums onto what the host buffer already holds, 2 plus 2 giving 4 and so on.
  EXPECT_EQ(out0, (std::vector<float>{4, 8, 12, 16, 20, 24, 28, 32}));
}

// A huge but finite input amplified beyond the float range reaches a 32-bit host as the largest float of its
// sign, never as an infinity; values within the range convert as a plain cast does.
TEST_F(AudioLanes, OutputBeyondTheFloatRangeSaturatesAtTheLargestFloat) {
  constexpr float kLargest = std::numeric_limits<float>::max();
  struct Case {
    double gain;
    float expected;
  };
  // Gains of 1e300, 1.5 times the largest float and the largest float itself all end at the
  // largest float; 1e38 and -0.1 are in range and must equal a plain cast.
  const Case cases[] = {
      {1e300, kLargest},
      {-1e300, -kLargest},
      {static_cast<double>(kLargest) * 1.5, kLargest},
      {static_cast<double>(kLargest), kLargest},
      {1e38, static_cast<float>(1e38)},
      {-0.1, static_cast<float>(-0.1)},
  };
  for (const Case& c : cases) {
    std::vector<float> in0(kFrames, 1.0f), in1(kFrames, 1.0f), out0(kFrames), out1(kFrames);
    float* ins[] = {in0.data(), in1.data()};
    float* outs[] = {out0.data(), out1.data()};
    plug.mGain = c.gain;
    ASSERT_TRUE(BindFloatStereo(ins, outs));
    ASSERT_TRUE(plug.RunProcessFloat(kFrames));
    EXPECT_EQ(out0, std::vector<float>(kFrames, c.expected)) << c.gain;
    // Adding to what the host holds saturates the same way.
    ASSERT_TRUE(plug.RunProcessFloatAdding(kFrames));
    // After the first run out1 holds the expected value, so adding doubles it; 2e38 still fits a
    // float, and only gains above 1e38 stay saturated.
    EXPECT_EQ(out1[0], c.gain > 1e38 ? kLargest : c.gain < -1e38 ? -kLargest : 2 * c.expected) << c.gain;
  }
}

TEST_F(AudioLanes, BlocksLongerThanTheLanesAreRefused) {
  std::vector<float> in(2 * kFrames, 1.0f), out(2 * kFrames, 7.0f);
  float* ins[] = {in.data(), in.data()};
  float* outs[] = {out.data(), out.data()};
  plug.MarkInputsConnected(0, 2, true);
  plug.MarkOutputsConnected(0, 2, true);
  // Nine frames exceed the eight the lanes hold, so binding and every run and copy are refused, as
  // is a negative length.
  EXPECT_FALSE(plug.BindInputsFloat(0, 2, ins, kFrames + 1));
  plug.BindOutputsFloat(0, 2, outs);
  EXPECT_FALSE(plug.RunProcessFloat(kFrames + 1));
  EXPECT_FALSE(plug.RunProcessDouble(kFrames + 1));
  EXPECT_FALSE(plug.CopyThroughFloat(kFrames + 1));
  EXPECT_FALSE(plug.CopyThrough(-1));
  // A refused call neither reaches the callback nor touches the host's output.
  EXPECT_EQ(plug.mSeenFrames, -1);
  EXPECT_EQ(out, std::vector<float>(2 * kFrames, 7.0f));
  // Slicing the same block into pieces the lanes hold works.
  for (int offset = 0; offset < 2 * kFrames; offset += kFrames) {
    float* inSlice[] = {in.data() + offset, in.data() + offset};
    float* outSlice[] = {out.data() + offset, out.data() + offset};
    ASSERT_TRUE(plug.BindInputsFloat(0, 2, inSlice, kFrames));
    plug.BindOutputsFloat(0, 2, outSlice);
    ASSERT_TRUE(plug.CopyThroughFloat(kFrames));
  }
  // Two eight-frame slices of the sixteen-frame buffers carry the whole block through.
  EXPECT_EQ(out, std::vector<float>(2 * kFrames, 1.0f));
}

TEST_F(AudioLanes, MissingHostBuffersLeaveLanesUnconnected) {
  plug.MarkInputsConnected(0, 2, true);
  plug.MarkOutputsConnected(0, 2, true);
  // A null array and null pointers leave the lanes unconnected despite the marks, yet the callback
  // still gets scratch pointers that read as silence.
  plug.BindInputs(0, 2, nullptr);
  double* outs[] = {nullptr, nullptr};
  plug.BindOutputs(0, 2, outs);
  EXPECT_FALSE(plug.InputConnected(0));
  EXPECT_FALSE(plug.OutputConnected(1));
  ASSERT_TRUE(plug.RunProcessDouble(kFrames));
  EXPECT_NE(plug.mSeenInputs[0], nullptr);
  EXPECT_EQ(plug.mSeenInputs[0][kFrames - 1], 0.0);
}

TEST_F(AudioLanes, ScratchBuffersResizeOnlyOnChangeAndNeverDangle) {
  plug.MarkInputsConnected(0, 2, false);
  plug.MarkOutputsConnected(0, 2, false);
  // With no lane connected, the pointer array points at the scratch buffers.
  double* spare = plug.InputPtrs()[0];
  spare[0] = 3.0;  // the plug-in may write into what it was given
  ASSERT_TRUE(plug.SetMaxBlockFrames(kFrames));
  // Setting the size already in use keeps the same buffer and its contents.
  EXPECT_EQ(plug.InputPtrs()[0], spare);
  EXPECT_EQ(spare[0], 3.0);

  ASSERT_TRUE(plug.SetMaxBlockFrames(4 * kFrames));
  EXPECT_EQ(plug.MaxBlockFrames(), 4 * kFrames);
  // Every slot is re-aimed at the new, zeroed buffers; the old ones are gone.
  ASSERT_TRUE(plug.RunProcessDouble(4 * kFrames));
  for (double* channel : plug.mSeenInputs)
    for (int i = 0; i < 4 * kFrames; ++i) ASSERT_EQ(channel[i], 0.0);
  // A negative size is refused and the size stays at 32 frames.
  EXPECT_FALSE(plug.SetMaxBlockFrames(-1));
  EXPECT_EQ(plug.MaxBlockFrames(), 4 * kFrames);

  plug.InputPtrs()[1][5] = 9.0;
  // ClearScratchBuffers zeros values written into the scratch lanes.
  plug.ClearScratchBuffers();
  EXPECT_EQ(plug.InputPtrs()[1][5], 0.0);
}

TEST_F(AudioLanes, RangesAreCutToTheLanes) {
  plug.MarkInputsConnected(0, 2, true);
  // The range from 1 with count 5 is cut to lane 1, and ranges starting at 7 or at -3 lie wholly
  // outside two lanes, so lane 0 keeps its mark.
  plug.MarkInputsConnected(1, 5, false);
  EXPECT_TRUE(plug.InputConnected(0));
  EXPECT_FALSE(plug.InputConnected(1));
  plug.MarkInputsConnected(7, 3, false);
  plug.MarkInputsConnected(-3, 3, false);
  EXPECT_TRUE(plug.InputConnected(0));
  plug.MarkOutputsConnected(0, 2, true);
  plug.RestrictToStereo();  // nothing above two lanes here
  EXPECT_TRUE(plug.OutputConnected(1));
}

TEST(AudioLanesBypass, OneInputTwoOutputsNoLatency) {
  RecordingPlug plug(1, "1-2");
  ASSERT_TRUE(plug.SetMaxBlockFrames(4));
  std::vector<double> in = {1, 2, 3, 4}, out0(4, 9.0), out1(4, 9.0);
  double* ins[] = {in.data()};
  double* outs[] = {out0.data(), out1.data()};
  plug.MarkInputsConnected(0, 1, true);
  plug.MarkOutputsConnected(0, 2, true);
  plug.BindInputs(0, 1, ins);
  plug.BindOutputs(0, 2, outs);
  // With one input, two outputs and no latency, output 0 gets the input and output 1, having no
  // input, gets zeros.
  ASSERT_TRUE(plug.CopyThrough(4));
  EXPECT_EQ(out0, in);
  EXPECT_EQ(out1, std::vector<double>(4, 0.0));
}

// Bypass of an instance with a latency, run in blocks of the given lengths.
std::vector<double> DelayedBypass(int latency, const std::vector<double>& input, const std::vector<int>& blocks,
                                  bool inPlace, std::vector<double>* secondOutput = nullptr) {
  // Each block's pointers advance by the frames already consumed so the line sees one continuous
  // stream; outputs start at 9 so an unwritten sample shows, and inPlace aims output 0 at the
  // input buffer itself.
  RecordingPlug plug(1, "1-2", 1, latency);
  plug.AddLatencyLine();
  EXPECT_TRUE(plug.SetMaxBlockFrames(16));
  std::vector<double> in = input, out(input.size(), 9.0), extra(input.size(), 9.0);
  std::size_t at = 0;
  for (int frames : blocks) {
    double* ins[] = {in.data() + at};
    double* outs[] = {(inPlace ? in.data() : out.data()) + at, extra.data() + at};
    plug.MarkInputsConnected(0, 1, true);
    plug.MarkOutputsConnected(0, 2, true);
    plug.BindInputs(0, 1, ins);
    plug.BindOutputs(0, 2, outs);
    EXPECT_TRUE(plug.CopyThrough(frames));
    at += static_cast<std::size_t>(frames);
  }
  if (secondOutput) *secondOutput = extra;
  return inPlace ? in : out;
}

TEST(AudioLanesBypass, LatencyLineDelaysByTheLatency) {
  const std::vector<double> input = {1, 2, 3, 4, 5, 6};
  // Latency 3 over six samples yields three zeros then 1, 2, 3 whether run whole or in blocks of
  // 2, 1 and 3; latency 5 leaves room for one sample.
  EXPECT_EQ(DelayedBypass(3, input, {6}, false), (std::vector<double>{0, 0, 0, 1, 2, 3}));
  EXPECT_EQ(DelayedBypass(3, input, {2, 1, 3}, false), (std::vector<double>{0, 0, 0, 1, 2, 3}));
  EXPECT_EQ(DelayedBypass(5, input, {6}, false), (std::vector<double>{0, 0, 0, 0, 0, 1}));
  // Latency 1 carries sample 4 across the boundary between the blocks of 4 and 2.
  EXPECT_EQ(DelayedBypass(1, input, {4, 2}, false), (std::vector<double>{0, 1, 2, 3, 4, 5}));
}

TEST(AudioLanesBypass, LatencyLineWorksInPlaceAndSilencesOutputsWithoutInput) {
  const std::vector<double> input = {1, 2, 3, 4, 5, 6};
  std::vector<double> extra;
  // In place with latency 2 and blocks of 3 the output is 0, 0, 1, 2, 3, 4, and the second output,
  // with no input of its own, stays silent.
  EXPECT_EQ(DelayedBypass(2, input, {3, 3}, true, &extra), (std::vector<double>{0, 0, 1, 2, 3, 4}));
  EXPECT_EQ(extra, std::vector<double>(6, 0.0));
}

TEST(AudioLanesBypass, LatencyChangeResetsTheLine) {
  RecordingPlug plug(1, "1-1", 1, 2);
  plug.AddLatencyLine();
  ASSERT_TRUE(plug.SetMaxBlockFrames(4));
  std::vector<double> in = {1, 2, 3, 4}, out(4);
  double* ins[] = {in.data()};
  double* outs[] = {out.data()};
  plug.MarkInputsConnected(0, 1, true);
  plug.MarkOutputsConnected(0, 1, true);
  plug.BindInputs(0, 1, ins);
  plug.BindOutputs(0, 1, outs);
  ASSERT_TRUE(plug.CopyThrough(4));
  // Changing the latency clears the line, so the next block starts from silence: three zeros, then
  // the block's first sample.
  plug.SetLatencySamples(3);
  plug.SetLatencySamples(-5);  // ignored
  EXPECT_EQ(plug.LatencySamples(), 3);
  ASSERT_TRUE(plug.CopyThrough(4));
  EXPECT_EQ(out, (std::vector<double>{0, 0, 0, 1}));
  plug.SetLatencySamples(0);  // back to the plain copy
  ASSERT_TRUE(plug.CopyThrough(4));
  EXPECT_EQ(out, in);
}

TEST(AudioLanesBypass, LineWithoutInputsStillAdvances) {
  // Even with no inputs the line writes zeros over all four output frames and keeps its delay of
  // three.
  ILatencyLine line(0, 1, 3);
  std::vector<double> out(4, 5.0);
  double* outs[] = {out.data()};
  line.Process(nullptr, 0, outs, 1, 4);
  EXPECT_EQ(out, std::vector<double>(4, 0.0));
  EXPECT_EQ(line.DelayFrames(), 3);
}

TEST(AudioLanesBypass, BaseFloatProcessCopiesThrough) {
  FakePlug plug(1, "2-2");
  std::vector<float> a = {1, 2}, b = {3, 4}, x(2), y(2);
  float* ins[] = {a.data(), b.data()};
  float* outs[] = {x.data(), y.data()};
  // The base float callback copies each input lane to its output.
  plug.ProcessBlockFloat(ins, outs, 2);
  EXPECT_EQ(x, a);
  EXPECT_EQ(y, b);
}

}  // namespace
