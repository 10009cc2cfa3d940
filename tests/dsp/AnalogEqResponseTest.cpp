// The settled EQ is linear and time-invariant: its impulse response, transformed at a grid of
// frequencies, must equal the product of the stages' responses computed here independently, from
// the analog prototypes (Butterworth polynomials, the audio-EQ cookbook's shelves and peak) mapped
// by the bilinear transform with prewarping.

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <vector>

#include "dsp/filters/CpuFeatureFlags.h"
#include "tests/dsp/ChannelStripHarness.h"

namespace {

using Complex = std::complex<double>;
constexpr double kPi = 3.141592653589793;

// The analog frequency variable s at w radians per sample, for a filter prewarped to cutoff f.
Complex AnalogS(double w, double f) { return Complex(0, std::tan(w / 2) / std::tan(kPi * f)); }

Complex ButterworthHighPass3(double w, double f) {
  const Complex s = AnalogS(w, f);
  return s * s * s / (s * s * s + 2.0 * s * s + 2.0 * s + 1.0);
}

Complex ButterworthLowPass2(double w, double f) {
  const Complex s = AnalogS(w, f);
  return 1.0 / (s * s + std::sqrt(2.0) * s + 1.0);
}

double Amplitude(double gainDb) { return std::pow(10.0, gainDb / 40); }

// 1/Q of a shelf with slope S.
double ShelfInverseQ(double amplitude, double slope) {
  return std::sqrt((amplitude + 1 / amplitude) * (1 / slope - 1) + 2);
}

Complex HighShelf(double w, double f, double gainDb, double slope) {
  const double a = Amplitude(gainDb);
  const double k = std::sqrt(a) * ShelfInverseQ(a, slope);
  const Complex s = AnalogS(w, f);
  return a * (a * s * s + k * s + 1.0) / (s * s + k * s + a);
}

Complex LowShelf(double w, double f, double gainDb, double slope) {
  const double a = Amplitude(gainDb);
  const double k = std::sqrt(a) * ShelfInverseQ(a, slope);
  const Complex s = AnalogS(w, f);
  return a * (s * s + k * s + a) / (a * s * s + k * s + 1.0);
}

// The peak keeps the textbook magnitude with its numerator polynomial reversed: with N(z^-1) the
// textbook numerator, the reversed one at e^jw is e^-2jw conj(N(e^-jw)).
Complex Peak(double w, double f, double gainDb, double q) {
  const double a = Amplitude(gainDb);
  const double k = std::tan(kPi * f);
  const Complex zInv = std::polar(1.0, -w);
  auto bilinear = [&](double middle) {
    return (1.0 - zInv) * (1.0 - zInv) + middle * k * (1.0 - zInv) * (1.0 + zInv) + k * k * (1.0 + zInv) * (1.0 + zInv);
  };
  const Complex numerator = bilinear(a / q);
  const Complex denominator = bilinear(1 / (a * q));
  return std::polar(1.0, -2 * w) * std::conj(numerator) / denominator;
}

Complex ExpectedResponse(const analog_eq& eq, const channel_strip::TrackRow& row, double w) {
  const double rate = eq.mSampleRate;
  Complex h = ButterworthHighPass3(w, eq.mHighPassFreq);
  const double shelfGain = eq.mHighShelfGain;
  if (shelfGain > 0) {
    h *= ButterworthLowPass2(w, std::fmin((shelfGain / -15 * 4000 + 20000) / rate, eq.mLowPassMax));
  } else if (row.lowPassHz != 20000) {
    h *= ButterworthLowPass2(w, eq.mLowPassMax);
  }
  if (shelfGain != 0) h *= HighShelf(w, eq.mHighShelfFreq, shelfGain, 0.5);
  if (eq.mPeak2Gain != 0) h *= Peak(w, eq.mPeak2Freq, eq.mPeak2Gain, eq.mPeak2Q);
  if (eq.mPeak1Gain != 0) h *= Peak(w, eq.mPeak1Freq, eq.mPeak1Gain, eq.mPeak1Q);
  if (eq.mLowShelfGain != 0) h *= LowShelf(w, eq.mLowShelfFreq, eq.mLowShelfGain, 1.7000000476837158);
  return h;
}

struct ResponseCase {
  int trackType;
  double amount;
  int rate;
};

void ExpectSettledResponse(const ResponseCase& c) {
  SCOPED_TRACE(testing::Message() << "track type " << c.trackType << " at " << c.amount << ", " << c.rate << " Hz");
  const int frames = 512;
  auto strip = std::make_unique<channel_strip::Harness>();
  analog_eq& eq = strip->eq;
  strip->Prepare(c.rate);
  strip->ApplyTrackType(c.trackType, c.amount);

  // Silence leaves the filters' histories at zero while the settings glide to their targets.
  std::vector<double> block(2 * frames, 0.0);
  for (int i = 0; i < 2000 && !eq.IsSettled(); ++i) eq.ProcessBlock(block.data(), frames);
  ASSERT_TRUE(eq.IsSettled());

  const int length = 64 * frames;
  std::vector<double> response(2 * length, 0.0);
  response[0] = 1;
  response[1] = 0.5;
  for (int start = 0; start < length; start += frames) eq.ProcessBlock(response.data() + 2 * start, frames);
  ASSERT_TRUE(eq.IsSettled());

  const channel_strip::TrackRow& row = channel_strip::kTrackRows[c.trackType];
  for (double hz = 20; hz < 0.45 * c.rate; hz *= 1.25) {
    const double w = 2 * kPi * hz / c.rate;
    Complex left = 0, right = 0;
    for (int n = 0; n < length; ++n) {
      const Complex z = std::polar(1.0, -w * n);
      left += response[2 * n] * z;
      right += response[2 * n + 1] * z;
    }
    const Complex expected = ExpectedResponse(eq, row, w);
    const double tolerance = 1e-7 * std::fmax(1.0, std::abs(expected));
    ASSERT_LT(std::abs(left - expected), tolerance) << hz << " Hz: " << left << " vs " << expected;
    ASSERT_LT(std::abs(right - 0.5 * expected), tolerance) << hz << " Hz";
  }
}

class AnalogEqResponse : public ::testing::TestWithParam<int> {};

TEST_P(AnalogEqResponse, SettledChainEqualsTheProductOfItsStagesForEveryTrackType) {
  for (int type = 0; type < channel_strip::kTrackTypeCount; ++type) ExpectSettledResponse({type, 1.0, GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Rates, AnalogEqResponse, ::testing::Values(44100, 96000));

TEST(AnalogEqResponse, TwoChannelVectorPathGivesTheSameResponse) {
  CpuFeatureFlags withSse3;
  withSse3.mHasSSE3 = true;
  ScopedCpuFeatureFlags vectorPath(withSse3);
  for (int type = 0; type < channel_strip::kTrackTypeCount; ++type) ExpectSettledResponse({type, 1.0, 48000});
}

TEST(AnalogEqResponse, BandsSwitchedOffByTheAmountDropOut) {
  ExpectSettledResponse({5, 0.0, 48000});  // only peak 1 left on
  ExpectSettledResponse({0, 0.5, 48000});  // peak 1 off
  ExpectSettledResponse({11, 0.3, 192000});
}

}  // namespace
