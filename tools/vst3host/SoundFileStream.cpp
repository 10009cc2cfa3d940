#include "tools/vst3host/SoundFileStream.h"

#include "tools/vst3host/SampleLimit.h"

#include <sndfile.h>

#include <cfloat>
#include <limits>

namespace vst3host {

namespace {

sf_count_t readInterleaved(SNDFILE* file, float* interleaved, sf_count_t frames) {
  return sf_readf_float(file, interleaved, frames);
}
sf_count_t readInterleaved(SNDFILE* file, double* interleaved, sf_count_t frames) {
  return sf_readf_double(file, interleaved, frames);
}
sf_count_t writeInterleaved(SNDFILE* file, const float* interleaved, sf_count_t frames) {
  return sf_writef_float(file, interleaved, frames);
}
sf_count_t writeInterleaved(SNDFILE* file, const double* interleaved, sf_count_t frames) {
  return sf_writef_double(file, interleaved, frames);
}

// The largest magnitude a file of this encoding holds, in the library's full scale of ±1.
double sampleLimit(int format) {
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_DOUBLE:
      return std::numeric_limits<double>::infinity();
    case SF_FORMAT_FLOAT:
      return FLT_MAX;
    default:
      return 1.0;
  }
}

// libsndfile's handle, closed with its owner unless already closed.
struct SndfileHandle {
  explicit SndfileHandle(SNDFILE* opened) : handle(opened) {}
  SndfileHandle(const SndfileHandle&) = delete;
  SndfileHandle& operator=(const SndfileHandle&) = delete;
  ~SndfileHandle() {
    if (handle) sf_close(handle);
  }
  SNDFILE* handle;
};

}  // namespace

struct SoundFileReader::File : SndfileHandle {
  using SndfileHandle::SndfileHandle;
};
struct SoundFileWriter::File : SndfileHandle {
  using SndfileHandle::SndfileHandle;
};

SoundFileReader::SoundFileReader() = default;
SoundFileReader::~SoundFileReader() = default;

bool SoundFileReader::open(const std::string& path, std::string& error) {
  SF_INFO info{};
  SNDFILE* opened = sf_open(path.c_str(), SFM_READ, &info);
  if (!opened) {
    error = "cannot read " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  mFile = std::make_unique<File>(opened);
  if (info.channels < 1 || info.samplerate < 1) {
    error = "cannot read " + path + ": no audio channels";
    return false;
  }
  mPath = path;
  mSampleRate = info.samplerate;
  mChannels = info.channels;
  mFormat = info.format;
  mFramesInHeader = info.frames;
  return true;
}

int64_t SoundFileReader::read(float* interleaved, int64_t frames) { return readFrames(interleaved, frames); }
int64_t SoundFileReader::read(double* interleaved, int64_t frames) { return readFrames(interleaved, frames); }

template <class Sample>
int64_t SoundFileReader::readFrames(Sample* interleaved, int64_t frames) {
  if (!mFile) return -1;
  const sf_count_t read = readInterleaved(mFile->handle, interleaved, frames);
  // A short read is the end of the data unless the library reports a fault.
  if (read < 0 || (read < frames && sf_error(mFile->handle) != SF_ERR_NO_ERROR)) return -1;
  return read;
}

SoundFileWriter::SoundFileWriter() = default;
SoundFileWriter::~SoundFileWriter() = default;

bool SoundFileWriter::open(const std::string& path, int format, double sampleRate, int channels, std::string& error) {
  SF_INFO info{};
  info.samplerate = static_cast<int>(sampleRate);
  info.channels = channels;
  info.format = format != 0 ? format : (SF_FORMAT_WAV | SF_FORMAT_FLOAT);
  SNDFILE* opened = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!opened) {
    error = "cannot write " + path + ": " + sf_strerror(nullptr);
    return false;
  }
  mFile = std::make_unique<File>(opened);
  // With clipping on, the library also scales integer samples by the same full scale it reads them with, so a
  // sample read and written unchanged keeps its exact value.
  sf_command(mFile->handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  mPath = path;
  mChannels = channels;
  mLimit = sampleLimit(info.format);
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
  if (mLimit < std::numeric_limits<double>::infinity())
    mClipped += limitSamples(interleaved, frames * mChannels, mLimit);
  if (writeInterleaved(mFile->handle, interleaved, frames) != frames) {
    error = "cannot write all of " + mPath + ": " + sf_strerror(mFile->handle);
    return false;
  }
  mFrames += frames;
  return true;
}

bool SoundFileWriter::close(std::string& error) {
  if (!mFile) return true;
  const int result = sf_close(mFile->handle);
  mFile->handle = nullptr;
  mFile.reset();
  if (result != 0) {
    error = "cannot finish " + mPath + ": " + sf_error_number(result);
    return false;
  }
  return true;
}

}  // namespace vst3host
