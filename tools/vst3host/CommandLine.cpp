#include "tools/vst3host/CommandLine.h"

#include "platform/vst3/IAudioProcessor.h"
#include "platform/vst3/TextConversion.h"
#include "tools/vst3host/FactoryInfoPrinter.h"
#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/Vst3Module.h"
#include "tools/vst3host/WavFile.h"

#include <cstring>
#include <exception>
#include <memory>

namespace vst3host {

using namespace Steinberg;
using namespace Steinberg::Vst;

namespace {

constexpr const char* kUsage =
    "usage: vst3host info BUNDLE | vst3host process BUNDLE IN.wav OUT.wav [--param NAME=VALUE ...] [--block N] "
    "[--float32]";
constexpr const char* kHostName = "vst3host";
// Files longer than this many seconds get a progress line.
constexpr double kProgressSeconds = 30;

struct ProcessOptions {
  std::string bundle, input, output;
  std::vector<std::pair<std::string, std::string>> parameters;
  int32 blockSize = 512;
  bool float32 = false;
};

struct Failure {
  int code;
  std::string message;
};

// The first class that is an audio effect; false when the factory has none.
bool findEffectClass(IPluginFactory* factory, TUID cid) {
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
    const bool hasValue = i + 1 < args.size();
    if (arg == "--float32") {
      options.float32 = true;
    } else if (arg == "--block" && hasValue) {
      const std::string& text = args[++i];
      char* end = nullptr;
      const long size = std::strtol(text.c_str(), &end, 10);
      if (text.empty() || *end != 0 || size < 1 || size > 65536) {
        error = "block size must be a whole number from 1 to 65536: " + text;
        return false;
      }
      options.blockSize = static_cast<int32>(size);
    } else if (arg == "--param" && hasValue) {
      const std::string& assignment = args[++i];
      const size_t equals = assignment.find('=');
      if (equals == std::string::npos || equals == 0) {
        error = "parameter settings take the form NAME=VALUE: " + assignment;
        return false;
      }
      options.parameters.emplace_back(assignment.substr(0, equals), assignment.substr(equals + 1));
    } else {
      error = "unknown option: " + arg;
      return false;
    }
  }
  return true;
}

bool queueParameterSettings(PluginInstance& instance, const ProcessOptions& options, std::string& error) {
  for (const auto& setting : options.parameters) {
    ParamID id = 0;
    if (!instance.findParameter(setting.first, id)) {
      error = "unknown parameter: " + setting.first;
      return false;
    }
    String128 text;
    copyAsciiToString16(setting.second.c_str(), text, 128);
    ParamValue normalized = 0;
    if (instance.controller()->getParamValueByString(id, text, normalized) != kResultOk) {
      error = "cannot read value '" + setting.second + "' for parameter " + setting.first;
      return false;
    }
    instance.queueParameterChange(id, normalized);
  }
  return true;
}

// Runs the audio through the instance in blocks, in place; false when a block fails.
template <class Sample>
bool processAudio(PluginInstance& instance, AudioData& audio, int32 blockSize, std::ostream& err) {
  const size_t channels = audio.channels.size();
  const size_t frames = audio.frameCount();
  std::vector<std::vector<Sample>> in(channels, std::vector<Sample>(static_cast<size_t>(blockSize)));
  std::vector<std::vector<Sample>> out = in;
  std::vector<Sample*> inPointers, outPointers;
  for (size_t c = 0; c < channels; ++c) {
    inPointers.push_back(in[c].data());
    outPointers.push_back(out[c].data());
  }
  const bool showProgress = frames > audio.sampleRate * kProgressSeconds;
  int shownPercent = -1;
  for (size_t start = 0; start < frames; start += static_cast<size_t>(blockSize)) {
    const size_t count = std::min(frames - start, static_cast<size_t>(blockSize));
    for (size_t c = 0; c < channels; ++c)
      for (size_t i = 0; i < count; ++i) in[c][i] = static_cast<Sample>(audio.channels[c][start + i]);
    if (!instance.process(inPointers.data(), outPointers.data(), static_cast<int32>(count))) return false;
    for (size_t c = 0; c < channels; ++c)
      for (size_t i = 0; i < count; ++i) audio.channels[c][start + i] = out[c][i];
    const int percent = static_cast<int>(100 * (start + count) / frames);
    if (showProgress && percent / 10 != shownPercent / 10) {
      shownPercent = percent;
      err << "\rprocessing: " << percent << "%" << std::flush;
    }
  }
  if (showProgress) err << "\n";
  return true;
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
    if (instance->controller()->getParameterInfo(i, info) != kResultOk) continue;
    char title[128], units[128], value[128];
    String128 valueText{};
    const ParamValue normalized = instance->controller()->getParamNormalized(info.id);
    if (instance->controller()->getParamStringByValue(info.id, normalized, valueText) != kResultOk)
      copyAsciiToString16(std::to_string(normalized).c_str(), valueText, 128);
    copyString16ToAscii(info.title, title, sizeof title);
    copyString16ToAscii(info.units, units, sizeof units);
    copyString16ToAscii(valueText, value, sizeof value);
    out << "  " << info.id << " \"" << title << "\" = " << value << (units[0] ? " " : "") << units << " (steps "
        << info.stepCount << ", flags " << info.flags << ")\n";
  }
  return 0;
}

int runProcess(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  ProcessOptions options;
  std::string error;
  if (!parseProcessOptions(args, options, error)) {
    err << error << "\n";
    return 2;
  }
  AudioData audio;
  std::unique_ptr<Vst3Module> module;
  std::unique_ptr<PluginInstance> instance;
  TUID cid;
  const int32 sampleSize = options.float32 ? kSample32 : kSample64;
  bool ok = readAudioFile(options.input, audio, error) && (module = Vst3Module::load(options.bundle, error));
  if (ok && !findEffectClass(module->factory(), cid)) {
    error = "no audio effect class in " + options.bundle;
    ok = false;
  }
  ok = ok && (instance = PluginInstance::create(module->factory(), cid, kHostName, error)) &&
       queueParameterSettings(*instance, options, error) &&
       instance->prepare(audio.sampleRate, options.blockSize, sampleSize, static_cast<int32>(audio.channels.size()),
                         error);
  if (ok) {
    const bool processed = options.float32 ? processAudio<float>(*instance, audio, options.blockSize, err)
                                           : processAudio<double>(*instance, audio, options.blockSize, err);
    if (!processed) error = "the plug-in failed to process a block";
    ok = processed && writeAudioFile(options.output, audio, error);
  }
  if (!ok) {
    err << error << "\n";
    return 1;
  }
  out << "wrote " << audio.frameCount() << " frames to " << options.output << "\n";
  return 0;
}

}  // namespace

int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  try {
    if (args.size() == 2 && args[0] == "info") return runInfo(args[1], out, err);
    if (!args.empty() && args[0] == "process") return runProcess(args, out, err);
  } catch (const std::exception& failure) {
    // For example a file whose header claims more audio than memory can hold.
    err << "failed: " << failure.what() << "\n";
    return 1;
  }
  err << kUsage << "\n";
  return 2;
}

}  // namespace vst3host
