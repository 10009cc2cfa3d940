#include "tools/editorsnapshot/EditorSnapshot.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "framework/headless/IGraphicsHeadless.h"
#include "plugin/EditorLayout.h"
#include "plugin/LevelFollower.h"
#include "plugin/VorlixBrindlemoss.h"
#include "tools/vst3host/HostApplication.h"
#include "tools/vst3host/ParameterSetting.h"

namespace {

// A finite number that fills the whole text; "nan", "inf" and trailing words are refused.
bool ParseFinite(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double parsed = std::strtod(text.c_str(), &end);
  if (*end != '\0' || !std::isfinite(parsed)) return false;
  *value = parsed;
  return true;
}

// Read by the command-line host's own rules, so a value it refuses is refused here with its message.
bool ApplySetting(VorlixBrindlemoss* plug, const std::string& name, const std::string& text, std::string* error) {
  vst3host::ParameterSetting setting;
  if (!vst3host::readParameterSetting(*plug, name, text, setting, *error)) return false;
  plug->SetParameterFromHost(static_cast<int>(setting.id), setting.normalized);
  return true;
}

double GainOfDecibels(double dB) { return std::pow(10.0, dB / 20.0); }

}  // namespace

std::unique_ptr<RasterMemBitmap> RenderEditorSnapshot(const EditorSnapshotRequest& request, std::string* error) {
  // The editor the plug-in builds finds its images in the process-wide cache, by identifier.
  IGraphicsHeadless loader(nullptr, 1, 1, 0, request.mImageRoot);
  if (!EditorLayout::FetchImages(&loader)) {
    *error = "the editor images are not in " + request.mImageRoot + "/resources/img";
    return nullptr;
  }
  auto plug = std::make_unique<VorlixBrindlemoss>();
  auto* editor = dynamic_cast<IGraphicsHeadless*>(plug->GetEditor());
  if (!editor) {
    *error = "the plug-in built no editor on the headless back end";
    return nullptr;
  }
  // Initialised as a host does it, so that it describes its parameters to the value parser.
  auto host = Steinberg::IPtr<vst3host::HostApplication>::adopt(new vst3host::HostApplication("editor-snapshot"));
  if (plug->initialize(host->unknownIdentity()) != Steinberg::kResultOk) {
    *error = "the plug-in could not be initialised";
    return nullptr;
  }
  // Initialising applies the first preset, which pushes the gains straight into their knobs. The
  // editor takes pushed parameter values before pushed control values, so those pushes would
  // outlast the settings below unless taken now, as a host's first tick would.
  editor->ApplyPendingValues();
  for (const auto& setting : request.mSettings) {
    if (!ApplySetting(plug.get(), setting.first, setting.second, error)) {
      plug->terminate();
      return nullptr;
    }
  }
  editor->PushValueToControl(plug->mInputMeterControl, MeterPositionFromLevel(GainOfDecibels(request.mInputLevelDb)));
  editor->PushValueToControl(plug->mOutputMeterControl, MeterPositionFromLevel(GainOfDecibels(request.mOutputLevelDb)));
  editor->OpenEditorView(nullptr);
  editor->Tick();
  auto picture = std::make_unique<RasterMemBitmap>(EditorLayout::kWidth, EditorLayout::kHeight, 4);
  const RasterMemBitmap& screen = editor->Screen();
  for (int y = 0; y < EditorLayout::kHeight; ++y)
    std::memcpy(picture->Row(y), screen.Row(y), sizeof(RasterPixel) * EditorLayout::kWidth);
  plug->terminate();
  return picture;
}

bool ParseEditorSnapshotArguments(const std::vector<std::string>& args, EditorSnapshotRequest* request,
                                  std::string* outPath, std::string* error) {
  outPath->clear();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--set" && hasValue) {
      const std::string& setting = args[++i];
      const size_t equals = setting.find('=');
      if (equals == std::string::npos) {
        *error = "--set needs NAME=VALUE, not \"" + setting + "\"";
        return false;
      }
      request->mSettings.emplace_back(setting.substr(0, equals), setting.substr(equals + 1));
    } else if ((arg == "--input-level" || arg == "--output-level") && hasValue) {
      double dB = 0.0;
      if (!ParseFinite(args[++i], &dB)) {
        *error = arg + " needs a level in dB, not \"" + args[i] + "\"";
        return false;
      }
      (arg == "--input-level" ? request->mInputLevelDb : request->mOutputLevelDb) = dB;
    } else if (arg == "--images" && hasValue) {
      request->mImageRoot = args[++i];
    } else if (arg.rfind("--", 0) != 0 && outPath->empty()) {
      *outPath = arg;
    } else {
      *error = "unexpected argument \"" + arg + "\"";
      return false;
    }
  }
  if (outPath->empty()) {
    *error = "no output file given";
    return false;
  }
  return true;
}
