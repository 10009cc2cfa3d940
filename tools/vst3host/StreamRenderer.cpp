#include "tools/vst3host/StreamRenderer.h"

#include "tools/vst3host/ChunkQueue.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vst3host {

using namespace Steinberg;

namespace {

// Frames moved per file read or write, rounded down to whole blocks: large enough that handing a chunk from
// thread to thread and the library's per-call cost vanish beside the work on it.
constexpr int64_t kChunkFrames = 32768;
// Chunks on their way between the reading thread, the plug-in and the writing thread: enough that each of the
// three always has one to work on.
constexpr int kChunksInFlight = 4;

template <class Sample>
struct Chunk {
  std::vector<Sample> interleaved;
  // Frames it holds; -1 when reading failed.
  int64_t frames = 0;
};

// The planar channels of one chunk, processed in place a host block at a time.
template <class Sample>
class PlanarChunk {
 public:
  PlanarChunk(int channels, int64_t frames)
      : mChannels(static_cast<size_t>(channels)),
        mPlanar(mChannels, std::vector<Sample>(static_cast<size_t>(frames))),
        mPointers(mChannels) {}

  void deinterleave(const Sample* interleaved, int64_t frames) {
    for (size_t c = 0; c < mChannels; ++c) {
      Sample* channel = mPlanar[c].data();
      for (int64_t i = 0; i < frames; ++i) channel[i] = interleaved[static_cast<size_t>(i) * mChannels + c];
    }
  }

  void interleave(Sample* interleaved, int64_t frames) const {
    for (size_t c = 0; c < mChannels; ++c) {
      const Sample* channel = mPlanar[c].data();
      for (int64_t i = 0; i < frames; ++i) interleaved[static_cast<size_t>(i) * mChannels + c] = channel[i];
    }
  }

  void silence(int64_t frames) {
    for (std::vector<Sample>& channel : mPlanar) std::fill_n(channel.begin(), frames, Sample(0));
  }

  // Runs `frames` frames from the start of the chunk through the instance, in blocks of `blockSize`.
  bool process(PluginInstance& instance, int64_t frames, int32 blockSize) {
    for (int64_t start = 0; start < frames; start += blockSize) {
      const auto count = static_cast<int32>(std::min<int64_t>(blockSize, frames - start));
      for (size_t c = 0; c < mChannels; ++c) mPointers[c] = mPlanar[c].data() + start;
      if (!instance.process(mPointers.data(), mPointers.data(), count)) return false;
    }
    return true;
  }

 private:
  size_t mChannels;
  std::vector<std::vector<Sample>> mPlanar;
  std::vector<Sample*> mPointers;
};

template <class Sample>
bool settle(PluginInstance& instance, PlanarChunk<Sample>& buffers, int64_t chunkFrames, const RenderPlan& plan) {
  // Whole blocks, so that every block the plug-in sees has the same length.
  const int64_t total = (plan.settleFrames + plan.blockSize - 1) / plan.blockSize * plan.blockSize;
  instance.context().projectTimeSamples = -total;
  for (int64_t done = 0; done < total;) {
    // The output lands in the same buffers; silence is laid out anew for every chunk.
    const int64_t count = std::min(chunkFrames, total - done);
    buffers.silence(count);
    if (!buffers.process(instance, count, plan.blockSize)) return false;
    done += count;
  }
  return true;
}

// Reading and writing run on threads of their own, so that the file library's conversions and the system's
// copies overlap the plug-in's processing; the plug-in itself is called from the calling thread only.
template <class Sample>
class Pipeline {
 public:
  Pipeline(SoundFileReader& reader, SoundFileWriter& writer, int64_t chunkFrames)
      : mReader(reader), mWriter(writer), mChunkFrames(chunkFrames), mChunks(kChunksInFlight) {
    for (Chunk<Sample>& chunk : mChunks) {
      chunk.interleaved.resize(static_cast<size_t>(chunkFrames * reader.channels()));
      mFree.push(&chunk);
    }
    mReading = std::thread([this] { readChunks(); });
    mWriting = std::thread([this] { writeChunks(); });
  }
  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;
  ~Pipeline() { finish(); }

  // The next chunk read, in file order: null after the last one. A chunk with -1 frames reports a read failure.
  Chunk<Sample>* nextRead() { return mEnded ? nullptr : mRead.pop(); }
  // Hands a processed chunk to the writing thread; the last chunk of the file is shorter than the others.
  void write(Chunk<Sample>* chunk) {
    mEnded = mEnded || chunk->frames < mChunkFrames;
    mToWrite.push(chunk);
  }
  bool writeFailed() const { return mWriteFailed; }

  // Stops reading, writes what was handed over and ends both threads. Returns the writer's first error, if any.
  bool finish(std::string* error = nullptr) {
    if (mReading.joinable()) {
      mStopReading = true;
      mFree.close();
      mReading.join();
      mToWrite.close();
      mWriting.join();
    }
    if (error && mWriteFailed) *error = mWriteError;
    return !mWriteFailed;
  }

 private:
  void readChunks() {
    while (!mStopReading) {
      Chunk<Sample>* chunk = mFree.pop();
      if (!chunk) return;
      chunk->frames = mReader.read(chunk->interleaved.data(), mChunkFrames);
      mRead.push(chunk);
      if (chunk->frames < mChunkFrames) return;
    }
  }

  void writeChunks() {
    while (Chunk<Sample>* chunk = mToWrite.pop()) {
      if (!mWriteFailed && !mWriter.write(chunk->interleaved.data(), chunk->frames, mWriteError)) mWriteFailed = true;
      mFree.push(chunk);
    }
  }

  SoundFileReader& mReader;
  SoundFileWriter& mWriter;
  const int64_t mChunkFrames;
  std::vector<Chunk<Sample>> mChunks;
  ChunkQueue<Chunk<Sample>> mFree, mRead, mToWrite;
  std::atomic<bool> mStopReading{false};
  std::atomic<bool> mWriteFailed{false};
  std::string mWriteError;  // written by the writing thread before mWriteFailed is set
  bool mEnded = false;
  std::thread mReading, mWriting;
};

template <class Sample>
bool render(PluginInstance& instance, SoundFileReader& reader, SoundFileWriter& writer, const RenderPlan& plan,
            ProgressLine& progress, std::string& error) {
  const int64_t chunkFrames = std::max<int64_t>(1, kChunkFrames / plan.blockSize) * plan.blockSize;
  PlanarChunk<Sample> planar(reader.channels(), chunkFrames);
  if (!settle(instance, planar, chunkFrames, plan)) {
    error = "the plug-in failed to process a block";
    return false;
  }
  Pipeline<Sample> pipeline(reader, writer, chunkFrames);
  int64_t done = 0;
  while (Chunk<Sample>* chunk = pipeline.nextRead()) {
    if (chunk->frames < 0) {
      pipeline.finish();
      error = "cannot read " + reader.path() + " after " + std::to_string(done) + " frames";
      return false;
    }
    planar.deinterleave(chunk->interleaved.data(), chunk->frames);
    if (!planar.process(instance, chunk->frames, plan.blockSize)) {
      pipeline.finish();
      error = "the plug-in failed to process a block";
      return false;
    }
    planar.interleave(chunk->interleaved.data(), chunk->frames);
    done += chunk->frames;
    // Blocks stay aligned to the start of the file: only the last chunk comes up short.
    pipeline.write(chunk);
    if (pipeline.writeFailed()) break;
    progress.update(done);
  }
  return pipeline.finish(&error);
}

}  // namespace

bool renderStream(PluginInstance& instance, SoundFileReader& reader, SoundFileWriter& writer, const RenderPlan& plan,
                  ProgressLine& progress, std::string& error) {
  return plan.float32 ? render<float>(instance, reader, writer, plan, progress, error)
                      : render<double>(instance, reader, writer, plan, progress, error);
}

}  // namespace vst3host
