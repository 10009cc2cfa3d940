#include "tools/vst3host/WavFile.h"

#include <sndfile.h>

namespace vst3host {

bool readAudioFile(const std::string& path, AudioData& audio, std::string& error) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) {
    error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  if (info.channels < 1 || info.frames < 0) {
    sf_close(file);
    error = "cannot read " + path + ": no audio channels";
    return false;
  }
  const auto channelCount = static_cast<size_t>(info.channels);
  const auto frames = static_cast<size_t>(info.frames);
  std::vector<double> interleaved(frames * channelCount);
  const sf_count_t read = sf_readf_double(file, interleaved.data(), info.frames);
  sf_close(file);
  if (read < 0) {
    error = "cannot read " + path;
    return false;
  }
  audio.sampleRate = info.samplerate;
  audio.format = info.format;
  audio.channels.assign(channelCount, std::vector<double>(static_cast<size_t>(read)));
  for (size_t frame = 0; frame < static_cast<size_t>(read); ++frame)
    for (size_t c = 0; c < channelCount; ++c) audio.channels[c][frame] = interleaved[frame * channelCount + c];
  return true;
}

bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error) {
  SF_INFO info{};
  info.samplerate = static_cast<int>(audio.sampleRate);
  info.channels = static_cast<int>(audio.channels.size());
  info.format = audio.format != 0 ? audio.format : (SF_FORMAT_WAV | SF_FORMAT_FLOAT);
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    error = "cannot write " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  const size_t channelCount = audio.channels.size();
  const size_t frames = audio.frameCount();
  std::vector<double> interleaved(frames * channelCount);
  for (size_t frame = 0; frame < frames; ++frame)
    for (size_t c = 0; c < channelCount; ++c) interleaved[frame * channelCount + c] = audio.channels[c][frame];
  const sf_count_t written = sf_writef_double(file, interleaved.data(), static_cast<sf_count_t>(frames));
  sf_close(file);
  if (written != static_cast<sf_count_t>(frames)) {
    error = "cannot write all of " + path;
    return false;
  }
  return true;
}

}  // namespace vst3host
