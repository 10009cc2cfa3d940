// Sample processing of both difference-equation forms on both paths, against plain reference
// difference equations run channel by channel and stage by stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "dsp/filters/FilterKit.h"

namespace {

using Stage = Dsp::Cascade::Stage;

// Checks the kit's two sample-processing entry points bit for bit against a plain model of the
// same difference equations, with a scoped CPU-feature record choosing between the vector path and
// the general one. The model, Reference, runs each channel through each stage in turn and copies
// the vector path's summation order, its small constant offsets, its per-frame coefficient ramp
// and its float rounding. ExpectMatchesReference feeds the kit and the model the same noise in the
// same blocks and strides. Further tests cover pass-through, identity stages, reset, the
// stand-alone stage-pair functions, ramp endpoints, subnormal history and restoring the feature
// record.
CpuFeatureFlags WithSse3(bool on) {
  CpuFeatureFlags flags;
  flags.mHasSSE3 = on;
  return flags;
}

enum class Form { kDirectForm1, kDirectForm2 };

// Fills the stride padding after each frame's channels. The model never writes padding and every
// buffer value is compared, so any write past the channels shows up as a mismatch.
constexpr double kSentinel = 12345.0;

// A linear congruential generator that wraps modulo 2^32 through uint32_t, scaled to [-1, 1): seed
// 0 maps to -1. The same seed always gives the same sequence.
std::vector<double> Noise(size_t count, uint32_t seed) {
  std::vector<double> v(count);
  for (double& x : v) {
    seed = seed * 1664525u + 1013904223u;
    x = static_cast<double>(seed) / 2147483648.0 - 1.0;
  }
  return v;
}

// The textbook difference equations, with the vector path's summation order and offsets where it has
// its own. Single-precision buffers are rounded where the kit's path writes them.
struct Reference {
  Form mForm;
  // True only when the kit would take the vector path; ExpectMatchesReference sets it for two
  // channels with the flag on.
  bool mVector;
  bool mFloatBuffer;

  // h holds x1, x2, y1, y2. The feedback terms are added, so the stored a1 and a2 must carry the
  // sign that makes addition right. The history shifts only after y is computed.
  double DirectForm1(const Stage& s, double x, double* h) const {
    double& x1 = h[0];
    double& x2 = h[1];
    double& y1 = h[2];
    double& y2 = h[3];
    // Floating-point addition is not associative, so the vector branch keeps the path's exact
    // grouping and its 1e-25 offset; only then can exact equality hold.
    const double y = mVector ? (s.mA1 * y1 + s.mB1 * x1) + s.mB0 * x + (s.mA2 * y2 + s.mB2 * x2) + 1e-25
                             : s.mB0 * x + s.mB1 * x1 + s.mB2 * x2 + s.mA1 * y1 + s.mA2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

  // Uses only h[0] and h[1]. The vector branch works from the ramped coefficients and adds 1e-18
  // to the input and then 1e-25; the general branch uses the designed coefficients with only the
  // 1e-25 offset.
  double DirectForm2(const Stage& s, double x, double* h) const {
    double& w1 = h[0];
    double& w2 = h[1];
    double w;
    double y;
    if (mVector) {
      w = (s.mRampA1 * w1 + s.mRampA2 * w2) + (x + 1e-18) + 1e-25;
      y = s.mRampB0 * w + s.mRampB1 * w1 + s.mRampB2 * w2;
    } else {
      w = x + s.mA1 * w1 + s.mA2 * w2 + 1e-25;
      y = s.mB0 * w + s.mB1 * w1 + s.mB2 * w2;
    }
    w2 = w1;
    w1 = w;
    return y;
  }

  // Moves every ramped coefficient by one step while any of them still differs from its target.
  // For example, 0 to 0.5 over four frames steps by 0.125: 0.125, 0.25, 0.375, 0.5. A coefficient
  // already at its target has a step of 0 and stays put.
  static void AdvanceRamp(Stage& s, const double* step) {
    if (s.mRampA1 != s.mA1 || s.mRampA2 != s.mA2 || s.mRampB0 != s.mB0 || s.mRampB1 != s.mB1 || s.mRampB2 != s.mB2) {
      s.mRampA1 += step[0];
      s.mRampA2 += step[1];
      s.mRampB0 += step[2];
      s.mRampB1 += step[3];
      s.mRampB2 += step[4];
    }
  }

  // Filters `signal` (frames of channels + stride values) in the given blocks; returns the stages with
  // their ramped coefficients as they end.
  std::vector<Stage> Run(std::vector<Stage> designed, int channels, int stride, std::vector<double>& signal,
                         const std::vector<uint64_t>& blocks) const {
    // Channel c of frame n sits at n * frameStep + c; the stride values after the channels are
    // skipped.
    const int frameStep = channels + stride;
    std::vector<Stage> stages;
    for (int c = 0; c < channels; ++c) {
      // Each channel starts from the designed stages and their starting ramp values, so the stages
      // returned are the last channel's.
      stages = designed;
      // Running the whole signal through one stage before the next gives the same samples as going
      // stage by stage per frame, because each stage depends only on earlier outputs of the stage
      // before it.
      for (size_t si = 0; si < stages.size(); ++si) {
        Stage& s = stages[si];
        double history[4] = {};
        uint64_t start = 0;
        for (uint64_t frames : blocks) {
          double step[5] = {};
          // The step is recomputed at each block from the distance still left, so a ramp lands on
          // its target at the end of each block. A zero-frame block skips the division and leaves
          // everything as it was.
          if (frames > 0) {
            const double perFrame = 1.0 / static_cast<double>(frames);
            const double distance[5] = {s.mA1 - s.mRampA1, s.mA2 - s.mRampA2, s.mB0 - s.mRampB0, s.mB1 - s.mRampB1,
                                        s.mB2 - s.mRampB2};
            for (int i = 0; i < 5; ++i) step[i] = distance[i] * perFrame;
          }
          for (uint64_t k = 0; k < frames; ++k) {
            double& sample = signal[(start + k) * frameStep + c];
            // The ramp advances before the sample is computed, so the block's last frame already
            // uses the target values.
            if (mForm == Form::kDirectForm2 && mVector) AdvanceRamp(s, step);
            double y = mForm == Form::kDirectForm1 ? DirectForm1(s, sample, history) : DirectForm2(s, sample, history);
            // The vector path is modelled as writing the float buffer after every stage, and the
            // general path only after the last stage.
            if (mFloatBuffer && (mVector || si + 1 == stages.size())) y = static_cast<float>(y);
            sample = y;
          }
          start += frames;
        }
      }
    }
    return stages;
  }
};

// Form 2 always goes through the ramped entry point, which takes the stride as its last argument.
template <class Sample, class Filter>
void Process(Filter& filter, Form form, uint64_t frames, Sample* samples, int stride) {
  if (form == Form::kDirectForm1) {
    filter.ProcessDirectForm1(frames, samples, stride);
  } else {
    filter.ProcessDirectForm2Ramped(frames, samples, stride);
  }
}

// Copies each stage by value, so the model's ramping leaves the filter's own stages unchanged.
std::vector<Stage> StagesOf(const Dsp::Cascade& cascade) {
  std::vector<Stage> stages;
  for (int s = 0; s < cascade.NumStages(); ++s) stages.push_back(cascade.StageAt(s));
  return stages;
}

template <int Channels, class Sample>
void ExpectMatchesReference(bool vectorFlag, Form form, int stride, const std::vector<uint64_t>& blocks) {
  SCOPED_TRACE(testing::Message() << "channels " << Channels << " stride " << stride << " vector flag " << vectorFlag
                                  << " form " << (form == Form::kDirectForm1 ? "DF1" : "DF2") << " float "
                                  << (std::is_same_v<Sample, float>));
  ScopedCpuFeatureFlags flags(WithSse3(vectorFlag));
  Dsp::BesselLowPass<6, Channels> filter;
  Dsp::DesignSpec params;
  params.mDesignOrder = 6;
  params.mDesignCutoff = 0.1;
  filter.DesignFromSpec(params);

  uint64_t total = 0;
  for (uint64_t b : blocks) total += b;
  const int frameStep = Channels + stride;
  std::vector<double> signal = Noise(total * frameStep, 7);
  for (uint64_t k = 0; k < total; ++k) {
    for (int i = Channels; i < frameStep; ++i) signal[k * frameStep + i] = kSentinel;
  }
  // expected is built from the converted buffer, not from signal, so a float run starts the model
  // from the same rounded input.
  std::vector<Sample> buffer(signal.begin(), signal.end());
  std::vector<double> expected(buffer.begin(), buffer.end());

  const Reference reference{form, vectorFlag && Channels == 2, std::is_same_v<Sample, float>};
  // Read before the kit processes anything, so the model starts from the filter's ramp values
  // right after design.
  const std::vector<Stage> rampEnd = reference.Run(StagesOf(filter), Channels, stride, expected, blocks);

  uint64_t start = 0;
  for (uint64_t frames : blocks) {
    // Each call gets the block's first frame, padding included; filter state carries over between
    // calls.
    Process(filter, form, frames, buffer.data() + start * frameStep, stride);
    start += frames;
  }
  for (size_t i = 0; i < buffer.size(); ++i) {
    // Exact equality; stops at the first mismatch rather than reporting thousands.
    ASSERT_EQ(static_cast<double>(buffer[i]), expected[i]) << "value " << i;
  }
  for (int s = 0; s < filter.NumStages(); ++s) {
    EXPECT_EQ(filter.StageAt(s).mRampB0, rampEnd[s].mRampB0);
    EXPECT_EQ(filter.StageAt(s).mRampA1, rampEnd[s].mRampA1);
  }
}

TEST(CascadeProcessing, BothFormsAndPathsMatchTheReferenceOverBlocksAndStrides) {
  // Zero-length blocks come first and in the middle; the total is 4139 frames.
  const std::vector<uint64_t> blocks = {0, 1, 37, 0, 4096, 5};
  for (bool vectorFlag : {false, true}) {
    for (Form form : {Form::kDirectForm1, Form::kDirectForm2}) {
      for (int stride : {0, 1, 3}) {
        ExpectMatchesReference<2, double>(vectorFlag, form, stride, blocks);
        ExpectMatchesReference<1, double>(vectorFlag, form, stride, blocks);
        // The general path takes channels in pairs; an odd count leaves one to run on its own.
        ExpectMatchesReference<3, double>(vectorFlag, form, stride, blocks);
      }
    }
  }
}

TEST(CascadeProcessing, SinglePrecisionBuffersRoundWhereThePathWritesThem) {
  const std::vector<uint64_t> blocks = {3, 256};
  for (bool vectorFlag : {false, true}) {
    for (Form form : {Form::kDirectForm1, Form::kDirectForm2}) {
      ExpectMatchesReference<2, float>(vectorFlag, form, 1, blocks);
      ExpectMatchesReference<1, float>(vectorFlag, form, 0, blocks);
    }
  }
}

// A filter with no design must return its input exactly, on both paths and in both forms, for two
// channels of 100 frames.
TEST(CascadeProcessing, UndesignedFilterPassesEverythingUnchanged) {
  for (bool vectorFlag : {false, true}) {
    ScopedCpuFeatureFlags flags(WithSse3(vectorFlag));
    Dsp::ButterHighPass<3, 2> undesigned;
    const std::vector<double> input = Noise(2 * 100, 3);
    for (Form form : {Form::kDirectForm1, Form::kDirectForm2}) {
      std::vector<double> buffer = input;
      Process(undesigned, form, 100, buffer.data(), 0);
      EXPECT_EQ(buffer, input) << vectorFlag;
    }
  }
}

TEST(CascadeProcessing, IdentityStageIsExactOnTheGeneralPathAndAddsTheOffsetOnTheVectorPath) {
  const std::vector<double> input = {0.5, -0.25, 1e-3, 0.0, -1.0, 0.75};
  for (bool vectorFlag : {false, true}) {
    ScopedCpuFeatureFlags flags(WithSse3(vectorFlag));
    Dsp::BiquadPeak<2> peak;
    // Arguments are a1, a2, b0, b1, b2, so y = x. On the vector path the 1e-25 offset is lost when
    // added to 0.5 or 1e-3 in double precision; only the 0.0 input comes back as 1e-25.
    peak.SetStageCoefficients(0.0, 0.0, 1.0, 0.0, 0.0);
    std::vector<double> buffer = input;
    peak.ProcessDirectForm1(3, buffer.data(), 0);
    for (size_t i = 0; i < input.size(); ++i) {
      EXPECT_EQ(buffer[i], vectorFlag ? input[i] + 1e-25 : input[i]) << i;
    }
  }
}

TEST(CascadeProcessing, MonoFilterTakesSingleFrameBlocksOnTheGeneralPath) {
  // The vector path needs two channels, so the flag changes nothing here.
  ScopedCpuFeatureFlags flags(WithSse3(true));
  Dsp::BiquadHighShelf<1> shelf;
  shelf.DesignHighShelfFast(1000.0 / 44100.0, 6.0, 0.5);
  const Stage& s = shelf.StageAt(0);
  double sample = 1.0;
  // From zero history, an impulse comes out as b0; the next zero input gives b1 * x1 + a1 * y1 =
  // b1 + a1 * b0.
  shelf.ProcessDirectForm1(1, &sample, 0);
  EXPECT_EQ(sample, s.mB0);
  sample = 0.0;
  shelf.ProcessDirectForm1(1, &sample, 0);
  EXPECT_EQ(sample, s.mB1 + s.mA1 * s.mB0);
}

TEST(CascadeProcessing, ResetReturnsToTheFreshFilter) {
  Dsp::DesignSpec params;
  params.mDesignOrder = 6;
  params.mDesignCutoff = 0.05;
  Dsp::BesselLowPass<6, 2> used;
  Dsp::BesselLowPass<6, 2> fresh;
  used.DesignFromSpec(params);
  fresh.DesignFromSpec(params);
  std::vector<double> block = Noise(2 * 64, 5);
  used.ProcessDirectForm1(64, block.data(), 0);
  // After Reset, the used filter must match one that never ran, sample for sample, on new noise.
  used.Reset();
  std::vector<double> a = Noise(2 * 64, 6);
  std::vector<double> b = a;
  used.ProcessDirectForm1(64, a.data(), 0);
  fresh.ProcessDirectForm1(64, b.data(), 0);
  EXPECT_EQ(a, b);
}

TEST(StagePairProcessing, StandAloneStagesMatchTheFilterVectorPath) {
  ScopedCpuFeatureFlags flags(WithSse3(true));
  Dsp::BiquadPeak<2> filter;
  filter.DesignPeak(0.05, 6.0, 0.7);
  Stage stage = filter.StageAt(0);
  // Starts as zeroed as a fresh filter's history; the stride of 1 gives 50 frames of three values
  // each.
  double history[8] = {};
  std::vector<double> viaFilter = Noise(3 * 50, 8);
  std::vector<double> standAlone = viaFilter;
  filter.ProcessDirectForm1(50, viaFilter.data(), 1);
  Dsp::ProcessStagePairDirectForm1(50, standAlone.data(), stage, history, 1);
  EXPECT_EQ(standAlone, viaFilter);

  std::vector<float> ramped(2 * 50, 0.25f);
  std::vector<float> rampedStandAlone = ramped;
  double rampHistory[8] = {};
  Dsp::BiquadPeak<2> rampFilter;
  rampFilter.DesignPeak(0.05, 6.0, 0.7);
  rampFilter.ProcessDirectForm2Ramped(50, ramped.data(), 0);
  // stage still holds the ramp values from before any processing, as rampFilter does, so both
  // ramps start from the same point; the last check shows the stand-alone call advances the ramp
  // in the stage it is given.
  Dsp::ProcessStagePairDirectForm2Ramped(50, rampedStandAlone.data(), stage, rampHistory);
  EXPECT_EQ(rampedStandAlone, ramped);
  EXPECT_EQ(stage.mRampB0, rampFilter.StageAt(0).mRampB0);
}

TEST(RampedDirectForm2, FirstBlockRampsFromZeroToTheDesign) {
  ScopedCpuFeatureFlags flags(WithSse3(true));
  Dsp::ChebyILowPass<4, 2> filter;
  Dsp::DesignSpec params;
  params.mDesignOrder = 4;
  params.mDesignCutoff = 0.064;
  params.mDesignRippleDb = 0.5;
  filter.DesignFromSpec(params);
  std::vector<double> block = Noise(2 * 64, 9);
  filter.ProcessDirectForm2Ramped(64, block.data(), 0);
  // After one 64-frame block each checked coefficient must lie within 1e-12 of its design value,
  // relative to that value; a coefficient of exactly 0 must match exactly.
  for (int s = 0; s < filter.NumStages(); ++s) {
    const Stage& st = filter.StageAt(s);
    EXPECT_NEAR(st.mRampA1, st.mA1, 1e-12 * std::fabs(st.mA1));
    EXPECT_NEAR(st.mRampA2, st.mA2, 1e-12 * std::fabs(st.mA2));
    EXPECT_NEAR(st.mRampB0, st.mB0, 1e-12 * std::fabs(st.mB0));
    EXPECT_NEAR(st.mRampB2, st.mB2, 1e-12 * std::fabs(st.mB2));
  }

  // An empty block moves nothing.
  const Stage before = filter.StageAt(0);
  // HistoryAt takes channel, stage, field in that order, as in the denormal test; this reads
  // channel 1, stage 0.
  const double historyBefore = filter.HistoryAt(1, 0, 0);
  filter.ProcessDirectForm2Ramped(0, block.data(), 0);
  EXPECT_EQ(filter.StageAt(0).mRampB1, before.mRampB1);
  EXPECT_EQ(filter.HistoryAt(1, 0, 0), historyBefore);
}

TEST(RampedDirectForm2, StageWhoseFeedbackIsUnchangedStillReachesItsNewNumerator) {
  ScopedCpuFeatureFlags flags(WithSse3(true));
  Dsp::BiquadPeak<2> stage;
  Stage& s = stage.StageAt(0);
  // Makes a1, a2 and b0 the targets and sets their ramp values to match before the numerator is
  // redesigned.
  stage.SetStageCoefficients(0.5, -0.25, 1.0, 0.0, 0.0);
  s.mRampA1 = 0.5;
  s.mRampA2 = -0.25;
  s.mRampB0 = 1.0;
  // Only the numerator is redesigned; a1 already equals its target.
  stage.SetStageCoefficients(0.5, -0.25, 0.25, 0.5, 0.25);
  std::vector<double> block(2 * 32, 0.0);
  stage.ProcessDirectForm2Ramped(32, block.data(), 0);
  // a1's step is 0, so it stays exactly 0.5 while the three numerator coefficients move to their
  // new values within 32 frames.
  EXPECT_EQ(s.mRampA1, 0.5);
  EXPECT_NEAR(s.mRampB0, 0.25, 1e-15);
  EXPECT_NEAR(s.mRampB1, 0.5, 1e-15);
  EXPECT_NEAR(s.mRampB2, 0.25, 1e-15);
}

// After one block of noise, 100 silent blocks of 512 frames (51200 frames per channel) let the
// high-pass decay. The test then checks that no output value and no history field of any stage on
// either channel is subnormal.
TEST(DenormalProtection, VectorPathHistoryStaysNormalThroughLongSilence) {
  for (Form form : {Form::kDirectForm1, Form::kDirectForm2}) {
    ScopedCpuFeatureFlags flags(WithSse3(true));
    Dsp::ButterHighPass<3, 2> filter;
    Dsp::DesignSpec params;
    params.mDesignOrder = 3;
    params.mDesignCutoff = 0.02;
    filter.DesignFromSpec(params);
    std::vector<double> block = Noise(2 * 512, 11);
    Process(filter, form, 512, block.data(), 0);
    for (int b = 0; b < 100; ++b) {
      std::fill(block.begin(), block.end(), 0.0);
      Process(filter, form, 512, block.data(), 0);
    }
    for (double v : block) {
      ASSERT_NE(std::fpclassify(v), FP_SUBNORMAL);
      ASSERT_TRUE(std::isfinite(v));
    }
    for (int c = 0; c < 2; ++c) {
      for (int s = 0; s < filter.NumStages(); ++s) {
        for (int field = 0; field < 4; ++field) {
          EXPECT_NE(std::fpclassify(filter.HistoryAt(c, s, field)), FP_SUBNORMAL);
        }
      }
    }
  }
}

TEST(CpuFeatureFlagsScope, RestoresTheWholeRecord) {
  // Shared() is a single global record; the scope replaces the whole record and must restore both
  // flags when it ends.
  const CpuFeatureFlags original = CpuFeatureFlags::Shared();
  {
    CpuFeatureFlags all = WithSse3(true);
    all.mHasSSE42 = true;
    ScopedCpuFeatureFlags scope(all);
    EXPECT_TRUE(CpuFeatureFlags::Shared().mHasSSE3);
    EXPECT_TRUE(CpuFeatureFlags::Shared().mHasSSE42);
  }
  EXPECT_EQ(CpuFeatureFlags::Shared().mHasSSE3, original.mHasSSE3);
  EXPECT_EQ(CpuFeatureFlags::Shared().mHasSSE42, original.mHasSSE42);
}

}  // namespace
