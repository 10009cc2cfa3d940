// Whole audio files read into and written from planar double channels, for the tools and tests that work on
// short files (the command-line host streams instead), through the streaming reader and writer
// (SoundFileStream.h).
#pragma once

#include <string>
#include <vector>

namespace vst3host {

struct AudioData {
  double sampleRate = 0;
  // libsndfile's format code of the file that was read; written files keep it.
  int format = 0;
  std::vector<std::vector<double>> channels;

  size_t frameCount() const { return channels.empty() ? 0 : channels.front().size(); }
};

// False with a one-line reason in `error` when the file cannot be opened or read.
bool readAudioFile(const std::string& path, AudioData& audio, std::string& error);
bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error);

}  // namespace vst3host
