// The product as a host sees it: sines through the loaded bundle at a level where the compressors are
// at unity come out with the gain of the type's EQ curves, computed independently (SoundReference.h),
// times the gain law of Input Gain and Output Gain.

#include <cmath>
#include <complex>

#include "tests/plugin/ProductBundle.h"
#include "tests/plugin/SoundReference.h"

namespace {

constexpr double kPi = 3.141592653589793;
// Low enough that the VCA stays under its threshold, the FET under its gate and the opto cell's
// reduction below 0.001 dB.
constexpr double kToneAmplitude = 1e-6;
constexpr int kBlock = 512;

// A sum of the reference tones, one second of each whole number of cycles.
std::vector<double> Tones(size_t frames) {
  std::vector<double> signal(frames, 0.0);
  for (int hz : kSoundReferenceFrequencies) {
    for (size_t i = 0; i < frames; ++i) signal[i] += kToneAmplitude * std::sin(2 * kPi * hz * i / kSoundReferenceRate);
  }
  return signal;
}

// Amplitude of one tone over the last second, where every tone completes whole cycles.
double ToneAmplitude(const std::vector<double>& signal, int hz) {
  const size_t length = static_cast<size_t>(kSoundReferenceRate);
  const size_t first = signal.size() - length;
  std::complex<double> sum = 0;
  for (size_t i = 0; i < length; ++i)
    sum += signal[first + i] * std::polar(1.0, -2 * kPi * hz * i / kSoundReferenceRate);
  return 2 * std::abs(sum) / length;
}

class BundleSoundTest : public ProductBundleTest {};

TEST_F(BundleSoundTest, SteadyStateGainIsTheGainLawTimesTheTypesEqCurves) {
  struct Gains {
    double inputDb, outputDb;
  };
  for (const SoundReference& reference : kSoundReference) {
    for (const Gains& gains : {Gains{0, 0}, Gains{7.5, -4.2}}) {
      if (gains.inputDb != 0 && reference.percent != 100) continue;
      auto instance = Instance(kSoundReferenceRate, kBlock,
                               {{"Track Type", reference.type},
                                {"Effect Amount", reference.percent},
                                {"Input Gain", gains.inputDb},
                                {"Output Gain", gains.outputDb}});
      ASSERT_TRUE(instance);
      std::vector<double> left = Tones(2 * static_cast<size_t>(kSoundReferenceRate));
      std::vector<double> right = left;
      Process(*instance, left, right, kBlock);
      for (size_t k = 0; k < std::size(kSoundReferenceFrequencies); ++k) {
        const int hz = kSoundReferenceFrequencies[k];
        const double expected = reference.gainDb[k] + gains.inputDb + gains.outputDb;
        EXPECT_NEAR(expected, 20 * std::log10(ToneAmplitude(left, hz) / kToneAmplitude), 0.02)
            << "type " << reference.type << " at " << reference.percent << " %, " << hz << " Hz, gains "
            << gains.inputDb << " / " << gains.outputDb << " dB";
        EXPECT_NEAR(ToneAmplitude(left, hz), ToneAmplitude(right, hz), 1e-9 * kToneAmplitude);
      }
    }
  }
}

}  // namespace
