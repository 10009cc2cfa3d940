#include "tools/testsignal/TestSignal.h"

#include <sndfile.h>
#include <cmath>
#include <cstdint>

namespace testsignal {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kBeatSeconds = 0.5;  // 120 beats per minute

// A fixed-seed generator, so every render of the default signal is the same.
class Noise {
 public:
  double Next() {
    mState = mState * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(mState >> 11) / 9007199254740992.0 * 2 - 1;
  }

 private:
  uint64_t mState = 0x2545F4914F6CDD1DULL;
};

struct Drums {
  Noise noise;
  double kickPhase = 0;
  double previousHat = 0;

  // One frame at time t within the drum part; left and right are added to.
  void Add(double t, double rate, double& left, double& right) {
    const double beatTime = std::fmod(t, kBeatSeconds);
    const int beat = static_cast<int>(t / kBeatSeconds) % 4;
    // Kick on beats 1 and 3: a sine falling from 150 Hz to 50 Hz.
    if (beat % 2 == 0) {
      const double hz = 50 + 100 * std::exp(-beatTime / 0.03);
      kickPhase += 2 * kPi * hz / rate;
      const double kick = 0.7 * std::exp(-beatTime / 0.3) * std::sin(kickPhase);
      left += kick;
      right += kick;
    } else {
      kickPhase = 0;
    }
    const double white = noise.Next();
    // Snare on beats 2 and 4: a noise burst over a 180 Hz body.
    if (beat % 2 == 1) {
      const double snare = 0.35 * std::exp(-beatTime / 0.12) * white +
                           0.3 * std::exp(-beatTime / 0.08) * std::sin(2 * kPi * 180 * beatTime);
      left += snare;
      right += snare;
    }
    // Closed hi-hat on every eighth note: differenced (bright) noise, a little to the right.
    const double hatTime = std::fmod(t, kBeatSeconds / 2);
    const double hat = 0.12 * std::exp(-hatTime / 0.03) * (white - previousHat);
    previousHat = white;
    left += 0.7 * hat;
    right += hat;
  }
};

struct Voice {
  static constexpr int kHarmonics = 40;
  Noise noise;
  double phase = 0;

  // Amplitude of a harmonic at hz: three formants of an open vowel over a falling spectrum.
  static double FormantWeight(double hz) {
    const double formants[3][3] = {{730, 90, 1.0}, {1090, 110, 0.5}, {2440, 170, 0.25}};
    double weight = 0.02;
    for (const auto& f : formants) {
      const double x = (hz - f[0]) / f[1];
      weight += f[2] / (1 + x * x);
    }
    return weight;
  }

  void Add(double t, double rate, double& left, double& right) {
    const double pitch = 165 * (1 + 0.02 * std::sin(2 * kPi * 5.5 * t));
    phase += 2 * kPi * pitch / rate;
    double sample = 0;
    for (int k = 1; k <= kHarmonics && k * pitch < rate / 2; ++k) {
      sample += FormantWeight(k * pitch) / std::sqrt(k) * std::sin(k * phase);
    }
    // Four syllables a second, each rising and falling.
    const double syllable = std::pow(std::sin(kPi * std::fmod(t * 4, 1.0)), 2);
    const double value = 0.09 * syllable * (sample + 0.05 * noise.Next());
    left += value;
    right += value;
  }
};

}  // namespace

vst3host::AudioData MakeDrumsAndVoice(double sampleRate, double seconds) {
  vst3host::AudioData audio;
  audio.sampleRate = sampleRate;
  audio.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
  const size_t partFrames = static_cast<size_t>(seconds * sampleRate);
  audio.channels.assign(2, std::vector<double>(2 * partFrames, 0.0));
  Drums drums;
  Voice voice;
  for (size_t i = 0; i < 2 * partFrames; ++i) {
    const bool drumPart = i < partFrames;
    const double t = static_cast<double>(drumPart ? i : i - partFrames) / sampleRate;
    double& left = audio.channels[0][i];
    double& right = audio.channels[1][i];
    if (drumPart) {
      drums.Add(t, sampleRate, left, right);
    } else {
      voice.Add(t, sampleRate, left, right);
    }
  }
  return audio;
}

}  // namespace testsignal
