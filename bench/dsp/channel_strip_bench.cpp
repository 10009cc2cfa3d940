// The signal chain as the product runs it, the track EQ then the track type's compressor, at 48 kHz
// and Effect Amount 100 %: a FET ("Vocals"), an opto ("Guitar") and a VCA ("Generic Instrument")
// setting, over blocks of 64, 512 and 4096 frames, on pink noise and after 10 s of digital silence.
// Items per second are stereo frames per second.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "tests/dsp/ChannelStripHarness.h"
#include "tests/dsp/TestSignals.h"

namespace {

constexpr int kRate = 48000;
constexpr int kVocals = 12;
constexpr int kGuitar = 7;
constexpr int kGenericInstrument = 13;

// Pink noise by Paul Kellet's filter bank on white noise, peaks around +-0.5.
std::vector<double> PinkNoise(std::size_t frames) {
  std::vector<double> white = test_signals::Noise(2 * frames, 2.0, 2024);
  std::vector<double> pink(2 * frames);
  for (int channel = 0; channel < 2; ++channel) {
    double b[7] = {};
    for (std::size_t i = 0; i < frames; ++i) {
      const double w = white[2 * i + channel];
      b[0] = 0.99886 * b[0] + w * 0.0555179;
      b[1] = 0.99332 * b[1] + w * 0.0750759;
      b[2] = 0.96900 * b[2] + w * 0.1538520;
      b[3] = 0.86650 * b[3] + w * 0.3104856;
      b[4] = 0.55000 * b[4] + w * 0.5329522;
      b[5] = -0.7616 * b[5] - w * 0.0168980;
      pink[2 * i + channel] = 0.11 * (b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362);
      b[6] = w * 0.115926;
    }
  }
  return pink;
}

// Kept out of line so that a profiler can count the chain's instructions on their own.
__attribute__((noinline)) void ProcessChain(channel_strip::Harness& strip, double* interleaved, int frames) {
  strip.Process(interleaved, frames);
}

void ChannelStrip(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  const int frames = static_cast<int>(state.range(1));
  const bool silence = state.range(2) != 0;

  auto strip = std::make_unique<channel_strip::Harness>();
  strip->Prepare(kRate);
  strip->ApplyTrackType(type, 1.0);

  // A whole number of blocks of every length, copied in one piece per block.
  const std::size_t sourceFrames = 65536;
  const std::vector<double> source = silence ? std::vector<double>(2 * sourceFrames, 0.0) : PinkNoise(sourceFrames);
  std::vector<double> block(2 * frames);
  std::size_t position = 0;
  auto nextBlock = [&] {
    std::copy(source.begin() + position, source.begin() + position + 2 * frames, block.begin());
    position = (position + 2 * frames) % source.size();
  };
  // Settled settings, and for silence 10 s of it first.
  for (int done = 0; done < 10 * kRate; done += frames) {
    nextBlock();
    ProcessChain(*strip, block.data(), frames);
  }

  for (auto _ : state) {
    nextBlock();
    ProcessChain(*strip, block.data(), frames);
    benchmark::DoNotOptimize(block.data());
  }
  state.SetItemsProcessed(state.iterations() * frames);
  state.SetLabel(silence ? "after 10 s of silence" : "pink noise");
}

void Settings(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"type", "frames", "silence"});
  for (int type : {kVocals, kGuitar, kGenericInstrument}) {
    for (int frames : {64, 512, 4096}) {
      for (int silence : {0, 1}) bench->Args({type, frames, silence});
    }
  }
}

BENCHMARK(ChannelStrip)->Apply(Settings);

}  // namespace
