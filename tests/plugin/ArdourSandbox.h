#pragma once

// A private place for running Ardour 7 headless against a copy of the bundle: its own HOME and XDG folders
// (so no user settings or plug-in caches take part), a VST3_PATH that holds only the copy, and child
// processes that are killed by pid when they overrun or when the sandbox goes.

#include <filesystem>
#include <string>
#include <vector>

class ArdourSandbox {
 public:
  struct Result {
    bool ran = false;  // false when the program could not be started or overran its time
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
  };

  // Creates the folders below a fresh temporary folder. Runs on the test's thread, as does everything here.
  ArdourSandbox();
  ~ArdourSandbox();
  ArdourSandbox(const ArdourSandbox&) = delete;
  ArdourSandbox& operator=(const ArdourSandbox&) = delete;

  const std::filesystem::path& root() const { return mRoot; }

  // Copies the bundle into the private VST3_PATH, dates the copy back and runs Ardour's VST 3 scanner on it,
  // which writes the cache Ardour lists plug-ins from; `scannerOutput` gets what it printed. False with the
  // reason in `error`.
  bool InstallAndScan(const std::filesystem::path& bundle, std::string& scannerOutput, std::string& error);

  // Runs a program in the sandbox's environment with `seconds` to finish.
  Result Run(const std::vector<std::string>& argv, int seconds);

 private:
  std::filesystem::path mRoot;
  std::vector<std::string> mEnvironment;
  int mRunningPid = -1;
};
