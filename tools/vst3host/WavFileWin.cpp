// Audio files on Windows, where no libsndfile is built: our own WAV reader and writer.
#include "tools/vst3host/FloatWav.h"

namespace vst3host {

bool readAudioFile(const std::string& path, AudioData& audio, std::string& error) {
  return readFloatWav(path, audio, error);
}

bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error) {
  return writeFloatWav(path, audio, error);
}

}  // namespace vst3host
