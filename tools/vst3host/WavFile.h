// Whole audio files read into and written from planar double channels, for the tools and tests that work on
// short files (the command-line host streams instead), through the streaming reader and writer
// (SoundFileStream.h).
#pragma once

#include <string>

#include "tools/vst3host/AudioData.h"

namespace vst3host {

// False with a one-line reason in `error` when the file cannot be opened or read.
bool readAudioFile(const std::string& path, AudioData& audio, std::string& error);
bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error);

}  // namespace vst3host
