/*
 * Measures rendered audio for the test tool. MeasureLevels gives the peak and the RMS in dBFS over
 * all channels. MeasureGainReduction compares the energy of an uncompressed rendering with that of
 * the real one, once over the whole length and once per short window, leaving out windows that are
 * near silence. Both use SumOfSquares, and the two print functions write their results to a stream
 * with one decimal.
 */
#include "tools/testsignal/LevelReport.h"

#include <algorithm>
#include <cmath>
#include <iomanip>

namespace testsignal {
namespace {

// At 48000 Hz this makes windows of 480 frames.
constexpr double kWindowSeconds = 0.01;
// Windows whose uncompressed level is below this are left out of the maximum.
constexpr double kQuietWindowDb = -70;

// An amplitude of zero gives -inf, which is how silence shows up as a peak.
double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

// Sum of squares of frames [first, first + count) over all channels.
double SumOfSquares(const vst3host::AudioData& audio, size_t first, size_t count) {
  double sum = 0;
  for (const std::vector<double>& channel : audio.channels) {
    // Every channel must hold at least first + count samples, because the index is not checked.
    for (size_t i = first; i < first + count; ++i) sum += channel[i] * channel[i];
  }
  return sum;
}

}  // namespace

Levels MeasureLevels(const vst3host::AudioData& audio) {
  double peak = 0;
  for (const std::vector<double>& channel : audio.channels) {
    for (double sample : channel) peak = std::max(peak, std::fabs(sample));
  }
  const size_t samples = audio.channels.size() * audio.frameCount();
  // Audio with no channels or no frames gets a mean square of 0, so its RMS comes out as -inf
  // rather than a division by zero.
  const double meanSquare = samples ? SumOfSquares(audio, 0, audio.frameCount()) / samples : 0;
  return {Decibels(peak), 10 * std::log10(meanSquare)};
}

GainReduction MeasureGainReduction(const vst3host::AudioData& uncompressed, const vst3host::AudioData& rendered) {
  const size_t frames = std::min(uncompressed.frameCount(), rendered.frameCount());
  GainReduction reduction{0, 0};
  const double total = SumOfSquares(rendered, 0, frames);
  // When the rendering is silent the average stays 0. For example, an uncompressed sum four times
  // the rendered one gives 10 * log10(4) = 6.0 dB.
  if (total > 0) reduction.averageDb = 10 * std::log10(SumOfSquares(uncompressed, 0, frames) / total);
  // The window has at least one frame even at very low rates.
  const size_t window = std::max<size_t>(1, static_cast<size_t>(kWindowSeconds * rendered.sampleRate));
  // The threshold is 1e-7 per sample times the window's samples on all channels. For 480 frames of
  // stereo that is 1e-7 * 960 = 9.6e-5. The channel count comes from the rendering, so both inputs
  // are assumed to match.
  const double quietSumOfSquares = std::pow(10.0, kQuietWindowDb / 10) * window * rendered.channels.size();
  // Only whole windows are measured, and a shorter tail is ignored. The maximum starts at 0, so it
  // is never negative.
  for (size_t first = 0; first + window <= frames; first += window) {
    const double reference = SumOfSquares(uncompressed, first, window);
    const double actual = SumOfSquares(rendered, first, window);
    // A silent rendered window would divide by zero, so it is skipped like a quiet one.
    if (reference < quietSumOfSquares || actual <= 0) continue;
    reduction.maximumDb = std::max(reduction.maximumDb, 10 * std::log10(reference / actual));
  }
  return reduction;
}

void PrintLevels(std::ostream& out, const char* label, const Levels& levels) {
  // std::fixed and the precision stay set on the stream after this call.
  out << std::fixed << std::setprecision(1) << label << " peak " << std::setw(6) << levels.peakDb << " dBFS, RMS "
      << std::setw(6) << levels.rmsDb << " dBFS\n";
}

void PrintGainReduction(std::ostream& out, const GainReduction& reduction) {
  out << std::fixed << std::setprecision(1) << "gain reduction: average " << reduction.averageDb << " dB, maximum "
      << reduction.maximumDb << " dB (10 ms windows)\n";
}

}  // namespace testsignal
