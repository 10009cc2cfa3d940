// The command-line host run in the test's own process, with what it printed captured.
#pragma once

#include "tools/vst3host/CommandLine.h"

#include <sstream>
#include <string>
#include <vector>

struct CommandResult {
  int code;
  std::string out, err;
};

inline CommandResult RunCommandLine(const std::vector<std::string>& args, bool errIsTerminal = false) {
  std::ostringstream out, err;
  const int code = vst3host::runCommandLine(args, out, err, errIsTerminal);
  return CommandResult{code, out.str(), err.str()};
}
