// Sound files read and written a block of frames at a time, so that a file of any length passes through a fixed
// amount of memory: through libsndfile (SoundFileStream.cpp), or where no libsndfile is built (Windows) through
// our own float WAV code (SoundFileStreamWin.cpp). The caller's frames are planar (one array per channel), as a
// plug-in takes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vst3host {

class SoundFileReader {
 public:
  SoundFileReader();
  SoundFileReader(const SoundFileReader&) = delete;
  SoundFileReader& operator=(const SoundFileReader&) = delete;
  ~SoundFileReader();

  // Reads the header. False with a one-line reason in `error` when the file cannot be opened or has no channels.
  bool open(const std::string& path, std::string& error);

  const std::string& path() const { return mPath; }
  double sampleRate() const { return mSampleRate; }
  int channels() const { return mChannels; }
  // libsndfile's format code (container and sample encoding); our WAV code numbers them the same.
  int format() const { return mFormat; }
  // The length the library finds from the header and the file's size.
  int64_t framesInHeader() const { return mFramesInHeader; }

  // Up to `frames` frames into one array per channel, full scale ±1 for integer encodings: the values the
  // file library gives in the arrays' type. Returns the number of frames read: fewer than asked only at the end
  // of the data, -1 when the file cannot be read further.
  int64_t read(float* const* channels, int64_t frames);
  int64_t read(double* const* channels, int64_t frames);

 private:
  template <class Sample>
  int64_t readFrames(Sample* const* channels, int64_t frames);

  // The open file as the platform's implementation keeps it.
  struct File;
  std::unique_ptr<File> mFile;
  std::string mPath;
  double mSampleRate = 0;
  int mChannels = 0;
  int mFormat = 0;
  int64_t mFramesInHeader = 0;
  // Frames as the file library hands them over.
  std::vector<float> mFloats;
  std::vector<double> mDoubles;
};

class SoundFileWriter {
 public:
  SoundFileWriter();
  SoundFileWriter(const SoundFileWriter&) = delete;
  SoundFileWriter& operator=(const SoundFileWriter&) = delete;
  // Closes the file (close() first to learn whether the header could be finished).
  ~SoundFileWriter();

  // Creates the file; `format` is libsndfile's code, 0 for 32-bit float WAV (our WAV code writes every
  // encoding but 64-bit float as 32-bit float). False with a one-line reason in `error` when the file cannot be
  // created in that format.
  bool open(const std::string& path, int format, double sampleRate, int channels, std::string& error);

  // Writes frames from one array per channel. Samples beyond what the encoding holds (full scale for integer
  // and lossy encodings, the float range for 32-bit float) are written limited to it and counted, never
  // wrapped around. False when the data cannot be written in full.
  bool write(const float* const* channels, int64_t frames, std::string& error);
  bool write(const double* const* channels, int64_t frames, std::string& error);

  // Finishes the header; false when that fails.
  bool close(std::string& error);

  // Samples limited so far.
  int64_t clippedSamples() const { return mClipped; }
  int64_t framesWritten() const { return mFrames; }

 private:
  template <class Sample>
  bool writeFrames(const Sample* const* channels, int64_t frames, std::string& error);

  struct File;
  std::unique_ptr<File> mFile;
  std::string mPath;
  int mChannels = 0;
  bool mFloatEncoded = false;
  // The largest magnitude the encoding holds; samples beyond it are limited to it.
  double mLimit = 0;
  int64_t mClipped = 0;
  int64_t mFrames = 0;
  // Frames as the file library takes them.
  std::vector<float> mFloats;
  std::vector<double> mDoubles;
};

}  // namespace vst3host
