// A parameter setting given as text on the command line (NAME=VALUE), checked against the plug-in's own
// description of the parameter before any audio is touched.
#pragma once

#include "platform/vst3/IEditController.h"

#include <string>

namespace vst3host {

struct ParameterSetting {
  Steinberg::Vst::ParamID id = 0;
  Steinberg::Vst::ParamValue normalized = 0;
};

// Finds the parameter titled `name` and reads `value` as the plug-in displays it: one of its value names, or a
// number (optionally followed by the parameter's unit) within its range. False with a one-line reason in
// `error` naming the range or the list of names when the parameter is unknown or the value is not one of its
// values; a value outside the range is refused, never limited to it.
bool readParameterSetting(Steinberg::Vst::IEditController& controller, const std::string& name,
                          const std::string& value, ParameterSetting& setting, std::string& error);

}  // namespace vst3host
