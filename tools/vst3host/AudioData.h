// A sound file's samples in memory as planar double channels, with the rate and format it was read with: what
// the whole-file functions of either reader hand over (WavFile.h, FloatWav.h).
#pragma once

#include <cstddef>
#include <vector>

namespace vst3host {

struct AudioData {
  double sampleRate = 0;
  // libsndfile's format code of the file that was read; written files keep it.
  int format = 0;
  std::vector<std::vector<double>> channels;

  size_t frameCount() const { return channels.empty() ? 0 : channels.front().size(); }
};

}  // namespace vst3host
