// The command-line host's output files: every sample format kept, samples beyond full scale clipped and
// counted (never wrapped around), a file streamed in chunks giving what the whole file gives, a file shorter
// than its header, and memory that stays flat however long the file.
#include "tests/support/vst3host/CommandLineRun.h"
#include "tools/vst3host/WavFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sndfile.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using vst3host::AudioData;

// A stereo (or mono) signal with a different value in every frame and channel, so that a lost, repeated or
// swapped frame or channel shows.
AudioData Sweep(size_t channels, size_t frames, double amplitude, int format, double rate = 44100) {
  AudioData audio;
  audio.sampleRate = rate;
  audio.format = format;
  audio.channels.assign(channels, std::vector<double>(frames));
  for (size_t c = 0; c < channels; ++c)
    for (size_t i = 0; i < frames; ++i)
      audio.channels[c][i] = amplitude * std::sin(0.003 * static_cast<double>(i * i % 100003) + 1.7 * c);
  return audio;
}

AudioData ReadBack(const std::string& path) {
  AudioData audio;
  std::string error;
  EXPECT_TRUE(vst3host::readAudioFile(path, audio, error)) << error;
  return audio;
}

class CommandLineFilesTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const {
    return ::testing::TempDir() + "/vst3host_files_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() +
           "_" + name;
  }

  std::string Write(const std::string& name, const AudioData& audio) const {
    const std::string path = Path(name);
    std::string error;
    EXPECT_TRUE(vst3host::writeAudioFile(path, audio, error)) << error;
    return path;
  }
};

struct FormatCase {
  const char* name;
  int format;
  // One step of the encoding in the library's full scale of ±1; 0 for float encodings.
  double step;
};

const FormatCase kFormats[] = {
    {"8-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1.0 / 128},
    {"16-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1.0 / 32768},
    {"24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1.0 / 8388608},
    {"32-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 1.0 / 2147483648.0},
    {"float", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 0},
    {"double", SF_FORMAT_WAV | SF_FORMAT_DOUBLE, 0},
    {"16-bit FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1.0 / 32768},
};

// At 0 dB the output holds exactly the input's samples; at +12 dB the integer encodings clip at full scale
// with the sign kept, the float encodings keep the level, and stderr counts the clipped samples.
TEST_F(CommandLineFilesTest, EveryFormatKeepsItsSamplesAndClipsAtFullScale) {
  for (const FormatCase& format : kFormats) {
    SCOPED_TRACE(format.name);
    const std::string input = Write("in", Sweep(2, 3000, 0.9, format.format));
    const AudioData in = ReadBack(input);
    const std::string output = Path("out");

    CommandResult result = RunCommandLine({"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=0"});
    ASSERT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.err, "");
    AudioData out = ReadBack(output);
    EXPECT_EQ(out.format, format.format);
    EXPECT_EQ(out.channels, in.channels);

    result = RunCommandLine({"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=12"});
    ASSERT_EQ(result.code, 0) << result.err;
    out = ReadBack(output);
    ASSERT_EQ(out.channels.size(), 2u);
    ASSERT_EQ(out.frameCount(), 3000u);
    const double gain = std::pow(10.0, 12.0 / 20.0);
    size_t beyondFullScale = 0;
    for (size_t c = 0; c < 2; ++c) {
      for (size_t i = 0; i < 3000; ++i) {
        const double rendered = in.channels[c][i] * gain;
        const bool integer = format.step > 0;
        beyondFullScale += integer && std::fabs(rendered) > 1.0;
        const double expected = integer ? std::clamp(rendered, -1.0, 1.0 - format.step) : rendered;
        ASSERT_NEAR(out.channels[c][i], expected, integer ? format.step : 1e-7 * std::fabs(rendered))
            << "channel " << c << " frame " << i;
        ASSERT_FALSE(out.channels[c][i] * rendered < 0) << "sign flipped at channel " << c << " frame " << i;
      }
    }
    if (format.step > 0) {
      ASSERT_GT(beyondFullScale, 1000u);
      EXPECT_NE(result.err.find("clipped " + std::to_string(beyondFullScale) + " samples"), std::string::npos)
          << result.err;
    } else {
      EXPECT_EQ(result.err, "");
    }
  }
}

// Chunks of whole blocks, the last one short, give the file the whole-file rendering gives: every frame once,
// in order, in its own channel, whatever the block size, channel count or length.
TEST_F(CommandLineFilesTest, StreamedOutputEqualsTheWholeFileRendering) {
  const int formats[] = {SF_FORMAT_WAV | SF_FORMAT_FLOAT, SF_FORMAT_WAV | SF_FORMAT_PCM_24};
  for (int format : formats) {
    for (size_t channels : {1u, 2u}) {
      for (size_t frames : {0u, 1u, 70001u}) {
        const AudioData in = Sweep(channels, frames, 0.5, format);
        const std::string input = Write("in", in);
        const AudioData stored = ReadBack(input);
        AudioData expected = stored;
        const double gain = std::pow(10.0, -6.0 / 20.0);
        for (std::vector<double>& channel : expected.channels)
          for (double& sample : channel) sample *= gain;
        const std::string reference = Write("reference", expected);
        for (const char* block : {"1", "512", "1000", "65536"}) {
          if (frames > 1000 && std::string(block) == "1") continue;  // one-frame blocks: the short files show it
          SCOPED_TRACE(std::to_string(format) + " " + std::to_string(channels) + " channels, " +
                       std::to_string(frames) + " frames, block " + block);
          const std::string output = Path("out");
          const CommandResult result =
              RunCommandLine({"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=-6", "--block", block});
          ASSERT_EQ(result.code, 0) << result.err;
          EXPECT_EQ(result.out, "wrote " + std::to_string(frames) + " frames to " + output + "\n");
          const AudioData out = ReadBack(output);
          const AudioData whole = ReadBack(reference);
          EXPECT_EQ(out.format, whole.format);
          EXPECT_EQ(out.sampleRate, whole.sampleRate);
          ASSERT_EQ(out.channels, whole.channels);
        }
      }
    }
  }
}

// A header that claims more audio than the file holds: the frames that are there are rendered, nothing is
// read past them.
TEST_F(CommandLineFilesTest, FileShorterThanItsHeaderGivesTheFramesItHolds) {
  const AudioData in = Sweep(2, 1000, 0.5, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  const std::string whole = Write("whole", in);
  const std::string input = Path("cut.wav");
  std::filesystem::copy_file(whole, input, std::filesystem::copy_options::overwrite_existing);
  // 44 header bytes and 4 bytes a frame: keep 600 frames and half of the next.
  std::filesystem::resize_file(input, 44 + 600 * 4 + 2);
  const std::string output = Path("out.wav");
  const CommandResult result = RunCommandLine({"process", VB_TEST_BUNDLE, input, output, "--param", "Bypass=on"});
  ASSERT_EQ(result.code, 0) << result.err;
  const AudioData stored = ReadBack(whole), out = ReadBack(output);
  ASSERT_EQ(out.frameCount(), 600u);
  for (size_t c = 0; c < 2; ++c)
    EXPECT_TRUE(std::equal(out.channels[c].begin(), out.channels[c].end(), stored.channels[c].begin()));
}

// The progress line appears only for a terminal, and ends its line before anything else is printed.
TEST_F(CommandLineFilesTest, ProgressLineOnlyOnATerminalAndOnItsOwnLine) {
  const std::string input = Write("in", Sweep(1, 8000 * 31, 0.5, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000));
  const std::string output = Path("out");
  CommandResult result = RunCommandLine({"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=12"}, true);
  ASSERT_EQ(result.code, 0) << result.err;
  const size_t end = result.err.find("processing: 100%\n");
  ASSERT_NE(end, std::string::npos) << result.err;
  EXPECT_EQ(result.err.find("clipped "), end + std::string("processing: 100%\n").size()) << result.err;
  result = RunCommandLine({"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=12"}, false);
  EXPECT_EQ(result.err.find("processing"), std::string::npos) << result.err;
}

// Peak memory of the host program (its maximum resident set) for one rendering.
long PeakKilobytes(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

// Reading whole files took about 39 bytes a frame; streamed, a file 40 times longer needs no more memory.
TEST_F(CommandLineFilesTest, PeakMemoryDoesNotGrowWithTheLength) {
  const double rate = 48000;
  const std::string shortInput = Write("short.wav", Sweep(2, 48000 * 3, 0.5, SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate));
  const std::string longInput = Path("long.wav");
  {
    // Two minutes, written a second at a time.
    SF_INFO info{};
    info.samplerate = static_cast<int>(rate);
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(longInput.c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<short> second(2 * 48000);
    for (size_t i = 0; i < second.size(); ++i) second[i] = static_cast<short>((i * 7919) % 20000 - 10000);
    for (int s = 0; s < 120; ++s) ASSERT_EQ(sf_writef_short(file, second.data(), 48000), 48000);
    sf_close(file);
  }
  const long shortPeak =
      PeakKilobytes({VB_VST3HOST, "process", VB_TEST_BUNDLE, shortInput, Path("short-out.wav"), "--param", "Gain=-3"});
  const long longPeak =
      PeakKilobytes({VB_VST3HOST, "process", VB_TEST_BUNDLE, longInput, Path("long-out.wav"), "--param", "Gain=-3"});
  ASSERT_GT(shortPeak, 0);
  ASSERT_GT(longPeak, 0);
  // The whole two minutes as doubles alone would be 90 MB.
  EXPECT_LT(longPeak - shortPeak, 2048) << shortPeak << " KB for 3 s, " << longPeak << " KB for 120 s";
  std::filesystem::remove(longInput);
  std::filesystem::remove(Path("long-out.wav"));
}

}  // namespace
