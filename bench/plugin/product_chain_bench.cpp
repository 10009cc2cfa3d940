// The whole product chain as a host runs it: the bundle loaded through GetPluginFactory, one instance,
// stereo 48 kHz, 32-bit buffers handed to the VST 3 process call block after block. Three track types,
// one per compressor model, at Effect Amount 100 %; 512- and 64-frame blocks. Reports stereo frames per
// second (items_per_second). The chain is run for a second first, so that the EQ has settled on its
// targets and the timed blocks are the steady state; only those are instrumented under callgrind
// (instructions_per_frame.sh).

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/vst3/IPluginFactory.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/Vst3Module.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr double kRate = 48000;
constexpr double kPi = 3.141592653589793;

vst3host::Vst3Module& Module() {
  static std::unique_ptr<vst3host::Vst3Module> module = [] {
    std::string error;
    auto loaded = vst3host::Vst3Module::load(VB_PRODUCT_BUNDLE, error);
    if (!loaded) std::abort();
    return loaded;
  }();
  return *module;
}

void SetParameter(vst3host::PluginInstance& instance, const char* title, double plain) {
  ParamID id = 0;
  if (instance.findParameter(title, id)) {
    instance.queueParameterChange(id, instance.controller()->plainParamToNormalized(id, plain));
  }
}

// Music-like input that keeps every compressor working: a decaying 110 Hz tone with overtones, renewed
// every quarter second, plus a steady 2.5 kHz partial.
std::vector<float> Input(size_t frames) {
  std::vector<float> samples(frames);
  for (size_t i = 0; i < frames; ++i) {
    const double t = i / kRate;
    const double note = std::fmod(t, 0.25);
    samples[i] = static_cast<float>(0.5 * std::exp(-note * 8) *
                                        (std::sin(2 * kPi * 110 * t) + 0.3 * std::sin(2 * kPi * 330 * t)) +
                                    0.05 * std::sin(2 * kPi * 2500 * t));
  }
  return samples;
}

void BM_ProductChain(benchmark::State& state, int trackType) {
  const int block = static_cast<int>(state.range(0));
  PClassInfo info{};
  Module().factory()->getClassInfo(0, &info);
  std::string error;
  auto instance = vst3host::PluginInstance::create(Module().factory(), info.cid, "benchmark host", error);
  if (!instance || !instance->prepare(kRate, block, kSample32, 2, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  SetParameter(*instance, "Track Type", trackType);
  SetParameter(*instance, "Effect Amount", 100);

  // One second of input, played round and round.
  const std::vector<float> source = Input(static_cast<size_t>(kRate) / block * block);
  std::vector<float> left(block), right(block), outLeft(block), outRight(block);
  float* inputs[2] = {left.data(), right.data()};
  float* outputs[2] = {outLeft.data(), outRight.data()};
  size_t position = 0;
  auto processNextBlock = [&] {
    std::copy(source.begin() + position, source.begin() + position + block, left.begin());
    std::copy(source.begin() + position, source.begin() + position + block, right.begin());
    position = (position + block) % source.size();
    return instance->process(inputs, outputs, block);
  };
  for (size_t warmUp = 0; warmUp < source.size(); warmUp += block) processNextBlock();
  CALLGRIND_START_INSTRUMENTATION;
  for (auto _ : state) {
    if (!processNextBlock()) {
      state.SkipWithError("process failed");
      break;
    }
    benchmark::DoNotOptimize(outLeft.data());
    benchmark::DoNotOptimize(outRight.data());
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * block);
}

BENCHMARK_CAPTURE(BM_ProductChain, Vocals_FET, 12)->Arg(512)->Arg(64);
BENCHMARK_CAPTURE(BM_ProductChain, Guitar_Opto, 7)->Arg(512)->Arg(64);
BENCHMARK_CAPTURE(BM_ProductChain, GenericInstrument_VCA, 13)->Arg(512)->Arg(64);

}  // namespace
