// The command-line host end to end: WAV files in and out through the test bundle, and the one-line errors
// for bad input.
#include "tests/support/vst3host/CommandLineRun.h"
#include "tools/vst3host/WavFile.h"

#include <gtest/gtest.h>

#include <sndfile.h>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using vst3host::AudioData;

// Before each case, writes a 1000-frame stereo float WAV at 44.1 kHz that the cases process, and
// picks the output path they write to.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // CTest runs the cases of this suite in parallel processes, so each case has files of its own.
    const std::string prefix =
        ::testing::TempDir() + "/vst3host_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The paths carry the test's name, so two cases running at the same time never touch each
    // other's files.
    input = prefix + "_in.wav";
    output = prefix + "_out.wav";
    AudioData audio;
    audio.sampleRate = 44100;
    audio.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    audio.channels.assign(2, std::vector<double>(1000));
    for (size_t i = 0; i < 1000; ++i) {
      audio.channels[0][i] = std::sin(0.01 * static_cast<double>(i)) * 0.5;
      // The right channel is the left one negated, so swapped or merged channels change the
      // output.
      audio.channels[1][i] = -audio.channels[0][i];
    }
    std::string error;
    ASSERT_TRUE(vst3host::writeAudioFile(input, audio, error)) << error;
  }

  std::string input, output;
};

// Runs the same rendering with and without --float32, and each must match the input times the gain
// within 1e-7.
TEST_F(CommandLineTest, ProcessAppliesParametersInBothSampleWidths) {
  for (bool float32 : {false, true}) {
    // A block of 128 splits the 1000 frames into 7 full blocks and a last block of 104, so the
    // short final block is exercised too.
    std::vector<std::string> args = {"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=-6", "--block", "128"};
    if (float32) args.push_back("--float32");
    const CommandResult result = RunCommandLine(args);
    ASSERT_EQ(result.code, 0) << result.err;
    AudioData in, out;
    std::string error;
    ASSERT_TRUE(vst3host::readAudioFile(input, in, error)) << error;
    ASSERT_TRUE(vst3host::readAudioFile(output, out, error)) << error;
    ASSERT_EQ(out.channels.size(), 2u);
    ASSERT_EQ(out.frameCount(), 1000u);
    EXPECT_EQ(out.sampleRate, 44100);
    // −6 dB is a factor of 10^(−0.3), about 0.501.
    const double gain = std::pow(10.0, -6.0 / 20.0);
    for (size_t c = 0; c < 2; ++c)
      for (size_t i = 0; i < 1000; ++i) ASSERT_NEAR(out.channels[c][i], in.channels[c][i] * gain, 1e-7);
  }
}

TEST_F(CommandLineTest, InfoListsTheFactoryClassAndParameters) {
  const CommandResult result = RunCommandLine({"info", VB_TEST_BUNDLE});
  ASSERT_EQ(result.code, 0) << result.err;
  // Each line is found as a substring of stdout, so the order of the lines and any further output
  // do not matter.
  for (const char* expected : {"Factory vendor: Vorlix", "Class 0: VorlixBrindlemoss", "category: Audio Module Class",
                               "sdk version: VST 3.5.2", "\"Gain\" = 0.0 dB", "\"Bypass\" = off"})
    EXPECT_NE(result.out.find(expected), std::string::npos) << expected;
}

// Each bad call must give its exit code, a stderr containing the expected message, and a stderr
// that is exactly one line.
TEST_F(CommandLineTest, BadInputGivesOneLineAndANonZeroExit) {
  const std::string notAudio = input + ".txt";
  // The file exists but holds text, so it reaches the audio reader and fails there instead of
  // failing as a missing path.
  std::ofstream(notAudio) << "not a sound file";
  struct Case {
    std::vector<std::string> args;
    int code;
    std::string message;
  };
  // Exit code 1 marks a bundle, file or parameter value that cannot be used, and 2 marks a
  // malformed command line. The cases with a nonexistent input and a bad value show that values
  // are checked before the input is opened, since the value error is what gets reported.
  const std::vector<Case> cases = {
      {{"info", "/nonexistent/Missing.vst3"}, 1, "no such bundle"},
      {{"info", VB_MODULE_WITHOUT_ENTRY}, 1, "does not export GetPluginFactory"},
      {{"process", VB_TEST_BUNDLE, notAudio, output}, 1, "cannot read"},
      {{"process", VB_TEST_BUNDLE, input, output, "--param", "Volume=3"}, 1, "unknown parameter: Volume"},
      {{"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=loud"}, 1, "cannot read value"},
      // Values outside a parameter's range are refused, not limited to it, and before the input is read.
      {{"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=24.5"}, 1, "Gain must be from -24 to 24 dB: 24.5"},
      {{"process", VB_TEST_BUNDLE, "/nonexistent/in.wav", output, "--param", "Gain=-99 dB"},
       1,
       "Gain must be from -24 to 24 dB: -99 dB"},
      {{"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=nan"}, 1, "Gain must be from -24 to 24 dB: nan"},
      {{"process", VB_TEST_BUNDLE, input, output, "--param", "Gain=99x"},
       1,
       "cannot read value '99x' for parameter Gain"},
      {{"process", VB_TEST_BUNDLE, "/nonexistent/in.wav", output, "--param", "Bypass=2"},
       1,
       "Bypass must be one of \"off\", \"on\": 2"},
      {{"process", VB_TEST_BUNDLE, input, output, "--param", "Bypass=maybe"}, 1, "Bypass must be one of"},
      {{"process", VB_TEST_BUNDLE, input, input, "--param", "Gain=24 dB"}, 1, "another file than the input"},
      {{"process", VB_TEST_BUNDLE, input, output, "--block", "0"}, 2, "block size"},
      {{"process", VB_TEST_BUNDLE, input, output, "--fast"}, 2, "unknown option"},
      {{"process", VB_TEST_BUNDLE, input}, 2, "usage"},
      {{"play"}, 2, "usage"},
  };
  for (const Case& c : cases) {
    const CommandResult result = RunCommandLine(c.args);
    EXPECT_EQ(result.code, c.code) << c.message;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    // The first newline must be the last character. An empty stderr would also pass this line
    // alone, because size()−1 then equals npos, but the message check above it fails in that case.
    EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
  }
}

}  // namespace
