// The streaming reader and writer hand over exactly the samples libsndfile's own conversions give, in and out
// of one array per channel, whatever type the library moves them in: 32-bit float files go through it as
// floats even for double channels, other encodings in the channels' type.
#include "tools/vst3host/SoundFileStream.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using vst3host::SoundFileReader;
using vst3host::SoundFileWriter;

constexpr int kChannels = 2;
constexpr int kRate = 48000;

struct FormatCase {
  const char* name;
  int format;
};

const FormatCase kFormats[] = {
    {"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT},   {"double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE},
    {"16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16}, {"24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24},
    {"32-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_32},
};

std::string TempPath(const std::string& name) {
  return ::testing::TempDir() + "/sound_file_stream_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + name;
}

// Interleaved values that test the conversions: signed zeros, float subnormals, values that round, full
// scale and beyond it, and, for the writer, values beyond the float range.
std::vector<double> TrickyValues(bool beyondFloat) {
  std::vector<double> values = {0.0, -0.0, 1e-40, -1e-45, 1e-310, 0.1, -0.3, 1.0 / 3, 0.999999, -1.0, 1.0, 1.5, -2.5};
  if (beyondFloat) values.insert(values.end(), {1e39, -1e39, static_cast<double>(FLT_MAX), -1e300});
  for (int i = 0; values.size() < 2 * 3001; ++i) values.push_back(0.9 * std::sin(0.37 * i) + 1e-9 * i);
  if (values.size() % 2) values.push_back(0.5);
  return values;
}

// The file as libsndfile reads it, interleaved, in the given type.
template <class Sample>
std::vector<Sample> LibraryRead(const std::string& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  EXPECT_NE(file, nullptr) << path;
  if (!file) return {};
  std::vector<Sample> samples(static_cast<size_t>(info.frames * info.channels));
  if constexpr (std::is_same_v<Sample, float>) {
    sf_readf_float(file, samples.data(), info.frames);
  } else {
    sf_readf_double(file, samples.data(), info.frames);
  }
  sf_close(file);
  return samples;
}

void LibraryWrite(const std::string& path, int format, const std::vector<double>& interleaved) {
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = kChannels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  sf_writef_double(file, interleaved.data(), static_cast<sf_count_t>(interleaved.size() / kChannels));
  sf_close(file);
}

template <class Sample>
bool SameBits(Sample a, Sample b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Reads the whole file through the reader in chunks of `chunk` frames, back into interleaved order.
template <class Sample>
std::vector<Sample> StreamRead(const std::string& path, int64_t chunk) {
  SoundFileReader reader;
  std::string error;
  EXPECT_TRUE(reader.open(path, error)) << error;
  std::vector<std::vector<Sample>> channels(kChannels, std::vector<Sample>(static_cast<size_t>(chunk)));
  Sample* starts[kChannels] = {channels[0].data(), channels[1].data()};
  std::vector<Sample> interleaved;
  for (;;) {
    const int64_t read = reader.read(starts, chunk);
    EXPECT_GE(read, 0);
    for (int64_t i = 0; i < read; ++i)
      for (int c = 0; c < kChannels; ++c) interleaved.push_back(channels[c][static_cast<size_t>(i)]);
    if (read < chunk) return interleaved;
  }
}

template <class Sample>
void ExpectReadAsLibrary(const std::string& path) {
  const std::vector<Sample> expected = LibraryRead<Sample>(path);
  for (int64_t chunk : {1, 1000, 8192}) {
    const std::vector<Sample> streamed = StreamRead<Sample>(path, chunk);
    ASSERT_EQ(streamed.size(), expected.size()) << "chunk " << chunk;
    for (size_t i = 0; i < expected.size(); ++i)
      ASSERT_TRUE(SameBits(streamed[i], expected[i]))
          << "chunk " << chunk << " sample " << i << ": " << streamed[i] << " against " << expected[i];
  }
}

TEST(SoundFileReader, ChannelsHoldTheLibrarysOwnConversion) {
  for (const FormatCase& format : kFormats) {
    SCOPED_TRACE(format.name);
    const std::string path = TempPath("in.wav");
    LibraryWrite(path, format.format, TrickyValues(false));
    ExpectReadAsLibrary<double>(path);
    ExpectReadAsLibrary<float>(path);
  }
}

// Writes the values through the writer in chunks, from double or float channels.
template <class Sample>
int64_t StreamWrite(const std::string& path, int format, const std::vector<double>& interleaved, int64_t chunk) {
  const size_t frames = interleaved.size() / kChannels;
  std::vector<std::vector<Sample>> channels(kChannels, std::vector<Sample>(frames));
  for (size_t i = 0; i < frames; ++i)
    for (int c = 0; c < kChannels; ++c) channels[c][i] = static_cast<Sample>(interleaved[kChannels * i + c]);
  SoundFileWriter writer;
  std::string error;
  EXPECT_TRUE(writer.open(path, format, kRate, kChannels, error)) << error;
  for (size_t start = 0; start < frames; start += static_cast<size_t>(chunk)) {
    const int64_t count = std::min<int64_t>(chunk, static_cast<int64_t>(frames - start));
    const Sample* starts[kChannels] = {channels[0].data() + start, channels[1].data() + start};
    EXPECT_TRUE(writer.write(starts, count, error)) << error;
  }
  EXPECT_TRUE(writer.close(error)) << error;
  return writer.clippedSamples();
}

// From double channels, every encoding holds what libsndfile writes from the same doubles limited to what the
// encoding holds (full scale, or the float range for float files), and the limited samples are counted.
TEST(SoundFileWriter, FileHoldsTheLibrarysOwnConversionOfTheLimitedSamples) {
  const std::vector<double> values = TrickyValues(true);
  for (const FormatCase& format : kFormats) {
    SCOPED_TRACE(format.name);
    const int encoding = format.format & SF_FORMAT_SUBMASK;
    const double limit = encoding == SF_FORMAT_DOUBLE  ? INFINITY
                         : encoding == SF_FORMAT_FLOAT ? static_cast<double>(FLT_MAX)
                                                       : 1.0;
    std::vector<double> limited = values;
    int64_t beyond = 0;
    for (double& value : limited) {
      if (std::fabs(value) > limit) {
        value = std::copysign(limit, value);
        ++beyond;
      }
    }
    const std::string reference = TempPath("reference.wav");
    LibraryWrite(reference, format.format, limited);
    const std::vector<double> expected = LibraryRead<double>(reference);
    for (int64_t chunk : {1, 1000, 8192}) {
      const std::string path = TempPath("out.wav");
      EXPECT_EQ(StreamWrite<double>(path, format.format, values, chunk), beyond) << "chunk " << chunk;
      const std::vector<double> written = LibraryRead<double>(path);
      ASSERT_EQ(written.size(), expected.size());
      for (size_t i = 0; i < expected.size(); ++i)
        ASSERT_TRUE(SameBits(written[i], expected[i]))
            << "chunk " << chunk << " sample " << i << ": " << written[i] << " against " << expected[i];
    }
  }
}

}  // namespace
