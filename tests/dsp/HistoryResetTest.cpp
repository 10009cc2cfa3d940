#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "tests/dsp/ChannelStripHarness.h"
#include "tests/dsp/TestSignals.h"

namespace {

using channel_strip::Harness;

constexpr int kRate = 48000;
constexpr int kBlock = 512;
constexpr std::size_t kSamples = 2 * 8 * kBlock;

struct Setup {
  int type;
  bool analogue;
  bool oversampling;
};

// A strip with the track type's settings. The channel mismatch stays off: it draws random offsets
// for every instance, and the comparisons below need instances that sound alike.
std::unique_ptr<Harness> MakeStrip(const Setup& setup) {
  auto strip = std::make_unique<Harness>();
  strip->Prepare(kRate);
  strip->eq.mChannelMismatch = false;
  strip->eq.mAnalogueOn = setup.analogue;
  for (CompressorFrame* compressor :
       {static_cast<CompressorFrame*>(&strip->vca), static_cast<CompressorFrame*>(&strip->fet),
        static_cast<CompressorFrame*>(&strip->opto)}) {
    compressor->SetChannelMismatch(false);
    compressor->mAnalogueOn = setup.analogue;
  }
  strip->vca.SetOversampling(setup.oversampling);
  strip->fet.SetOversampling(setup.oversampling);
  strip->opto.SetOversampling(setup.oversampling);
  strip->ApplyTrackType(setup.type, 1.0);
  // No track type uses peak 3; switched on, every EQ filter hears the past.
  strip->eq.mPeak3Freq = 5000.0 / kRate;
  strip->eq.mPeak3Gain = 4;
  strip->eq.mPeak3Q = 0.5;
  return strip;
}

// One processor of a strip: its block processing, its reset and, for a compressor, the finiteness
// of its history.
struct Processor {
  std::function<void(double*, int)> process;
  std::function<void()> reset;
  std::function<bool()> historyIsFinite;
};

Processor Eq(Harness& strip) {
  return {[&strip](double* b, int n) { strip.eq.ProcessBlock(b, n); }, [&strip] { strip.eq.ResetHistory(); }, {}};
}

Processor EqAnalogueStage(Harness& strip) {
  analogue_block& stage = strip.eq.mAnalogue;
  return {[&stage](double* b, int n) { stage.ProcessBlock(b, n); }, [&stage] { stage.ResetHistory(); }, {}};
}

template <class Compressor>
Processor CompressorOf(Compressor& compressor) {
  return {[&compressor](double* b, int n) { compressor.ProcessBlock(b, n); },
          [&compressor] { compressor.ResetHistory(); }, [&compressor] { return compressor.HistoryIsFinite(); }};
}

Processor SelectedCompressor(Harness& strip) {
  switch (strip.model) {
    case channel_strip::kVCA:
      return CompressorOf(strip.vca);
    case channel_strip::kFET:
      return CompressorOf(strip.fet);
    default:
      return CompressorOf(strip.opto);
  }
}

using Select = Processor (*)(Harness&);

std::vector<double> Hear(const Processor& processor, std::vector<double> signal) {
  for (std::size_t start = 0; start < signal.size(); start += 2 * kBlock) processor.process(&signal[start], kBlock);
  return signal;
}

struct Past {
  std::vector<double> signal;
  bool finite;
};

// Loud noise that drives every detector and clips the analogue stage, plain and with a NaN or an
// infinity in the middle.
std::vector<Past> Pasts() {
  const std::vector<double> noise = test_signals::Noise(kSamples, 4.0, 3);
  std::vector<Past> pasts{{noise, true}, {noise, false}, {noise, false}};
  pasts[1].signal[kSamples / 2] = std::numeric_limits<double>::quiet_NaN();
  pasts[2].signal[kSamples / 2 + 1] = std::numeric_limits<double>::infinity();
  return pasts;
}

// After a reset the processor sounds exactly like one with the same settings that heard as many
// frames of silence and was reset too: the same length keeps in step what runs on whatever the
// signal (the EQ's smoothing, the analogue stage's noise generator). It also sounds like one that
// heard silence and was not reset, up to what silence leaves behind (denormal offsets, the noise
// floor): a reset that dropped settings, designs or smoothing would be far off.
void ExpectResetForgetsOnlyThePast(const Setup& setup, Select select) {
  const std::vector<double> silence(kSamples, 0.0);
  const std::vector<double> future = test_signals::Noise(kSamples, 1.2, 11);

  auto reference = MakeStrip(setup);
  Hear(select(*reference), silence);
  select(*reference).reset();
  const std::vector<double> expected = Hear(select(*reference), future);

  auto quiet = MakeStrip(setup);
  Hear(select(*quiet), silence);
  const std::vector<double> unreset = Hear(select(*quiet), future);

  for (const Past& past : Pasts()) {
    auto strip = MakeStrip(setup);
    const Processor processor = select(*strip);
    Hear(processor, past.signal);
    if (processor.historyIsFinite) {
      EXPECT_EQ(past.finite, processor.historyIsFinite());
      processor.reset();
      EXPECT_TRUE(processor.historyIsFinite());
    } else {
      processor.reset();
    }
    const std::vector<double> output = Hear(processor, future);
    EXPECT_EQ(expected, output) << "past finite: " << past.finite;
    for (std::size_t i = 0; i < output.size(); ++i) ASSERT_NEAR(unreset[i], output[i], 1e-5) << i;
  }
}

class EqHistoryReset : public ::testing::TestWithParam<std::tuple<int, bool>> {};

TEST_P(EqHistoryReset, ForgetsOnlyThePast) {
  ExpectResetForgetsOnlyThePast({std::get<0>(GetParam()), std::get<1>(GetParam()), false}, Eq);
}

INSTANTIATE_TEST_SUITE_P(TrackTypesWithAndWithoutAnalogueStage, EqHistoryReset,
                         ::testing::Combine(::testing::Range(0, channel_strip::kTrackTypeCount), ::testing::Bool()));

class CompressorHistoryReset : public ::testing::TestWithParam<std::tuple<int, bool, bool>> {};

TEST_P(CompressorHistoryReset, ForgetsOnlyThePast) {
  const auto [type, analogue, oversampling] = GetParam();
  ExpectResetForgetsOnlyThePast({type, analogue, oversampling}, SelectedCompressor);
}

// The track types select all three models.
INSTANTIATE_TEST_SUITE_P(TrackTypesAnalogueStageAndOversampling, CompressorHistoryReset,
                         ::testing::Combine(::testing::Range(0, channel_strip::kTrackTypeCount), ::testing::Bool(),
                                            ::testing::Bool()));

TEST(AnalogueStageHistoryReset, ForgetsOnlyThePast) {
  ExpectResetForgetsOnlyThePast({0, true, false}, EqAnalogueStage);
}

}  // namespace
