/*
 * Runs the host's three commands. info loads the bundle, prints its factory and, for the first
 * audio-effect class, the bus channel counts and each parameter's current value. editor-snapshot
 * creates the same instance and passes its controller to writeEditorSnapshot. process parses its
 * options, loads the module and instance and checks the parameter settings, then opens the input,
 * prepares the instance with the input's rate and channels, queues the settings and opens an
 * output in the input's format. Finally it renders through renderStream after a run of silence,
 * and removes the output if anything fails.
 */
#include "tools/vst3host/CommandLine.h"

#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/TextConversion.h"
#include "tools/vst3host/EditorSnapshot.h"
#include "tools/vst3host/FactoryInfoPrinter.h"
#include "tools/vst3host/ParameterSetting.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/ProgressLine.h"
#include "tools/vst3host/SoundFileStream.h"
#include "tools/vst3host/StreamRenderer.h"
#include "tools/vst3host/Vst3Module.h"

#include <cmath>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

// Shown alone for an unknown command, wrong argument counts or too few process arguments, always
// with exit code 2.
constexpr const char* kUsage =
    "usage: vst3host info BUNDLE | vst3host process BUNDLE IN.wav OUT.wav [--param NAME=VALUE ...] [--block N] "
    "[--float32] | vst3host editor-snapshot BUNDLE OUT.png";
// The host name handed to PluginInstance::create by every command.
constexpr const char* kHostName = "vst3host";
// Files longer than this many seconds get a progress line.
constexpr double kProgressSeconds = 30;
// Silence run before the audio: the product's smoothing arrives at its targets within half a second from its
// defaults at any block size; a second leaves room.
constexpr double kSettleSeconds = 1;

// Defaults are blocks of 512 frames and 64-bit samples unless --float32 is given.
struct ProcessOptions {
  std::string bundle, input, output;
  std::vector<std::pair<std::string, std::string>> parameters;
  int32 blockSize = 512;
  bool float32 = false;
};

// The first class that is an audio effect; false when the factory has none.
bool findEffectClass(IPluginFactory* factory, TUID cid) {
  // Classes are searched in factory order, and a class whose info cannot be read is skipped.
  for (int32 i = 0; i < factory->countClasses(); ++i) {
    PClassInfo info{};
    if (factory->getClassInfo(i, &info) == kResultOk &&
        std::strncmp(info.category, kVstAudioEffectClass, sizeof info.category) == 0) {
      std::memcpy(cid, info.cid, sizeof(TUID));
      return true;
    }
  }
  return false;
}

// args[0] is "process" and positions 1 to 3 are fixed. Options may repeat: the last --block wins,
// and each --param is added in order.
bool parseProcessOptions(const std::vector<std::string>& args, ProcessOptions& options, std::string& error) {
  if (args.size() < 4) {
    error = kUsage;
    return false;
  }
  options.bundle = args[1];
  options.input = args[2];
  options.output = args[3];
  for (size_t i = 4; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // "--block" or "--param" given as the last argument has no value, so it falls through to
    // "unknown option".
    const bool hasValue = i + 1 < args.size();
    if (arg == "--float32") {
      options.float32 = true;
    } else if (arg == "--block" && hasValue) {
      const std::string& text = args[++i];
      char* end = nullptr;
      const long size = std::strtol(text.c_str(), &end, 10);
      // Empty text, trailing characters ("512k"), 0 and 65537 are all refused.
      if (text.empty() || *end != 0 || size < 1 || size > 65536) {
        error = "block size must be a whole number from 1 to 65536: " + text;
        return false;
      }
      options.blockSize = static_cast<int32>(size);
    } else if (arg == "--param" && hasValue) {
      const std::string& assignment = args[++i];
      const size_t equals = assignment.find('=');
      // A missing '=' or an empty name ("=3") is refused here. An empty value ("Gain=") passes and
      // is left to readParameterSetting.
      if (equals == std::string::npos || equals == 0) {
        error = "parameter settings take the form NAME=VALUE: " + assignment;
        return false;
      }
      // The split is at the first '=', so "A=B=C" gives the name "A" and the value "B=C".
      options.parameters.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
    } else {
      error = "unknown option: " + arg;
      return false;
    }
  }
  return true;
}

// Each step runs only when the one before it succeeded, so the single check below prints the first
// failure's message.
int runEditorSnapshot(const std::string& bundle, const std::string& pngPath, std::ostream& out, std::ostream& err) {
  std::string error;
  std::unique_ptr<Vst3Module> module = Vst3Module::load(bundle, error);
  TUID cid;
  std::unique_ptr<PluginInstance> instance;
  if (module && !findEffectClass(module->factory(), cid)) error = "no audio effect class in " + bundle;
  if (module && error.empty()) instance = PluginInstance::create(module->factory(), cid, kHostName, error);
  if (!instance || !writeEditorSnapshot(*instance->controller(), pngPath, error)) {
    err << error << "\n";
    return 1;
  }
  out << "wrote the editor to " << pngPath << "\n";
  return 0;
}

int runInfo(const std::string& bundle, std::ostream& out, std::ostream& err) {
  std::string error;
  std::unique_ptr<Vst3Module> module = Vst3Module::load(bundle, error);
  if (!module) {
    err << error << "\n";
    return 1;
  }
  printFactoryInfo(module->factory(), out);
  TUID cid;
  // A bundle without an effect class still succeeds, after its factory has been listed.
  if (!findEffectClass(module->factory(), cid)) return 0;
  std::unique_ptr<PluginInstance> instance = PluginInstance::create(module->factory(), cid, kHostName, error);
  if (!instance) {
    err << error << "\n";
    return 1;
  }
  out << "Main input channels: " << instance->mainBusChannels(kInput) << "\n";
  out << "Main output channels: " << instance->mainBusChannels(kOutput) << "\n";
  const int32 count = instance->controller()->getParameterCount();
  out << "Parameters: " << count << "\n";
  for (int32 i = 0; i < count; ++i) {
    ParameterInfo info{};
    // A parameter whose info cannot be read is left out without a message.
    if (instance->controller()->getParameterInfo(i, info) != kResultOk) continue;
    char title[128], units[128], value[128];
    String128 valueText{};
    const ParamValue normalized = instance->controller()->getParamNormalized(info.id);
    if (instance->controller()->getParamStringByValue(info.id, normalized, valueText) != kResultOk)
      copyAsciiToString16(std::to_string(normalized).c_str(), valueText, 128);
    copyString16ToAscii(info.title, title, sizeof title);
    copyString16ToAscii(info.units, units, sizeof units);
    copyString16ToAscii(valueText, value, sizeof value);
    // A space goes before the units only when there are units.
    out << "  " << info.id << " \"" << title << "\" = " << value << (units[0] ? " " : "") << units << " (steps "
        << info.stepCount << ", flags " << info.flags << ")\n";
  }
  return 0;
}

// The settings as the plug-in reads them; checked before the input is opened, so a bad value is reported at once.
bool readSettings(PluginInstance& instance, const ProcessOptions& options, std::vector<ParameterSetting>& settings,
                  std::string& error) {
  // Stops at the first setting that is refused, and keeps the settings in command-line order.
  for (const auto& [name, value] : options.parameters) {
    ParameterSetting setting;
    if (!readParameterSetting(*instance.controller(), name, value, setting, error)) return false;
    settings.push_back(setting);
  }
  return true;
}

// Rendering in place would overwrite the audio before it is read.
bool sameFile(const std::string& input, const std::string& output) {
  std::error_code ignored;
  // With the error_code overload, an output that does not exist yet gives false instead of
  // throwing.
  return std::filesystem::equivalent(input, output, ignored);
}

// An output left half-written after a failure is removed rather than passed off as a rendering.
void removeUnfinished(const std::string& output) {
  std::error_code ignored;
  // Only a regular file is removed, so an output path that names a folder or a device is left
  // alone.
  if (std::filesystem::is_regular_file(output, ignored)) std::filesystem::remove(output, ignored);
}

// Order matters here. Settings are checked before the input is opened, and the input must open
// before the same-file check. The instance is prepared before changes are queued, and the writer
// is opened only after prepare, so a failed prepare creates no output file.
int runProcess(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
  ProcessOptions options;
  std::string error;
  if (!parseProcessOptions(args, options, error)) {
    err << error << "\n";
    return 2;
  }
  // Every failure after parsing prints one line and exits with code 1, unlike the code 2 used for
  // parse errors.
  const auto fail = [&err](const std::string& reason) {
    err << reason << "\n";
    return 1;
  };
  std::unique_ptr<Vst3Module> module = Vst3Module::load(options.bundle, error);
  if (!module) return fail(error);
  TUID cid;
  if (!findEffectClass(module->factory(), cid)) return fail("no audio effect class in " + options.bundle);
  std::unique_ptr<PluginInstance> instance = PluginInstance::create(module->factory(), cid, kHostName, error);
  std::vector<ParameterSetting> settings;
  // A null instance is reported with the message that create left in error.
  if (!instance || !readSettings(*instance, options, settings, error)) return fail(error);

  SoundFileReader reader;
  if (!reader.open(options.input, error)) return fail(error);
  if (sameFile(options.input, options.output)) return fail("the output must be another file than the input");
  // --float32 switches processing to 32-bit samples.
  const int32 sampleSize = options.float32 ? kSample32 : kSample64;
  if (!instance->prepare(reader.sampleRate(), options.blockSize, sampleSize, reader.channels(), error))
    return fail(error);
  for (const ParameterSetting& setting : settings) instance->queueParameterChange(setting.id, setting.normalized);

  SoundFileWriter writer;
  // The output keeps the input's format code, rate and channel count.
  if (!writer.open(options.output, reader.format(), reader.sampleRate(), reader.channels(), error)) return fail(error);
  RenderPlan plan;
  plan.blockSize = options.blockSize;
  plan.float32 = options.float32;
  // ceil keeps a whole second at fractional rates, for example 44100 frames at 44100 Hz.
  plan.settleFrames = static_cast<int64_t>(std::ceil(reader.sampleRate() * kSettleSeconds));
  // The progress line is drawn only on a terminal, and only for a header longer than 30 s. At
  // 48000 Hz that means more than 1,440,000 frames.
  ProgressLine progress(err, errIsTerminal && reader.framesInHeader() > reader.sampleRate() * kProgressSeconds,
                        reader.framesInHeader());
  // A failure to close the writer counts as a failed rendering too.
  const bool rendered = renderStream(*instance, reader, writer, plan, progress, error) && writer.close(error);
  progress.finish();
  if (!rendered) {
    std::string alsoFailed;
    // This second close only releases the file. Its message goes to alsoFailed, so the first error
    // is the one reported.
    writer.close(alsoFailed);
    removeUnfinished(options.output);
    return fail(error);
  }
  // Clipping is only a warning, and the exit code stays 0.
  if (writer.clippedSamples() > 0)
    err << "clipped " << writer.clippedSamples() << " samples beyond full scale in " << options.output << "\n";
  out << "wrote " << writer.framesWritten() << " frames to " << options.output << "\n";
  return 0;
}

}  // namespace

// An exception from any command becomes exit code 1. info and editor-snapshot need exact argument
// counts, and anything else ends at the usage text.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool errIsTerminal) {
  try {
    if (args.size() == 2 && args[0] == "info") return runInfo(args[1], out, err);
    if (args.size() == 3 && args[0] == "editor-snapshot") return runEditorSnapshot(args[1], args[2], out, err);
    if (!args.empty() && args[0] == "process") return runProcess(args, out, err, errIsTerminal);
  } catch (const std::exception& failure) {
    // For example a file whose header claims more audio than memory can hold.
    err << "failed: " << failure.what() << "\n";
    return 1;
  }
  err << kUsage << "\n";
  return 2;
}

}  // namespace vst3host
