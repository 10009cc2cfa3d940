#include "tools/vst3host/StreamRenderer.h"

#include <algorithm>
#include <vector>

namespace vst3host {

using namespace Steinberg;

namespace {

// Frames moved per file read or write, rounded down to whole blocks: large enough that the library's
// per-call cost vanishes, small enough that a chunk stays in the cache from reading to writing.
constexpr int64_t kChunkFrames = 8192;

// One chunk of audio, one array per channel as the plug-in takes it.
template <class Sample>
class Chunk {
 public:
  Chunk(int channels, int64_t capacity)
      : mCapacity(capacity),
        mChannels(static_cast<size_t>(channels), std::vector<Sample>(static_cast<size_t>(capacity))),
        mStarts(mChannels.size()),
        mPointers(mChannels.size()) {
    for (size_t c = 0; c < mChannels.size(); ++c) mStarts[c] = mChannels[c].data();
  }

  int64_t capacity() const { return mCapacity; }
  // Frames it holds; -1 after a failed read.
  int64_t frames() const { return mFrames; }

  // Fills the chunk from the file; the last chunk of a file comes up short.
  void read(SoundFileReader& reader) { mFrames = reader.read(mStarts.data(), mCapacity); }

  bool write(SoundFileWriter& writer, std::string& error) { return writer.write(mStarts.data(), mFrames, error); }

  void silence(int64_t frames) {
    mFrames = frames;
    for (std::vector<Sample>& channel : mChannels) std::fill_n(channel.begin(), frames, Sample(0));
  }

  // Runs the chunk through the instance in place, in blocks of `blockSize`.
  bool process(PluginInstance& instance, int32 blockSize) {
    for (int64_t start = 0; start < mFrames; start += blockSize) {
      const auto count = static_cast<int32>(std::min<int64_t>(blockSize, mFrames - start));
      for (size_t c = 0; c < mChannels.size(); ++c) mPointers[c] = mStarts[c] + start;
      if (!instance.process(mPointers.data(), mPointers.data(), count)) return false;
    }
    return true;
  }

 private:
  int64_t mCapacity;
  int64_t mFrames = 0;
  std::vector<std::vector<Sample>> mChannels;
  // The start of each channel, and of each channel's block in the current process call.
  std::vector<Sample*> mStarts;
  std::vector<Sample*> mPointers;
};

template <class Sample>
bool settle(PluginInstance& instance, Chunk<Sample>& chunk, const RenderPlan& plan) {
  // Whole blocks, so that every block the plug-in sees has the same length.
  const int64_t total = (plan.settleFrames + plan.blockSize - 1) / plan.blockSize * plan.blockSize;
  instance.context().projectTimeSamples = -total;
  for (int64_t done = 0; done < total; done += chunk.frames()) {
    // The output lands in the same buffers; silence is laid out anew for every chunk.
    chunk.silence(std::min(chunk.capacity(), total - done));
    if (!chunk.process(instance, plan.blockSize)) return false;
  }
  return true;
}

template <class Sample>
bool render(PluginInstance& instance, SoundFileReader& reader, SoundFileWriter& writer, const RenderPlan& plan,
            ProgressLine& progress, std::string& error) {
  const int64_t chunkFrames = std::max<int64_t>(1, kChunkFrames / plan.blockSize) * plan.blockSize;
  Chunk<Sample> chunk(reader.channels(), chunkFrames);
  if (!settle(instance, chunk, plan)) {
    error = "the plug-in failed to process a block";
    return false;
  }
  for (int64_t done = 0;;) {
    chunk.read(reader);
    if (chunk.frames() < 0) {
      error = "cannot read " + reader.path() + " after " + std::to_string(done) + " frames";
      return false;
    }
    if (chunk.frames() == 0) return true;
    if (!chunk.process(instance, plan.blockSize)) {
      error = "the plug-in failed to process a block";
      return false;
    }
    if (!chunk.write(writer, error)) return false;
    done += chunk.frames();
    progress.update(done);
    // Blocks stay aligned to the start of the file: only the last chunk comes up short.
    if (chunk.frames() < chunk.capacity()) return true;
  }
}

}  // namespace

bool renderStream(PluginInstance& instance, SoundFileReader& reader, SoundFileWriter& writer, const RenderPlan& plan,
                  ProgressLine& progress, std::string& error) {
  return plan.float32 ? render<float>(instance, reader, writer, plan, progress, error)
                      : render<double>(instance, reader, writer, plan, progress, error);
}

}  // namespace vst3host
