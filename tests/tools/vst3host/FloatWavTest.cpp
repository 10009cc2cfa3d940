#include "tools/vst3host/FloatWav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace vst3host {
namespace {

std::string TempPath(const char* name) { return testing::TempDir() + name; }

std::vector<char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
}

AudioData TestAudio(int format) {
  AudioData audio;
  audio.sampleRate = 44100;
  audio.format = format;
  audio.channels.assign(3, std::vector<double>(257));
  for (size_t c = 0; c < 3; ++c)
    for (size_t i = 0; i < 257; ++i) audio.channels[c][i] = std::sin(0.01 * double(i) * double(c + 1)) * 0.9;
  audio.channels[1][5] = 1e-300;  // survives only as a double
  return audio;
}

TEST(FloatWav, RoundTripKeepsFloatAndDoubleSamples) {
  for (int subtype : {kWavFloat, kWavDouble}) {
    SCOPED_TRACE(subtype);
    const AudioData written = TestAudio(kWavFormatCode | subtype);
    const std::string path = TempPath("float_wav_round_trip.wav");
    std::string error;
    ASSERT_TRUE(writeFloatWav(path, written, error)) << error;
    AudioData read;
    ASSERT_TRUE(readFloatWav(path, read, error)) << error;
    std::remove(path.c_str());
    EXPECT_EQ(44100, read.sampleRate);
    EXPECT_EQ(written.format, read.format);
    ASSERT_EQ(3u, read.channels.size());
    ASSERT_EQ(257u, read.frameCount());
    for (size_t c = 0; c < 3; ++c)
      for (size_t i = 0; i < 257; ++i) {
        const double expected =
            subtype == kWavDouble ? written.channels[c][i] : double(static_cast<float>(written.channels[c][i]));
        ASSERT_EQ(expected, read.channels[c][i]) << c << " " << i;
      }
  }
}

TEST(FloatWav, DamagedOrForeignFilesFailAndLeaveTheDataAlone) {
  const std::string path = TempPath("float_wav_damaged.wav");
  std::string error;
  ASSERT_TRUE(writeFloatWav(path, TestAudio(kWavFormatCode | kWavFloat), error));
  const std::vector<char> original = ReadBytes(path);
  struct Damage {
    const char* what;
    size_t keep;    // bytes of the file kept
    size_t offset;  // where a byte is overwritten (past keep: none)
    char value;
  };
  const Damage cases[] = {
      {"cut inside the header", 30, 9999, 0},
      {"not RIFF", original.size(), 0, 'X'},
      {"unknown encoding", original.size(), 20, 7},
      {"no channels", original.size(), 22, 0},
  };
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.what);
    std::vector<char> damaged(original.begin(), original.begin() + long(d.keep));
    if (d.offset < damaged.size()) damaged[d.offset] = d.value;
    WriteBytes(path, damaged);
    AudioData untouched = TestAudio(0);
    untouched.sampleRate = 12345;
    error.clear();
    EXPECT_FALSE(readFloatWav(path, untouched, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(12345, untouched.sampleRate);
  }
  std::remove(path.c_str());
  AudioData none;
  EXPECT_FALSE(readFloatWav(TempPath("no_such_file.wav"), none, error));
}

TEST(FloatWav, TruncatedDataKeepsTheWholeFrames) {
  const std::string path = TempPath("float_wav_truncated.wav");
  std::string error;
  ASSERT_TRUE(writeFloatWav(path, TestAudio(kWavFormatCode | kWavFloat), error));
  std::vector<char> bytes = ReadBytes(path);
  // Ten frames of three float channels and half a frame cut off the end; the header still claims them.
  bytes.resize(bytes.size() - 10 * 12 - 6);
  WriteBytes(path, bytes);
  AudioData read;
  ASSERT_TRUE(readFloatWav(path, read, error)) << error;
  std::remove(path.c_str());
  EXPECT_EQ(257u - 11u, read.frameCount());
}

}  // namespace
}  // namespace vst3host
