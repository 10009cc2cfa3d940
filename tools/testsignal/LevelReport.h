// Levels of rendered audio and the gain reduction a compressor applied to it.
#pragma once

#include <ostream>

#include "tools/vst3host/WavFile.h"

namespace testsignal {

struct Levels {
  double peakDb;  // dBFS of the largest sample magnitude; -inf for silence
  double rmsDb;   // dBFS of the RMS over all channels
};

Levels MeasureLevels(const vst3host::AudioData& audio);

struct GainReduction {
  double averageDb;  // RMS of the uncompressed rendering over RMS of the rendering
  double maximumDb;  // the largest such ratio over 10 ms windows that are not near silence
};

// `uncompressed` is the same rendering with every compressor at unity gain; both hold the same
// channels and frames.
GainReduction MeasureGainReduction(const vst3host::AudioData& uncompressed, const vst3host::AudioData& rendered);

void PrintLevels(std::ostream& out, const char* label, const Levels& levels);
void PrintGainReduction(std::ostream& out, const GainReduction& reduction);

}  // namespace testsignal
