// The whole product chain as a host runs it: the bundle loaded through GetPluginFactory, one instance,
// stereo 48 kHz, 32-bit buffers handed to the VST 3 process call block after block. Three track types,
// one per compressor model, at Effect Amount 100 %; 512- and 64-frame blocks. Reports stereo frames per
// second (items_per_second). The chain is run for a second first, so that the EQ has settled on its
// targets and the timed blocks are the steady state; only those are instrumented under callgrind
// (instructions_per_frame.sh). The same cases on the build whose filter kit takes its vector path report how far
// its output lies from the product's (pico_difference, in units of 1e-12).
//
// BM_QuietInput: the quiet input a render meets after loud passages, in 64-bit samples as our command-line host
// processes them, 512-frame blocks: loud white noise itself, then silence and subnormal samples (1e-310), each
// after two seconds of the noise and one second of itself, when the filters' histories have decayed as far as
// they go. Target: the quiet cases at least 0.8x the frames per second of the noise.

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/vst3/IPluginFactory.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/Vst3Module.h"

namespace {

using namespace Steinberg;
using namespace Steinberg::Vst;

constexpr double kRate = 48000;
constexpr double kPi = 3.141592653589793;

vst3host::Vst3Module& Module(const char* bundle) {
  static std::map<std::string, std::unique_ptr<vst3host::Vst3Module>> modules;
  std::unique_ptr<vst3host::Vst3Module>& module = modules[bundle];
  if (!module) {
    std::string error;
    module = vst3host::Vst3Module::load(bundle, error);
    if (!module) std::abort();
  }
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

// Loud white noise, 0.9 peak.
std::vector<double> WhiteNoise(size_t frames) {
  std::mt19937 random(2026);
  std::uniform_real_distribution<double> noise(-0.9, 0.9);
  std::vector<double> samples(frames);
  for (double& sample : samples) sample = noise(random);
  return samples;
}

// One instance of a bundle's product chain at a track type, Effect Amount 100 %, fed its input (one second,
// whole blocks) round and round in blocks of a fixed size, in 32- or 64-bit samples.
template <class Sample>
class Chain {
 public:
  Chain(const char* bundle, int trackType, int block, std::vector<Sample> source)
      : mBlock(block), mSource(std::move(source)) {
    PClassInfo info{};
    vst3host::Vst3Module& module = Module(bundle);
    module.factory()->getClassInfo(0, &info);
    mInstance = vst3host::PluginInstance::create(module.factory(), info.cid, "benchmark host", mError);
    const int32 sampleSize = sizeof(Sample) == 8 ? kSample64 : kSample32;
    if (!mInstance || !mInstance->prepare(kRate, block, sampleSize, 2, mError)) {
      mInstance.reset();
      return;
    }
    SetParameter(*mInstance, "Track Type", trackType);
    SetParameter(*mInstance, "Effect Amount", 100);
    for (std::vector<Sample>* buffer : {&mLeft, &mRight, &mOutLeft, &mOutRight}) buffer->resize(block);
  }

  bool Ready() const { return mInstance != nullptr; }
  const std::string& Error() const { return mError; }
  const std::vector<Sample>& OutLeft() const { return mOutLeft; }
  const std::vector<Sample>& OutRight() const { return mOutRight; }
  size_t SecondInFrames() const { return mSource.size(); }
  // From the next block on the chain is fed this input (of the same length) instead.
  void ReplaceSource(std::vector<Sample> source) {
    mSource = std::move(source);
    mPosition = 0;
  }

  bool ProcessNextBlock() {
    std::copy(mSource.begin() + mPosition, mSource.begin() + mPosition + mBlock, mLeft.begin());
    std::copy(mSource.begin() + mPosition, mSource.begin() + mPosition + mBlock, mRight.begin());
    mPosition = (mPosition + mBlock) % mSource.size();
    Sample* inputs[2] = {mLeft.data(), mRight.data()};
    Sample* outputs[2] = {mOutLeft.data(), mOutRight.data()};
    return mInstance->process(inputs, outputs, mBlock);
  }

 private:
  int mBlock;
  std::vector<Sample> mSource;
  std::string mError;
  std::unique_ptr<vst3host::PluginInstance> mInstance;
  std::vector<Sample> mLeft, mRight, mOutLeft, mOutRight;
  size_t mPosition = 0;
};

// One second of the music-like input in whole blocks.
std::vector<float> SecondOfInput(int block) { return Input(static_cast<size_t>(kRate) / block * block); }

// The largest difference between the outputs of the product and of the build whose filter kit takes its vector
// path, over two seconds, in units of 1e-12 (the benchmark library cannot print smaller prefixes); -1 when a chain
// does not run.
double LargestVectorPathDifference(int trackType, int block) {
  Chain<float> product(VB_PRODUCT_BUNDLE, trackType, block, SecondOfInput(block));
  Chain<float> vector(VB_VECTOR_PATH_BUNDLE, trackType, block, SecondOfInput(block));
  if (!product.Ready() || !vector.Ready()) return -1;
  double largest = 0;
  for (size_t frames = 0; frames < 2 * product.SecondInFrames(); frames += block) {
    if (!product.ProcessNextBlock() || !vector.ProcessNextBlock()) return -1;
    for (int i = 0; i < block; ++i) {
      largest = std::max<double>(largest, std::fabs(product.OutLeft()[i] - vector.OutLeft()[i]));
      largest = std::max<double>(largest, std::fabs(product.OutRight()[i] - vector.OutRight()[i]));
    }
  }
  return largest * 1e12;
}

template <class Sample>
void RunSecond(Chain<Sample>& chain, int block) {
  for (size_t frames = 0; frames < chain.SecondInFrames(); frames += block) chain.ProcessNextBlock();
}

template <class Sample>
void TimeBlocks(benchmark::State& state, Chain<Sample>& chain, int block) {
  CALLGRIND_START_INSTRUMENTATION;
  for (auto _ : state) {
    if (!chain.ProcessNextBlock()) {
      state.SkipWithError("process failed");
      break;
    }
    benchmark::DoNotOptimize(chain.OutLeft().data());
    benchmark::DoNotOptimize(chain.OutRight().data());
  }
  CALLGRIND_STOP_INSTRUMENTATION;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * block);
}

void BM_ProductChain(benchmark::State& state, int trackType, const char* bundle) {
  const int block = static_cast<int>(state.range(0));
  Chain<float> chain(bundle, trackType, block, SecondOfInput(block));
  if (!chain.Ready()) {
    state.SkipWithError(chain.Error().c_str());
    return;
  }
  RunSecond(chain, block);
  TimeBlocks(state, chain, block);
  if (bundle == std::string(VB_VECTOR_PATH_BUNDLE))
    state.counters["pico_difference"] = LargestVectorPathDifference(trackType, block);
}

BENCHMARK_CAPTURE(BM_ProductChain, Vocals_FET, 12, VB_PRODUCT_BUNDLE)->Arg(512)->Arg(64);
BENCHMARK_CAPTURE(BM_ProductChain, Guitar_Opto, 7, VB_PRODUCT_BUNDLE)->Arg(512)->Arg(64);
BENCHMARK_CAPTURE(BM_ProductChain, GenericInstrument_VCA, 13, VB_PRODUCT_BUNDLE)->Arg(512)->Arg(64);
BENCHMARK_CAPTURE(BM_ProductChain, Vocals_FET_vector_path, 12, VB_VECTOR_PATH_BUNDLE)->Arg(512)->Arg(64);
BENCHMARK_CAPTURE(BM_ProductChain, Guitar_Opto_vector_path, 7, VB_VECTOR_PATH_BUNDLE)->Arg(512)->Arg(64);
BENCHMARK_CAPTURE(BM_ProductChain, GenericInstrument_VCA_vector_path, 13, VB_VECTOR_PATH_BUNDLE)->Arg(512)->Arg(64);

enum class QuietInput { kNone, kSilence, kSubnormal };

void BM_QuietInput(benchmark::State& state, int trackType, QuietInput quiet) {
  const int block = static_cast<int>(state.range(0));
  const size_t second = static_cast<size_t>(kRate) / block * block;
  Chain<double> chain(VB_PRODUCT_BUNDLE, trackType, block, WhiteNoise(second));
  if (!chain.Ready()) {
    state.SkipWithError(chain.Error().c_str());
    return;
  }
  RunSecond(chain, block);
  RunSecond(chain, block);
  if (quiet != QuietInput::kNone) {
    chain.ReplaceSource(std::vector<double>(second, quiet == QuietInput::kSilence ? 0.0 : 1e-310));
    RunSecond(chain, block);
  }
  TimeBlocks(state, chain, block);
}

// Vocals for a type with a busy EQ; with Guitar and Generic Instrument each compressor model is there.
BENCHMARK_CAPTURE(BM_QuietInput, Vocals_FET_noise, 12, QuietInput::kNone)->Arg(512);
BENCHMARK_CAPTURE(BM_QuietInput, Vocals_FET_silence, 12, QuietInput::kSilence)->Arg(512);
BENCHMARK_CAPTURE(BM_QuietInput, Vocals_FET_subnormal, 12, QuietInput::kSubnormal)->Arg(512);
BENCHMARK_CAPTURE(BM_QuietInput, Guitar_Opto_noise, 7, QuietInput::kNone)->Arg(512);
BENCHMARK_CAPTURE(BM_QuietInput, Guitar_Opto_silence, 7, QuietInput::kSilence)->Arg(512);
BENCHMARK_CAPTURE(BM_QuietInput, Guitar_Opto_subnormal, 7, QuietInput::kSubnormal)->Arg(512);
BENCHMARK_CAPTURE(BM_QuietInput, GenericInstrument_VCA_noise, 13, QuietInput::kNone)->Arg(512);
BENCHMARK_CAPTURE(BM_QuietInput, GenericInstrument_VCA_silence, 13, QuietInput::kSilence)->Arg(512);
BENCHMARK_CAPTURE(BM_QuietInput, GenericInstrument_VCA_subnormal, 13, QuietInput::kSubnormal)->Arg(512);

}  // namespace
