// Streaming sound files where no libsndfile is built (Windows): our own float WAV code.
#include "tools/vst3host/SoundFileStream.h"

#include "tools/vst3host/FloatWav.h"
#include "tools/vst3host/Interleaving.h"

namespace vst3host {

// The header's opaque File type is the float WAV reader itself here, so every call below goes
// straight to it.
struct SoundFileReader::File : FloatWavReader {};
struct SoundFileWriter::File : FloatWavWriter {};

SoundFileReader::SoundFileReader() = default;
SoundFileReader::~SoundFileReader() = default;

bool SoundFileReader::open(const std::string& path, std::string& error) {
  // The file is opened into a local first: a failed open returns before anything is assigned, so
  // the file and header fields from an earlier successful open stay as they were.
  auto file = std::make_unique<File>();
  if (!file->open(path, error)) return false;
  mFile = std::move(file);
  mPath = path;
  mSampleRate = mFile->sampleRate();
  mChannels = mFile->channels();
  mFormat = mFile->format();
  mFramesInHeader = mFile->frames();
  return true;
}

int64_t SoundFileReader::read(float* const* channels, int64_t frames) { return readFrames(channels, frames); }
int64_t SoundFileReader::read(double* const* channels, int64_t frames) { return readFrames(channels, frames); }

template <class Sample>
int64_t SoundFileReader::readFrames(Sample* const* channels, int64_t frames) {
  // A reader that was never opened reports -1, the same as a file that cannot be read further.
  if (!mFile) return -1;
  // The WAV reader yields interleaved frames, so they land in a member scratch buffer first and
  // are split into the caller's per-channel arrays afterwards.
  Sample* interleaved = interleavedFor(bufferOf<Sample>(mFloats, mDoubles), frames, mChannels);
  const int64_t read = mFile->read(interleaved, frames);
  // Only a positive count is deinterleaved: at the end of the data (0) or on failure (-1) the
  // caller's arrays are left untouched.
  if (read > 0) deinterleave(interleaved, mChannels, read, channels);
  return read;
}

SoundFileWriter::SoundFileWriter() = default;
SoundFileWriter::~SoundFileWriter() = default;

bool SoundFileWriter::open(const std::string& path, int format, double sampleRate, int channels, std::string& error) {
  auto file = std::make_unique<File>();
  // Same local-first pattern as the reader: a failed open leaves the writer's earlier state in
  // place.
  if (!file->open(path, format, sampleRate, channels, error)) return false;
  mFile = std::move(file);
  mPath = path;
  // Limiting and counting clipped samples happen inside the WAV writer; writeFrames copies its
  // counters after each write.
  mChannels = channels;
  return true;
}

bool SoundFileWriter::write(const float* const* channels, int64_t frames, std::string& error) {
  return writeFrames(channels, frames, error);
}
bool SoundFileWriter::write(const double* const* channels, int64_t frames, std::string& error) {
  return writeFrames(channels, frames, error);
}

template <class Sample>
bool SoundFileWriter::writeFrames(const Sample* const* channels, int64_t frames, std::string& error) {
  if (!mFile) {
    error = "cannot write " + mPath;
    return false;
  }
  Sample* interleaved = interleavedFor(bufferOf<Sample>(mFloats, mDoubles), frames, mChannels);
  interleave(channels, mChannels, frames, interleaved);
  const bool written = mFile->write(interleaved, frames, error);
  // The counters are copied even when the write failed, so they show what the WAV writer got
  // through.
  mClipped = mFile->clippedSamples();
  mFrames = mFile->framesWritten();
  return written;
}

// With no file open, close succeeds, so closing a writer whose open failed adds no second error.
bool SoundFileWriter::close(std::string& error) { return !mFile || mFile->close(error); }

}  // namespace vst3host
