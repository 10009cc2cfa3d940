// A readable listing of a factory and its classes, as the `info` command prints it.
#pragma once

#include "platform/vst3/IPluginFactory.h"

#include <ostream>
#include <string>

namespace vst3host {

// The 32-character form of an identifier: its four words in upper-case hex, whatever the byte rule.
std::string uidString(const Steinberg::TUID id);

void printFactoryInfo(Steinberg::IPluginFactory* factory, std::ostream& out);

}  // namespace vst3host
