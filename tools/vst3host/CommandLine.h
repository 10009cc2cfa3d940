// The command-line face of the host:
//   info BUNDLE
//   process BUNDLE IN.wav OUT.wav [--param NAME=VALUE ...] [--block N] [--float32]
//   editor-snapshot BUNDLE OUT.png   (Windows: the editor in a host window, read back from the screen)
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace vst3host {

// `args` excludes the program name. Returns the exit code: 0 on success, 1 when the work fails, 2 for a
// command line that cannot be understood. Failures print one line to `err`; so do warnings (clipped samples,
// an input shorter than its header says). A progress line for long files goes to `err` only when
// `errIsTerminal`. Runs on the calling thread, which owns the plug-in for the whole run.
int runCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   bool errIsTerminal = false);

}  // namespace vst3host
