// Streaming sound files where no libsndfile is built (Windows): our own float WAV code.
#include "tools/vst3host/SoundFileStream.h"

#include "tools/vst3host/FloatWav.h"

namespace vst3host {

struct SoundFileReader::File : FloatWavReader {};
struct SoundFileWriter::File : FloatWavWriter {};

SoundFileReader::SoundFileReader() = default;
SoundFileReader::~SoundFileReader() = default;

bool SoundFileReader::open(const std::string& path, std::string& error) {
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

int64_t SoundFileReader::read(float* interleaved, int64_t frames) { return readFrames(interleaved, frames); }
int64_t SoundFileReader::read(double* interleaved, int64_t frames) { return readFrames(interleaved, frames); }

template <class Sample>
int64_t SoundFileReader::readFrames(Sample* interleaved, int64_t frames) {
  return mFile ? mFile->read(interleaved, frames) : -1;
}

SoundFileWriter::SoundFileWriter() = default;
SoundFileWriter::~SoundFileWriter() = default;

bool SoundFileWriter::open(const std::string& path, int format, double sampleRate, int channels, std::string& error) {
  auto file = std::make_unique<File>();
  if (!file->open(path, format, sampleRate, channels, error)) return false;
  mFile = std::move(file);
  mPath = path;
  mChannels = channels;
  return true;
}

bool SoundFileWriter::write(float* interleaved, int64_t frames, std::string& error) {
  return writeFrames(interleaved, frames, error);
}
bool SoundFileWriter::write(double* interleaved, int64_t frames, std::string& error) {
  return writeFrames(interleaved, frames, error);
}

template <class Sample>
bool SoundFileWriter::writeFrames(Sample* interleaved, int64_t frames, std::string& error) {
  if (!mFile) {
    error = "cannot write " + mPath;
    return false;
  }
  const bool written = mFile->write(interleaved, frames, error);
  mClipped = mFile->clippedSamples();
  mFrames = mFile->framesWritten();
  return written;
}

bool SoundFileWriter::close(std::string& error) { return !mFile || mFile->close(error); }

}  // namespace vst3host
