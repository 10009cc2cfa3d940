// Our Windows host run under Wine from a Linux test, through tools/wine-run.sh: inside the Wine session of the
// Windows test stage when there is one, in a session of its own otherwise.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

// The command line for a POSIX shell, each word in single quotes; the host's own output is dropped.
inline std::string WindowsHostCommand(const std::vector<std::string>& hostArgs) {
  std::vector<std::string> words{VB_WINE_RUN, VB_WINDOWS_HOST};
  words.insert(words.end(), hostArgs.begin(), hostArgs.end());
  std::string command;
  for (const std::string& word : words) {
    command += "'";
    for (char c : word) command += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += "' ";
  }
  return command + ">/dev/null";
}

// The host's exit code; -1 when it could not be run.
inline int RunWindowsHost(const std::vector<std::string>& hostArgs) {
  const int status = std::system(WindowsHostCommand(hostArgs).c_str());
  return status == -1 || !WIFEXITED(status) ? -1 : WEXITSTATUS(status);
}
