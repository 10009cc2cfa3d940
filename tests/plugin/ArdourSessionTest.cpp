// The product in a host that is not ours: a headless Ardour 7 session (ardour7-lua on the dummy audio back
// end) lists the bundle, puts the plug-in on a stereo and a mono track, takes its settings, renders through
// it, saves, and brings everything back in a fresh process. The run happens once, step by step; every test
// checks one behaviour on its results and names the step that failed when the run did not get that far.

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "platform/vst3/TextConversion.h"
#include "tests/plugin/ArdourSandbox.h"
#include "tests/plugin/ProductBundle.h"
#include "tools/testsignal/TestSignal.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kArdourLua = "/usr/bin/ardour7-lua";
constexpr int kArdourSeconds = 150;
constexpr int kHostSeconds = 60;
constexpr double kRate = 48000;
// Drums, then voice: enough for the compressors to act and settle.
constexpr double kPartSeconds = 2;
// Ardour 7 counts session time in units of 1/282240000 s.
constexpr long long kSuperclockPerSample = 282240000 / static_cast<long long>(kRate);
// Ardour renders in 32-bit floats; both hosts hand the plug-in the same float samples.
constexpr double kSampleTolerance = 1e-6;
// Ardour hands normalized values over as 32-bit floats: 3 dB comes back as 3.000001 dB.
constexpr double kGainToleranceDb = 1e-5;

struct Setting {
  const char* title;
  double plain;      // as Ardour takes it
  const char* text;  // as the command-line host takes it
};

struct Channels {
  int inputs, outputs;
};

struct TrackSetup {
  const char* name;
  Channels io;        // the track's
  Channels pluginIo;  // what Ardour should report for the plug-in on the track
  std::vector<Setting> settings;
};

// The automatic gains stay off where audio is compared: they depend on how much silence each host ran
// before. The third track holds the switches; with Bypass on both hosts pass the input through.
const std::vector<TrackSetup> kTracks = {
    {"Stereo",
     {2, 2},
     {2, 2},
     {{"Track Type", 12, "Vocals"}, {"Effect Amount", 80, "80"}, {"Input Gain", 3, "3"}, {"Output Gain", -2, "-2"}}},
    // Ardour feeds the mono input to both plug-in inputs of a mono track with two outputs.
    {"Mono",
     {1, 2},
     {1, 2},
     {{"Track Type", 0, "Acoustic kick drum"},
      {"Effect Amount", 35, "35"},
      {"Input Gain", -4.5, "-4.5"},
      {"Output Gain", 6, "6"}}},
    {"Switches", {2, 2}, {2, 2}, {{"Bypass", 1, "on"}, {"Auto Input Gain", 1, "on"}, {"Auto Output Gain", 1, "on"}}},
};

enum Step { kScanned, kCreated, kSignalWritten, kReloaded, kRendered, kStepCount };
const char* const kStepNames[kStepCount] = {
    "scan the bundle with Ardour's scanner", "create the session in Ardour", "write the test signal into the takes",
    "reload, save again and bounce in Ardour", "render the same through vst3host"};

using Fields = std::vector<std::string>;

struct SessionRun {
  int stepsDone = 0;
  std::string failure;         // why step `stepsDone` failed
  std::vector<Fields> lines;   // result lines of both Ardour processes
  std::string logs;            // everything Ardour's scanner and both Ardour processes printed
  std::string saved, resaved;  // the session file after the first process, and the second snapshot
  std::string sessionFiles;    // every file the run left in the session folder; the session files whole
  std::map<std::string, vst3host::AudioData> bounced, reference;  // by track
};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

std::vector<Fields> ResultLines(const std::string& output) {
  std::vector<Fields> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) {
    Fields fields;
    std::istringstream parts(line);
    for (std::string field; std::getline(parts, field, '|');) fields.push_back(field);
    if (fields.size() > 1) lines.push_back(fields);
  }
  return lines;
}

std::vector<Fields> LinesOf(const std::vector<Fields>& lines, const std::string& kind) {
  std::vector<Fields> found;
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
               [&](const Fields& fields) { return fields[0] == kind; });
  return found;
}

// What the scripts need to know, as Lua, in front of the shared code and the script itself.
std::string Script(const fs::path& sessionDir, const fs::path& resultsFile, const char* scriptName) {
  std::ostringstream lua;
  lua.precision(17);
  lua << "session_dir = \"" << sessionDir.string() << "\"\nresults_file = \"" << resultsFile.string()
      << "\"\ntracks = {\n";
  for (const TrackSetup& track : kTracks) {
    lua << "  { name = \"" << track.name << "\", inputs = " << track.io.inputs << ", outputs = " << track.io.outputs
        << ", settings = {";
    for (const Setting& setting : track.settings) lua << " { \"" << setting.title << "\", " << setting.plain << " },";
    lua << " } },\n";
  }
  lua << "}\n";
  const fs::path scripts = VB_ARDOUR_SCRIPTS;
  return lua.str() + ReadText(scripts / "common.lua") + ReadText(scripts / scriptName);
}

fs::path ResultsFile(const ArdourSandbox& sandbox) { return sandbox.root() / "work" / "results.txt"; }

// Runs one Ardour process on a script; false with the reason when it fails or reports a failure.
bool RunArdour(ArdourSandbox& sandbox, const char* scriptName, const std::string& done, SessionRun& run) {
  const fs::path file = sandbox.root() / "work" / "script.lua";
  const fs::path resultsFile = ResultsFile(sandbox);
  std::error_code ignored;
  fs::remove(resultsFile, ignored);
  if (!WriteText(file, Script(sandbox.root() / "work" / "session", resultsFile, scriptName))) {
    run.failure = "cannot write " + file.string();
    return false;
  }
  const ArdourSandbox::Result result = sandbox.Run({kArdourLua, file.string()}, kArdourSeconds);
  run.logs += result.output;
  const std::string results = ReadText(resultsFile);
  const std::vector<Fields> lines = ResultLines(results);
  run.lines.insert(run.lines.end(), lines.begin(), lines.end());
  const bool finished = ("\n" + results).find("\n" + done + "\n") != std::string::npos;
  if (result.ran && result.exitCode == 0 && finished && LinesOf(lines, "FAILED").empty()) return true;
  run.failure = "exit code " + std::to_string(result.exitCode) + ", results:\n" + results + "output:\n" + result.output;
  return false;
}

const TrackSetup* FindTrack(const std::string& name) {
  for (const TrackSetup& track : kTracks)
    if (name == track.name) return &track;
  return nullptr;
}

// The take files Ardour recorded get the test signal: channel c of a track gets channel c of the signal.
// Region lengths in the session file follow; so do the inputs the command-line host will render.
bool WriteTestSignal(const fs::path& work, SessionRun& run) {
  vst3host::AudioData signal = testsignal::MakeDrumsAndVoice(kRate, kPartSeconds);
  // Both hosts then read the same float samples.
  for (std::vector<double>& channel : signal.channels)
    for (double& sample : channel) sample = static_cast<float>(sample);
  for (const Fields& take : LinesOf(run.lines, "take")) {
    if (take.size() != 4 || !FindTrack(take[1])) continue;
    vst3host::AudioData channel;
    channel.sampleRate = kRate;
    channel.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    channel.channels = {signal.channels.at(std::stoul(take[2]) % 2)};
    if (!vst3host::writeAudioFile(take[3], channel, run.failure)) return false;
  }
  for (const TrackSetup& track : kTracks) {
    vst3host::AudioData input;
    input.sampleRate = kRate;
    input.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    // The plug-in runs with as many channels as it has outputs; Ardour feeds a mono track's input to both.
    for (int c = 0; c < track.pluginIo.outputs; ++c) input.channels.push_back(signal.channels[c % track.io.inputs]);
    if (!vst3host::writeAudioFile((work / (std::string("input-") + track.name + ".wav")).string(), input, run.failure))
      return false;
  }
  const fs::path sessionFile = work / "session" / "session.ardour";
  const std::string length = " length=\"a" + std::to_string(signal.frameCount() * kSuperclockPerSample) + "@";
  run.saved = std::regex_replace(ReadText(sessionFile), std::regex(" length=\"a[0-9]+@"), length);
  if (run.saved.find(length) == std::string::npos || !WriteText(sessionFile, run.saved)) {
    run.failure = "no region lengths to set in " + sessionFile.string();
    return false;
  }
  return true;
}

bool ReadBounces(SessionRun& run) {
  for (const Fields& bounce : LinesOf(run.lines, "bounced")) {
    vst3host::AudioData channel;
    if (bounce.size() != 4 || !vst3host::readAudioFile(bounce[3], channel, run.failure)) return false;
    vst3host::AudioData& audio = run.bounced[bounce[1]];
    audio.sampleRate = channel.sampleRate;
    audio.channels.push_back(channel.channels.at(0));
  }
  return true;
}

bool RenderReferences(ArdourSandbox& sandbox, SessionRun& run) {
  const fs::path work = sandbox.root() / "work";
  const fs::path bundle = sandbox.root() / "vst3" / "VorlixBrindlemoss.vst3";
  for (const TrackSetup& track : kTracks) {
    const std::string output = (work / (std::string("reference-") + track.name + ".wav")).string();
    std::vector<std::string> command = {
        VB_VST3HOST, "process",  bundle.string(), (work / (std::string("input-") + track.name + ".wav")).string(),
        output,      "--float32"};
    for (const Setting& setting : track.settings) {
      command.push_back("--param");
      command.push_back(std::string(setting.title) + "=" + setting.text);
    }
    const ArdourSandbox::Result result = sandbox.Run(command, kHostSeconds);
    if (!result.ran || result.exitCode != 0) {
      run.failure = "vst3host failed on " + std::string(track.name) + ":\n" + result.output;
      return false;
    }
    if (!vst3host::readAudioFile(output, run.reference[track.name], run.failure)) return false;
  }
  return true;
}

void RunSteps(ArdourSandbox& sandbox, SessionRun& run) {
  const fs::path work = sandbox.root() / "work";
  const fs::path sessionDir = work / "session";
  if (!sandbox.InstallAndScan(VB_PRODUCT_BUNDLE, run.logs, run.failure)) return;
  ++run.stepsDone;
  if (!RunArdour(sandbox, "create_session.lua", "saved", run)) return;
  ++run.stepsDone;
  if (!WriteTestSignal(work, run)) return;
  ++run.stepsDone;
  if (!RunArdour(sandbox, "reload_session.lua", "resaved", run) || !ReadBounces(run)) return;
  run.resaved = ReadText(sessionDir / "resaved.ardour");
  ++run.stepsDone;
  if (!RenderReferences(sandbox, run)) return;
  ++run.stepsDone;
}

// What the session folder holds when the run ends, for a failure to be read after the sandbox is gone.
std::string DescribeSessionFiles(const fs::path& sessionDir) {
  std::ostringstream text;
  std::error_code failure;
  std::vector<fs::path> sessionFiles;
  for (fs::recursive_directory_iterator it(sessionDir, failure), end; !failure && it != end; it.increment(failure)) {
    std::error_code ignored;
    if (!it->is_regular_file(ignored)) continue;
    text << fs::relative(it->path(), sessionDir, ignored).string() << " (" << it->file_size(ignored) << " bytes)\n";
    if (it->path().extension() == ".ardour") sessionFiles.push_back(it->path());
  }
  if (failure) text << "cannot list " << sessionDir.string() << ": " << failure.message() << "\n";
  for (const fs::path& file : sessionFiles)
    text << "--- " << file.filename().string() << "\n" << ReadText(file) << "\n";
  return text.str();
}

SessionRun RunSession() {
  SessionRun run;
  ArdourSandbox sandbox;
  RunSteps(sandbox, run);
  run.sessionFiles = DescribeSessionFiles(sandbox.root() / "work" / "session");
  return run;
}

// The one run all tests share; it takes a few seconds, most of them Ardour starting.
const SessionRun& Session() {
  static const SessionRun run = RunSession();
  return run;
}

::testing::AssertionResult Reached(Step step) {
  const SessionRun& run = Session();
  if (run.stepsDone > step) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "step \"" << kStepNames[run.stepsDone] << "\" failed: " << run.failure;
}

// The text of the first element `tag` of the plug-in on the track's route in a session file.
std::string PluginElement(const std::string& session, const std::string& track, const std::string& tag) {
  for (size_t at = session.find("<Route "); at != std::string::npos; at = session.find("<Route ", at + 1)) {
    const size_t end = session.find("</Route>", at);
    if (session.substr(at, session.find('>', at) - at).find(" name=\"" + track + "\"") == std::string::npos) continue;
    const size_t first = session.find("<" + tag, at);
    const size_t last = session.find("</" + tag + ">", first);
    if (first > end || last > end) return "";
    return session.substr(first, last - first);
  }
  return "";
}

std::vector<uint8_t> DecodeBase64(const std::string& text) {
  std::vector<uint8_t> bytes;
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const char* found = c ? std::strchr(digits, c) : nullptr;
    if (!found) continue;
    bits = bits << 6 | static_cast<uint32_t>(found - digits);
    if ((count += 6) >= 8) {
      count -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  return bytes;
}

template <class T>
T ReadLittleEndian(const std::vector<uint8_t>& bytes, size_t at) {
  T value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(static_cast<T>(bytes.at(at + i)) << (8 * i));
  return value;
}

// Ardour stores the plug-in's state as one chunk: "VST3", a version, the class id as text and the offset of
// a list of named parts ("Comp" for the component, "Cont" for the controller), each with offset and size.
bool SplitStateChunk(const std::vector<uint8_t>& chunk, vst3host::SavedState& state) {
  if (chunk.size() < 48 || std::memcmp(chunk.data(), "VST3", 4) != 0) return false;
  const size_t list = static_cast<size_t>(ReadLittleEndian<uint64_t>(chunk, 40));
  if (list + 8 > chunk.size() || std::memcmp(chunk.data() + list, "List", 4) != 0) return false;
  const uint32_t parts = ReadLittleEndian<uint32_t>(chunk, list + 4);
  for (uint32_t i = 0; i < parts; ++i) {
    const size_t entry = list + 8 + 20 * i;
    const size_t offset = static_cast<size_t>(ReadLittleEndian<uint64_t>(chunk, entry + 4));
    const size_t size = static_cast<size_t>(ReadLittleEndian<uint64_t>(chunk, entry + 12));
    if (offset > chunk.size() || size > chunk.size() - offset) return false;
    std::vector<uint8_t> part(chunk.begin() + offset, chunk.begin() + offset + size);
    if (std::memcmp(chunk.data() + entry, "Comp", 4) == 0) {
      state.hasComponentState = true;
      state.componentState = part;
    } else if (std::memcmp(chunk.data() + entry, "Cont", 4) == 0) {
      state.hasControllerState = true;
      state.controllerState = part;
    }
  }
  return state.hasComponentState;
}

bool IsGain(const std::string& title) { return title == "Input Gain" || title == "Output Gain"; }

class ArdourSessionTest : public ProductBundleTest {
 protected:
  // The first failing test shows everything the run left behind, so that a failure explains itself.
  void TearDown() override {
    static bool shown = false;
    if (!HasFailure() || shown) return;
    shown = true;
    const SessionRun& run = Session();
    std::printf("=== Ardour's scanner and Ardour, as they printed it\n%s\n=== The session folder\n%s\n",
                run.logs.c_str(), run.sessionFiles.c_str());
  }

  // Every parameter of a fresh instance given the state Ardour saved for the track's plug-in, as plain values
  // by title; empty when the session holds no such state.
  static std::map<std::string, double> PluginValues(const std::string& session, const std::string& track) {
    const std::string element = PluginElement(session, track, "chunk");
    vst3host::SavedState state;
    if (element.empty() || !SplitStateChunk(DecodeBase64(element.substr(element.find('>') + 1)), state)) return {};
    Steinberg::PClassInfo info{};
    std::string error;
    std::unique_ptr<vst3host::PluginInstance> instance;
    if (sModule->factory()->getClassInfo(0, &info) != Steinberg::kResultOk ||
        !(instance = vst3host::PluginInstance::create(sModule->factory(), info.cid, "test host", error)) ||
        !instance->restoreState(state))
      return {};
    std::map<std::string, double> values;
    Steinberg::Vst::IEditController* controller = instance->controller();
    for (int32_t i = 0; i < controller->getParameterCount(); ++i) {
      Steinberg::Vst::ParameterInfo parameter{};
      if (controller->getParameterInfo(i, parameter) != Steinberg::kResultOk) continue;
      char title[128];
      Steinberg::copyString16ToAscii(parameter.title, title, sizeof title);
      values[title] = controller->normalizedParamToPlain(parameter.id, controller->getParamNormalized(parameter.id));
    }
    return values;
  }
};

TEST_F(ArdourSessionTest, ArdourListsThePluginWithItsIdVendorAndCategory) {
  ASSERT_TRUE(Reached(kCreated));
  const Fields expected = {"listed", "VorlixBrindlemoss", "F2AEE70D00DE4F4E56726C785672426D", "Vorlix", "Fx", "2", "2"};
  const std::vector<Fields> listed = LinesOf(Session().lines, "listed");
  EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), expected))
      << "Ardour listed " << listed.size() << " VST 3 plug-ins, not ours as expected";
}

TEST_F(ArdourSessionTest, ArdourPutsItOnStereoAndMonoTracksWithoutLatency) {
  ASSERT_TRUE(Reached(kCreated));
  const std::vector<Fields> placed = LinesOf(Session().lines, "placed");
  for (const TrackSetup& track : kTracks) {
    const Fields expected = {"placed", track.name, std::to_string(track.pluginIo.inputs),
                             std::to_string(track.pluginIo.outputs), "0"};
    EXPECT_NE(placed.end(), std::find(placed.begin(), placed.end(), expected))
        << "track " << track.name << ": inputs, outputs and latency differ or the plug-in is missing";
  }
}

TEST_F(ArdourSessionTest, SettingsMadeInArdourAreWhatThePluginHolds) {
  ASSERT_TRUE(Reached(kSignalWritten));
  for (const TrackSetup& track : kTracks) {
    SCOPED_TRACE(track.name);
    std::map<std::string, double> values = PluginValues(Session().saved, track.name);
    ASSERT_FALSE(values.empty()) << "no plug-in state in the saved session";
    for (const Setting& setting : track.settings) {
      ASSERT_EQ(1u, values.count(setting.title)) << setting.title;
      if (IsGain(setting.title))
        EXPECT_NEAR(setting.plain, values[setting.title], kGainToleranceDb) << setting.title;
      else
        EXPECT_EQ(setting.plain, values[setting.title]) << setting.title;
    }
  }
}

TEST_F(ArdourSessionTest, ArdourRendersWhatTheCommandLineHostRenders) {
  ASSERT_TRUE(Reached(kRendered));
  for (const TrackSetup& track : kTracks) {
    SCOPED_TRACE(track.name);
    ASSERT_EQ(1u, Session().bounced.count(track.name)) << "Ardour bounced nothing";
    const vst3host::AudioData& ardour = Session().bounced.at(track.name);
    const vst3host::AudioData& reference = Session().reference.at(track.name);
    ASSERT_EQ(reference.channels.size(), ardour.channels.size());
    for (size_t c = 0; c < ardour.channels.size(); ++c) {
      ASSERT_EQ(reference.frameCount(), ardour.channels[c].size()) << "channel " << c;
      // From the first sample: both hosts give the plug-in its settings before the audio starts.
      size_t worst = 0;
      for (size_t i = 0; i < ardour.channels[c].size(); ++i)
        if (std::abs(ardour.channels[c][i] - reference.channels[c][i]) >
            std::abs(ardour.channels[c][worst] - reference.channels[c][worst]))
          worst = i;
      EXPECT_NEAR(reference.channels[c][worst], ardour.channels[c][worst], kSampleTolerance)
          << "channel " << c << ", largest difference at frame " << worst;
    }
  }
}

TEST_F(ArdourSessionTest, ReloadInAFreshProcessBringsBackEveryValueExactly) {
  ASSERT_TRUE(Reached(kReloaded));
  std::vector<Fields> set = LinesOf(Session().lines, "set"), reloaded = LinesOf(Session().lines, "reloaded");
  ASSERT_EQ(set.size(), reloaded.size());
  ASSERT_FALSE(set.empty());
  for (size_t i = 0; i < set.size(); ++i) {
    set[i][0] = reloaded[i][0];
    EXPECT_EQ(set[i], reloaded[i]) << "parameter " << set[i][2] << " on " << set[i][1];
  }
}

// Every value Ardour set comes back bit for bit, in Ardour's record and in the plug-in's state. A gain the
// plug-in never got from Ardour before the first save may differ by float rounding: on reload Ardour sends
// every value again, as a 32-bit float (0 dB comes back as 3.6e-15 dB).
TEST_F(ArdourSessionTest, SavingAgainWritesTheSameState) {
  ASSERT_TRUE(Reached(kReloaded));
  const std::regex chunk("<chunk>[^<]*</chunk>");
  for (const TrackSetup& track : kTracks) {
    SCOPED_TRACE(track.name);
    const std::string saved = PluginElement(Session().saved, track.name, "vst3");
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(std::regex_replace(saved, chunk, ""),
              std::regex_replace(PluginElement(Session().resaved, track.name, "vst3"), chunk, ""));
    const std::map<std::string, double> before = PluginValues(Session().saved, track.name);
    const std::map<std::string, double> after = PluginValues(Session().resaved, track.name);
    ASSERT_EQ(before.size(), after.size());
    ASSERT_FALSE(before.empty());
    for (const auto& [title, value] : before) {
      const bool setInArdour = std::any_of(track.settings.begin(), track.settings.end(),
                                           [&](const Setting& setting) { return title == setting.title; });
      if (IsGain(title) && !setInArdour)
        EXPECT_NEAR(value, after.at(title), kGainToleranceDb) << title;
      else
        EXPECT_EQ(value, after.at(title)) << title;
    }
  }
}

TEST_F(ArdourSessionTest, ArdourLogsNoWarningOrErrorAboutThePlugin) {
  ASSERT_TRUE(Reached(kReloaded));
  std::istringstream logs(Session().logs);
  for (std::string line; std::getline(logs, line);) {
    std::string lower = line;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool complaint = lower.find("warning") != std::string::npos || lower.find("error") != std::string::npos;
    const bool aboutUs = lower.find("vorlix") != std::string::npos || lower.find("vst3") != std::string::npos ||
                         lower.find("plugin") != std::string::npos || lower.find("plug-in") != std::string::npos;
    EXPECT_FALSE(complaint && aboutUs) << line;
  }
}

}  // namespace
