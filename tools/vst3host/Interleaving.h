// Frames moved between the interleaved order a sound file holds them in and one array per channel, as a
// plug-in takes them, through a buffer the streaming reader and writer keep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace vst3host {

// Of two buffers, the one of the given sample type.
template <class Sample>
std::vector<Sample>& bufferOf(std::vector<float>& floats, std::vector<double>& doubles) {
  if constexpr (std::is_same_v<Sample, float>) {
    return floats;
  } else {
    return doubles;
  }
}

// The buffer holds at least `frames` interleaved frames; it grows only on the first chunk.
template <class Stored>
Stored* interleavedFor(std::vector<Stored>& buffer, int64_t frames, int channels) {
  const size_t size = static_cast<size_t>(frames) * static_cast<size_t>(channels);
  if (buffer.size() < size) buffer.resize(size);
  return buffer.data();
}

// Each sample converted to the channels' type.
template <class Stored, class Sample>
void deinterleave(const Stored* interleaved, int channels, int64_t frames, Sample* const* planar) {
  const auto step = static_cast<size_t>(channels);
  for (size_t c = 0; c < step; ++c) {
    Sample* channel = planar[c];
    for (size_t i = 0; i < static_cast<size_t>(frames); ++i)
      channel[i] = static_cast<Sample>(interleaved[i * step + c]);
  }
}

template <class Sample>
void interleave(const Sample* const* planar, int channels, int64_t frames, Sample* interleaved) {
  const auto step = static_cast<size_t>(channels);
  for (size_t c = 0; c < step; ++c) {
    const Sample* channel = planar[c];
    for (size_t i = 0; i < static_cast<size_t>(frames); ++i) interleaved[i * step + c] = channel[i];
  }
}

}  // namespace vst3host
