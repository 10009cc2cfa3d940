// A small WAV reader and writer of our own, for builds without libsndfile (Windows): the command-line host
// streams through them there (SoundFileStreamWin.cpp), and the whole-file functions serve the tools and tests.
// Reads 16-, 24- and 32-bit integer and 32- and 64-bit float WAV files (plain or extensible format); writes
// 32-bit float, or 64-bit float when the format code asks for it.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tools/vst3host/AudioData.h"

namespace vst3host {

// Format codes as libsndfile numbers them, so that AudioData::format means the same with either reader.
constexpr int kWavFormatCode = 0x010000;
constexpr int kWavPcm16 = 0x0002;
constexpr int kWavPcm24 = 0x0003;
constexpr int kWavPcm32 = 0x0004;
constexpr int kWavFloat = 0x0006;
constexpr int kWavDouble = 0x0007;
constexpr int kWavSubtypeMask = 0xFFFF;

class FloatWavReader {
 public:
  // Reads the header up to the data. False with a one-line reason in `error` when the file cannot be opened, is
  // not a WAV file or holds an encoding this reader does not decode.
  bool open(const std::string& path, std::string& error);

  double sampleRate() const { return mSampleRate; }
  int channels() const { return mChannels; }
  // libsndfile-style format code (kWavFormatCode and the encoding).
  int format() const { return mFormat; }
  // Whole frames the data holds; a header that claims more than the file holds is taken at the file's word.
  int64_t frames() const { return mFrames; }

  // Up to `frames` interleaved frames, full scale ±1 for integer encodings. Returns the number of frames read:
  // fewer than asked only at the end of the data, -1 when the file cannot be read further.
  int64_t read(float* interleaved, int64_t frames);
  int64_t read(double* interleaved, int64_t frames);

 private:
  template <class Sample>
  int64_t readFrames(Sample* interleaved, int64_t frames);

  std::ifstream mFile;
  std::vector<unsigned char> mBytes;
  double mSampleRate = 0;
  int mChannels = 0;
  int mFormat = 0;
  int mSampleBytes = 0;
  int64_t mFrames = 0;
  int64_t mFramesLeft = 0;
};

class FloatWavWriter {
 public:
  FloatWavWriter() = default;
  FloatWavWriter(const FloatWavWriter&) = delete;
  FloatWavWriter& operator=(const FloatWavWriter&) = delete;
  // Finishes the file (close() first to learn whether that worked).
  ~FloatWavWriter();

  // Creates the file: 64-bit float when `format`'s encoding is kWavDouble, else 32-bit float. False with a
  // one-line reason in `error` when the file cannot be created or the layout cannot be written.
  bool open(const std::string& path, int format, double sampleRate, int channels, std::string& error);

  // Writes interleaved frames. In a 32-bit file, samples beyond the float range are limited to it in
  // `interleaved` and counted. False when the data cannot be written in full or the file would outgrow WAV.
  bool write(float* interleaved, int64_t frames, std::string& error);
  bool write(double* interleaved, int64_t frames, std::string& error);

  // Writes the sizes into the header; false when that fails.
  bool close(std::string& error);

  int64_t clippedSamples() const { return mClipped; }
  int64_t framesWritten() const { return mFrames; }

 private:
  template <class Sample>
  bool writeFrames(Sample* interleaved, int64_t frames, std::string& error);

  std::ofstream mFile;
  std::string mPath;
  std::vector<unsigned char> mBytes;
  int mChannels = 0;
  std::uint32_t mSampleRate = 0;
  bool mDoubles = false;
  int64_t mClipped = 0;
  int64_t mFrames = 0;
};

bool readFloatWav(const std::string& path, AudioData& audio, std::string& error);
bool writeFloatWav(const std::string& path, const AudioData& audio, std::string& error);

}  // namespace vst3host
