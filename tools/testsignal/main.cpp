// testsignal: the main job's helper. Writes the built-in test signal, scales a file by a gain in dB,
// and reports the levels and gain reduction of a rendering.

#include <sndfile.h>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/testsignal/LevelReport.h"
#include "tools/testsignal/TestSignal.h"

namespace {

// Printed to stderr for any command line that main cannot match, with exit code 2.
constexpr const char* kUsage =
    "usage: testsignal generate OUT.wav [RATE]\n"
    "       testsignal scale IN.wav OUT.wav DB\n"
    "       testsignal levels INPUT.wav OUTPUT.wav UNCOMPRESSED.wav\n";

// Used when the generate command is given no RATE.
constexpr double kDefaultRate = 48000;
// Length of each part, so the generated signal lasts 8 seconds: drums, then voice.
constexpr double kPartSeconds = 4;

bool ParseNumber(const char* text, double& value) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  // The whole text must be a number. "3dB", "" and "inf" are all refused, and so is a NaN, which
  // isfinite rejects.
  return end != text && *end == '\0' && std::isfinite(value);
}

// Reports the reader's own message on stderr; the caller only turns false into exit code 1.
bool Read(const std::string& path, vst3host::AudioData& audio) {
  std::string error;
  if (vst3host::readAudioFile(path, audio, error)) return true;
  std::cerr << error << "\n";
  return false;
}

bool Write(const std::string& path, const vst3host::AudioData& audio) {
  std::string error;
  if (vst3host::writeAudioFile(path, audio, error)) return true;
  std::cerr << error << "\n";
  return false;
}

int Generate(int argc, char** argv) {
  double rate = kDefaultRate;
  // The rate is optional. When it is given, it must parse and lie between 8000 and 384000 Hz, or
  // the command fails with code 1.
  if (argc == 4 && (!ParseNumber(argv[3], rate) || rate < 8000 || rate > 384000)) {
    std::cerr << "the rate must be between 8000 and 384000 Hz\n";
    return 1;
  }
  return Write(argv[2], testsignal::MakeDrumsAndVoice(rate, kPartSeconds)) ? 0 : 1;
}

int Scale(char** argv) {
  double dB = 0;
  if (!ParseNumber(argv[4], dB)) {
    std::cerr << "not a gain in dB: " << argv[4] << "\n";
    return 1;
  }
  vst3host::AudioData audio;
  if (!Read(argv[2], audio)) return 1;
  // Turns dB into an amplitude factor, for example -6 dB gives about 0.501 and +20 dB gives 10.
  const double factor = std::pow(10.0, dB / 20);
  for (std::vector<double>& channel : audio.channels) {
    for (double& sample : channel) sample *= factor;
  }
  // Integer samples would lose a quiet copy to rounding.
  audio.format = SF_FORMAT_WAV | SF_FORMAT_DOUBLE;
  return Write(argv[3], audio) ? 0 : 1;
}

int Levels(char** argv) {
  vst3host::AudioData input, output, uncompressed;
  // Stops at the first file that cannot be read, after its message is printed.
  if (!Read(argv[2], input) || !Read(argv[3], output) || !Read(argv[4], uncompressed)) return 1;
  // Only the channel counts are compared. A difference in length is handled by
  // MeasureGainReduction, which uses the shorter of the two.
  if (output.channels.size() != uncompressed.channels.size()) {
    std::cerr << "the renderings have different channel counts\n";
    return 1;
  }
  testsignal::PrintLevels(std::cout, "input: ", testsignal::MeasureLevels(input));
  testsignal::PrintLevels(std::cout, "output:", testsignal::MeasureLevels(output));
  // The gain reduction compares the output with the uncompressed rendering. The input file's
  // levels are only printed.
  testsignal::PrintGainReduction(std::cout, testsignal::MeasureGainReduction(uncompressed, output));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  // argc counts the program name, so generate takes an output path and an optional rate.
  if (command == "generate" && (argc == 3 || argc == 4)) return Generate(argc, argv);
  if (command == "scale" && argc == 5) return Scale(argv);
  if (command == "levels" && argc == 5) return Levels(argv);
  std::cerr << kUsage;
  return 2;
}
