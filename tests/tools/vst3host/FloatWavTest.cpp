/*
 * Tests the float and double WAV code: the whole-file readFloatWav and writeFloatWav, and the
 * streaming FloatWavWriter and FloatWavReader, which exchange interleaved frames. The format
 * passed in is kWavFormatCode combined with kWavFloat or kWavDouble. The cases check exact round
 * trips, that damaged files fail and leave the target untouched, that truncated data keeps only
 * whole frames, that writing in pieces equals writing the whole file, and that float files limit
 * values outside float's range and count them.
 */
#include "tools/vst3host/FloatWav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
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

// Three channels at different frequencies, with 257 frames, which is a multiple of neither the
// 10-frame nor the 7-frame pieces used below, so the last piece is always short.
AudioData TestAudio(int format) {
  AudioData audio;
  audio.sampleRate = 44100;
  audio.format = format;
  audio.channels.assign(3, std::vector<double>(257));
  for (size_t c = 0; c < 3; ++c)
    for (size_t i = 0; i < 257; ++i) audio.channels[c][i] = std::sin(0.01 * double(i) * double(c + 1)) * 0.9;
  // 1e-300 is far below the smallest float, so a float file turns it into 0 while a double file
  // keeps it.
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
        // A float file must give each sample rounded through float once and then widened without
        // any further change, because the comparison is exact.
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
  // Bytes 20 and 22 hold the encoding and channel count when the format chunk directly follows the
  // 12-byte RIFF header. The 30-byte cut ends inside that chunk, and an offset of 9999 lies past
  // the kept bytes, so that case overwrites nothing.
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
    // The sample rate 12345 is a marker: a failed read must return before it writes anything into
    // the target.
    AudioData untouched = TestAudio(0);
    untouched.sampleRate = 12345;
    error.clear();
    EXPECT_FALSE(readFloatWav(path, untouched, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(12345, untouched.sampleRate);
  }
  std::remove(path.c_str());
  AudioData none;
  // A path that does not exist must also fail.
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

// Frame-major order: all channels of frame 0, then all channels of frame 1, and so on, which is
// the layout the streaming writer and reader use.
std::vector<double> Interleaved(const AudioData& audio) {
  std::vector<double> samples;
  for (size_t i = 0; i < audio.frameCount(); ++i)
    for (const std::vector<double>& channel : audio.channels) samples.push_back(channel[i]);
  return samples;
}

TEST(FloatWav, StreamedInPiecesGivesTheWholeFile) {
  const AudioData audio = TestAudio(kWavFormatCode | kWavDouble);
  const std::vector<double> source = Interleaved(audio);
  const std::string path = TempPath("float_wav_streamed.wav");
  std::string error;
  {
    FloatWavWriter writer;
    ASSERT_TRUE(writer.open(path, audio.format, audio.sampleRate, 3, error)) << error;
    std::vector<double> piece;
    // 25 pieces of 10 frames and a last piece of 7, since 257 = 250 + 7.
    for (size_t start = 0; start < 257; start += 10) {
      const size_t frames = std::min<size_t>(10, 257 - start);
      // Offsets into the interleaved samples are three times the frame offsets because there are
      // three channels.
      piece.assign(source.begin() + long(3 * start), source.begin() + long(3 * (start + frames)));
      ASSERT_TRUE(writer.write(piece.data(), int64_t(frames), error)) << error;
    }
    EXPECT_EQ(257, writer.framesWritten());
    ASSERT_TRUE(writer.close(error)) << error;
  }
  AudioData whole;
  ASSERT_TRUE(readFloatWav(path, whole, error)) << error;
  EXPECT_EQ(audio.channels, whole.channels);

  FloatWavReader reader;
  ASSERT_TRUE(reader.open(path, error)) << error;
  EXPECT_EQ(257, reader.frames());
  // The double file is read into a float buffer of 7 frames, so each value arrives narrowed to
  // float. read returns the number of frames read and 0 at the end: 36 full pieces and a last
  // piece of 5.
  std::vector<float> narrow(3 * 7);
  std::vector<float> streamed;
  for (int64_t read; (read = reader.read(narrow.data(), 7)) > 0;)
    streamed.insert(streamed.end(), narrow.begin(), narrow.begin() + read * 3);
  std::remove(path.c_str());
  ASSERT_EQ(source.size(), streamed.size());
  for (size_t i = 0; i < source.size(); ++i) ASSERT_EQ(static_cast<float>(source[i]), streamed[i]) << i;
}

TEST(FloatWav, FloatFileLimitsWhatFloatCannotHold) {
  const std::string path = TempPath("float_wav_limited.wav");
  std::string error;
  FloatWavWriter writer;
  ASSERT_TRUE(writer.open(path, kWavFormatCode | kWavFloat, 48000, 2, error)) << error;
  // Interleaved as two frames, (1e300, −∞) and (0.5, −0.25), so channel 0 gets 1e300 and 0.5 while
  // channel 1 gets −∞ and −0.25.
  double frames[] = {1e300, -INFINITY, 0.5, -0.25};
  ASSERT_TRUE(writer.write(frames, 2, error)) << error;
  ASSERT_TRUE(writer.close(error)) << error;
  // Exactly the two samples beyond float's range count as clipped, and the reader gets them back
  // as ±FLT_MAX with their sign kept.
  EXPECT_EQ(2, writer.clippedSamples());
  AudioData read;
  ASSERT_TRUE(readFloatWav(path, read, error)) << error;
  std::remove(path.c_str());
  EXPECT_EQ((std::vector<double>{FLT_MAX, 0.5}), read.channels[0]);
  EXPECT_EQ((std::vector<double>{-FLT_MAX, -0.25}), read.channels[1]);
}

}  // namespace
}  // namespace vst3host
