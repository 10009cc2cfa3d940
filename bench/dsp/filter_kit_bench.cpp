// The EQ's filter shape as one stereo seven-stage Direct Form I cascade over 512-frame blocks: the kit's
// general and vector paths against the same cascade written as a plain loop, on noise and after 10 s of
// digital silence. Items per second are stereo frames per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "dsp/filters/FilterKit.h"

namespace {

// PlainLoopCascade copies exactly kStages stages, so it matches the kit cascade only while
// mNumStages equals kStages.
constexpr int kStages = 7;
constexpr int kBlock = 512;
constexpr double kRate = 44100.0;
// At 44.1 kHz, 441000 / 512 truncates to 861 blocks, just under 10 s.
constexpr int kSilentBlocks = static_cast<int>(10.0 * kRate) / kBlock;

// The whole EQ shape as one stereo cascade, built by copying the stages of six separate designs
// into consecutive slots.
class SevenStageCascade : public Dsp::CascadeSpace<2 * kStages>, public Dsp::CascadeFilter {
 public:
  SevenStageCascade() {
    // Binds the member history for two channels; it is in place before any stage is processed.
    BindHistory(2, mHistory);
    mNumStages = kStages;
    int next = 0;
    // Each call appends all of a design's stages after those already taken, so the cascade runs
    // high-pass, low-pass, high shelf, low shelf, then the two peaks.
    auto take = [&next, this](const Dsp::Cascade& from) {
      for (int s = 0; s < from.NumStages(); ++s) StageAt(next++) = from.StageAt(s);
    };
    Dsp::DesignSpec params;
    // Cutoffs are fractions of the rate: 40 / 44100 is about 0.000907.
    params.mDesignOrder = 3;
    params.mDesignCutoff = 40.0 / kRate;
    Dsp::ButterHighPass<3, 2> highPass;
    highPass.DesignFromSpec(params);
    take(highPass);
    params.mDesignOrder = 2;
    params.mDesignCutoff = 16000.0 / kRate;
    Dsp::ButterLowPass<2, 2> lowPass;
    lowPass.DesignFromSpec(params);
    take(lowPass);
    Dsp::BiquadHighShelf<2> highShelf;
    highShelf.DesignHighShelf(8000.0 / kRate, 3.0, 0.5);
    take(highShelf);
    Dsp::BiquadLowShelf<2> lowShelf;
    lowShelf.DesignLowShelf(120.0 / kRate, -2.0, 1.7000000476837158);
    take(lowShelf);
    Dsp::BiquadPeak<2> peak;
    peak.DesignPeak(400.0 / kRate, -3.0, 1.2);
    take(peak);
    // The first peak's stages were already copied, so redesigning the same object here leaves them
    // unchanged.
    peak.DesignPeak(3000.0 / kRate, 2.5, 0.8);
    take(peak);
  }

 private:
  // Four doubles per stage per channel: 2 x 7 x 4 = 56.
  double mHistory[2 * kStages * 4] = {};
};

// The same cascade as anyone would write it by hand.
class PlainLoopCascade {
 public:
  // Coefficients are kept as b0, b1, b2, a1, a2; Process adds the a terms times past outputs with
  // the sign they are stored with.
  explicit PlainLoopCascade(const Dsp::Cascade& source) {
    for (int s = 0; s < kStages; ++s) {
      const Dsp::Cascade::Stage& st = source.StageAt(s);
      const double coefficients[5] = {st.mB0, st.mB1, st.mB2, st.mA1, st.mA2};
      std::memcpy(mCoefficients[s], coefficients, sizeof coefficients);
    }
  }

  // Frame by frame, each channel passes through all stages in turn; h holds x1, x2, y1, y2 of that
  // stage.
  void Process(double* samples, int frames) {
    for (int k = 0; k < frames; ++k) {
      for (int c = 0; c < 2; ++c) {
        double x = samples[2 * k + c];
        for (int s = 0; s < kStages; ++s) {
          const double* b = mCoefficients[s];
          double* h = mState[c][s];
          const double y = b[0] * x + b[1] * h[0] + b[2] * h[1] + b[3] * h[2] + b[4] * h[3];
          // x1 moves to x2 before x1 is overwritten, and y1 to y2 likewise; reversing either pair
          // would lose the older value.
          h[1] = h[0];
          h[0] = x;
          h[3] = h[2];
          h[2] = y;
          x = y;
        }
        samples[2 * k + c] = x;
      }
    }
  }

 private:
  double mCoefficients[kStages][5] = {};
  double mState[2][kStages][4] = {};
};

// A fixed-seed 32-bit linear congruential generator, so every run filters the same block; seed /
// 2^31 - 1 lies in [-1, 1), halved to [-0.5, 0.5).
std::vector<double> NoiseBlock() {
  std::vector<double> block(2 * kBlock);
  uint32_t seed = 12345;
  for (double& v : block) {
    seed = seed * 1664525u + 1013904223u;
    v = 0.5 * (static_cast<double>(seed) / 2147483648.0 - 1.0);
  }
  return block;
}

enum Input { kNoise, kAfterSilence };

template <class Run>
void RunBlocks(benchmark::State& state, Run run) {
  const std::vector<double> noise = NoiseBlock();
  const std::vector<double> silence(2 * kBlock, 0.0);
  std::vector<double> block(2 * kBlock);
  // Excite the filter, then let it ring out for 10 s before the measurement.
  block = noise;
  // One block of noise excites the filter in both cases; only kAfterSilence then lets it decay.
  run(block.data());
  if (state.range(0) == kAfterSilence) {
    for (int b = 0; b < kSilentBlocks; ++b) {
      block = silence;
      run(block.data());
    }
  }
  // The timed blocks keep feeding the same input, so the silence case measures the cascade with
  // its decayed history.
  const std::vector<double>& input = state.range(0) == kNoise ? noise : silence;
  for (auto _ : state) {
    // Processing is in place, so the input is copied back every iteration; otherwise noise would
    // be filtered again and again.
    std::memcpy(block.data(), input.data(), block.size() * sizeof(double));
    run(block.data());
    benchmark::DoNotOptimize(block.data());
    benchmark::ClobberMemory();
  }
  // One item per stereo frame, 512 per iteration.
  state.SetItemsProcessed(state.iterations() * kBlock);
  state.SetLabel(state.range(0) == kNoise ? "noise" : "after 10 s of silence");
}

// The flags object lives to the end of the function, so it covers both building and running the
// cascade.
void BM_KitDirectForm1(benchmark::State& state, bool vectorPath) {
  CpuFeatureFlags flags;
  flags.mHasSSE3 = vectorPath;
  ScopedCpuFeatureFlags scope(flags);
  SevenStageCascade cascade;
  RunBlocks(state, [&cascade](double* samples) { cascade.ProcessDirectForm1(kBlock, samples, 0); });
}

void BM_PlainLoop(benchmark::State& state) {
  // Used only as the source of the coefficients; its own history is never run.
  SevenStageCascade designs;
  PlainLoopCascade plain(designs);
  RunBlocks(state, [&plain](double* samples) { plain.Process(samples, kBlock); });
}

BENCHMARK(BM_PlainLoop)->Arg(kNoise)->Arg(kAfterSilence);
BENCHMARK_CAPTURE(BM_KitDirectForm1, general_path, false)->Arg(kNoise)->Arg(kAfterSilence);
BENCHMARK_CAPTURE(BM_KitDirectForm1, vector_path, true)->Arg(kNoise)->Arg(kAfterSilence);

}  // namespace
