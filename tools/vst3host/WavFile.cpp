/*
 * Reads a whole file into per-channel double vectors by pulling fixed chunks through
 * SoundFileReader, and writes one back by handing SoundFileWriter chunk-sized pointers into the
 * caller's channels, then closing to finish the header.
 */
#include "tools/vst3host/WavFile.h"

#include "tools/vst3host/SoundFileStream.h"

#include <algorithm>

namespace vst3host {

namespace {
// Frames moved per library call.
constexpr int64_t kChunkFrames = 8192;
}  // namespace

bool readAudioFile(const std::string& path, AudioData& audio, std::string& error) {
  SoundFileReader reader;
  if (!reader.open(path, error)) return false;
  const auto channelCount = static_cast<size_t>(reader.channels());
  std::vector<std::vector<double>> channels(channelCount);
  // One scratch chunk per channel is allocated once and refilled on every read.
  std::vector<std::vector<double>> chunk(channelCount, std::vector<double>(static_cast<size_t>(kChunkFrames)));
  std::vector<double*> chunkStarts;
  for (std::vector<double>& channel : chunk) chunkStarts.push_back(channel.data());
  for (;;) {
    const int64_t read = reader.read(chunkStarts.data(), kChunkFrames);
    if (read < 0) {
      error = "cannot read " + path;
      return false;
    }
    for (size_t c = 0; c < channelCount; ++c)
      channels[c].insert(channels[c].end(), chunk[c].begin(), chunk[c].begin() + read);
    // A short read marks the end; a file of exactly 16384 frames takes reads of 8192, 8192 and 0.
    if (read < kChunkFrames) break;
  }
  audio.sampleRate = reader.sampleRate();
  // The format code is kept so writeAudioFile can write the same encoding back.
  audio.format = reader.format();
  audio.channels = std::move(channels);
  return true;
}

bool writeAudioFile(const std::string& path, const AudioData& audio, std::string& error) {
  SoundFileWriter writer;
  const size_t channelCount = audio.channels.size();
  if (!writer.open(path, audio.format, audio.sampleRate, static_cast<int>(channelCount), error)) return false;
  const size_t frames = audio.frameCount();
  std::vector<const double*> starts(channelCount);
  for (size_t start = 0; start < frames; start += static_cast<size_t>(kChunkFrames)) {
    // For example, 20000 frames go out as 8192, 8192 and 3616, each as pointers into the caller's
    // data without copying.
    const size_t count = std::min(frames - start, static_cast<size_t>(kChunkFrames));
    for (size_t c = 0; c < channelCount; ++c) starts[c] = audio.channels[c].data() + start;
    if (!writer.write(starts.data(), static_cast<int64_t>(count), error)) return false;
  }
  // The result of close is returned because finishing the header can fail after every write
  // succeeded.
  return writer.close(error);
}

}  // namespace vst3host
