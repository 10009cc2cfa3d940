// The main job's level report and built-in test signal (tools/testsignal).

#include <gtest/gtest.h>

#include <cmath>

#include "tools/testsignal/LevelReport.h"
#include "tools/testsignal/TestSignal.h"

namespace {

// The sine is built from this constant, so the expected levels in the tests below depend on the
// sine's exact shape.
constexpr double kPi = 3.141592653589793;

// 1 kHz at 48 kHz gives 48 samples a cycle, so 48000 frames hold exactly 1000 whole cycles, and
// frame 12 of each cycle lands on the crest, so the peak is exactly the amplitude and the RMS is
// amplitude divided by √2.
vst3host::AudioData Sine(double amplitude, size_t frames) {
  vst3host::AudioData audio;
  audio.sampleRate = 48000;
  audio.channels.assign(2, std::vector<double>(frames));
  for (auto& channel : audio.channels) {
    for (size_t i = 0; i < frames; ++i) channel[i] = amplitude * std::sin(2 * kPi * 1000 * i / 48000.0);
  }
  return audio;
}

TEST(LevelReport, PeakAndRmsOfASine) {
  // With amplitude 0.5 the peak is about −6.02 dB and the RMS is 0.5/√2, about −9.03 dB.
  const testsignal::Levels levels = testsignal::MeasureLevels(Sine(0.5, 48000));
  EXPECT_NEAR(20 * std::log10(0.5), levels.peakDb, 1e-6);
  EXPECT_NEAR(20 * std::log10(0.5 / std::sqrt(2.0)), levels.rmsDb, 1e-6);
}

TEST(LevelReport, GainReductionIsTheLevelRatioToTheUncompressedRendering) {
  const vst3host::AudioData uncompressed = Sine(0.5, 48000);
  vst3host::AudioData rendered = uncompressed;
  // Halved in the second half only: 6 dB at most, less on average.
  for (auto& channel : rendered.channels) {
    for (size_t i = 24000; i < channel.size(); ++i) channel[i] *= 0.5;
  }
  const testsignal::GainReduction reduction = testsignal::MeasureGainReduction(uncompressed, rendered);
  EXPECT_NEAR(20 * std::log10(2.0), reduction.maximumDb, 1e-9);
  // The first half keeps the power P and the halved second half has P/4, so the whole rendering
  // averages 0.625 P, about 2.04 dB below the uncompressed one, while the maximum is the full 6.02
  // dB of the halved part.
  EXPECT_NEAR(10 * std::log10(1 / 0.625), reduction.averageDb, 1e-9);
}

TEST(LevelReport, NearSilentWindowsDoNotCountTowardsTheMaximum) {
  const vst3host::AudioData uncompressed = Sine(1e-5, 4800);
  const vst3host::AudioData rendered = Sine(1e-7, 4800);
  // The two renderings are 40 dB apart, but with the uncompressed one near silence at amplitude
  // 1e-5 no window counts, and the maximum stays 0.
  EXPECT_EQ(0.0, testsignal::MeasureGainReduction(uncompressed, rendered).maximumDb);
}

TEST(TestSignal, DrumsThenVoiceBelowFullScaleAndTheSameEveryTime) {
  // The test treats the first 48000 of the 96000 frames as the drums and the rest as the voice,
  // and requires both parts to stay below 0 dB peak and above −40 dB RMS.
  const vst3host::AudioData signal = testsignal::MakeDrumsAndVoice(48000, 1);
  ASSERT_EQ(2u, signal.channels.size());
  ASSERT_EQ(96000u, signal.frameCount());
  vst3host::AudioData drums = signal, voice = signal;
  for (auto& channel : drums.channels) channel.resize(48000);
  for (auto& channel : voice.channels) channel.erase(channel.begin(), channel.begin() + 48000);
  for (const vst3host::AudioData* part : {&drums, &voice}) {
    const testsignal::Levels levels = testsignal::MeasureLevels(*part);
    EXPECT_LT(levels.peakDb, 0.0);
    EXPECT_GT(levels.rmsDb, -40.0);
  }
  // A second call with the same arguments must give identical samples, so the signal may not
  // change from run to run.
  EXPECT_EQ(signal.channels, testsignal::MakeDrumsAndVoice(48000, 1).channels);
}

}  // namespace
