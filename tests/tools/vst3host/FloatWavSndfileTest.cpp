// Our WAV code against libsndfile: each reads what the other wrote, sample for sample.
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/vst3host/FloatWav.h"
#include "tools/vst3host/WavFile.h"

namespace vst3host {
namespace {

// 300 stereo frames at 48 kHz in which the two channels differ in both shape and sign.
AudioData Signal(int format) {
  AudioData audio;
  audio.sampleRate = 48000;
  audio.format = format;
  audio.channels.assign(2, std::vector<double>(300));
  for (size_t i = 0; i < 300; ++i) {
    audio.channels[0][i] = std::sin(0.05 * double(i)) * 0.75;
    audio.channels[1][i] = std::cos(0.013 * double(i)) * -0.5;
  }
  return audio;
}

// libsndfile writes each integer and float encoding, and our reader must report the same format,
// rate and samples as libsndfile's own reading, so it also reads integer PCM, not only floats.
TEST(FloatWavAgainstSndfile, OurReaderReadsWhatSndfileWrote) {
  const int formats[] = {SF_FORMAT_PCM_16, SF_FORMAT_PCM_24, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT, SF_FORMAT_DOUBLE};
  for (int subtype : formats) {
    SCOPED_TRACE(subtype);
    // Every encoding reuses one path, and the file is removed after each pass.
    const std::string path = testing::TempDir() + "float_wav_from_sndfile.wav";
    const AudioData source = Signal(SF_FORMAT_WAV | subtype);
    std::string error;
    ASSERT_TRUE(writeAudioFile(path, source, error)) << error;
    AudioData ours;
    AudioData theirs;
    ASSERT_TRUE(readFloatWav(path, ours, error)) << error;
    ASSERT_TRUE(readAudioFile(path, theirs, error)) << error;
    std::remove(path.c_str());
    EXPECT_EQ(theirs.format, ours.format);
    EXPECT_EQ(theirs.sampleRate, ours.sampleRate);
    EXPECT_EQ(theirs.channels, ours.channels);
  }
}

// Only float and double files are written by our writer. libsndfile must open them as WAV with the
// matching sample type and read the same samples that our reader does.
TEST(FloatWavAgainstSndfile, SndfileReadsWhatOurWriterWrote) {
  for (int subtype : {kWavFloat, kWavDouble}) {
    SCOPED_TRACE(subtype);
    const std::string path = testing::TempDir() + "float_wav_for_sndfile.wav";
    const AudioData source = Signal(kWavFormatCode | subtype);
    std::string error;
    ASSERT_TRUE(writeFloatWav(path, source, error)) << error;
    AudioData theirs;
    AudioData ours;
    ASSERT_TRUE(readAudioFile(path, theirs, error)) << error;
    ASSERT_TRUE(readFloatWav(path, ours, error)) << error;
    std::remove(path.c_str());
    EXPECT_EQ(SF_FORMAT_WAV | (subtype == kWavDouble ? SF_FORMAT_DOUBLE : SF_FORMAT_FLOAT), theirs.format);
    EXPECT_EQ(ours.channels, theirs.channels);
  }
}

}  // namespace
}  // namespace vst3host
