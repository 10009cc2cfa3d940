/*
 * Builds a throwaway folder tree and a filtered environment for running Ardour's tools as child
 * processes. The constructor makes the folders under a fresh temporary folder and copies the
 * test's environment minus HOME, XDG_*, VST3_PATH and LD_LIBRARY_PATH, which it then points into
 * the tree. InstallAndScan copies a bundle into the private VST3 folder and scans it through Run;
 * Run forks, execs and polls each child against a deadline, and the destructor kills any recorded
 * child group and removes the tree.
 */
#include "tests/plugin/ArdourSandbox.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

extern char** environ;

namespace {

constexpr const char* kScanner = "/usr/lib/ardour7/ardour-vst3-scanner";
constexpr const char* kArdourLibraries = "/usr/lib/ardour7";
constexpr int kScanSeconds = 60;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ArdourSandbox::ArdourSandbox() {
  std::string pattern = (fs::temp_directory_path() / "vb-ardour-XXXXXX").string();
  // On failure mRoot stays empty: InstallAndScan then reports it and the destructor removes
  // nothing.
  if (mkdtemp(pattern.data()) == nullptr) return;
  mRoot = pattern;
  const fs::path home = mRoot / "home";
  for (const char* folder : {"home/.config", "home/.cache", "home/.local/share", "vst3", "work"})
    fs::create_directories(mRoot / folder);
  for (char** entry = environ; *entry; ++entry) {
    const std::string variable = *entry;
    const std::string name = variable.substr(0, variable.find('='));
    // rfind with position 0 is a prefix test, so every variable starting with XDG_, not just the
    // three set below, is dropped.
    if (name != "HOME" && name.rfind("XDG_", 0) != 0 && name != "VST3_PATH" && name != "LD_LIBRARY_PATH")
      mEnvironment.push_back(variable);
  }
  mEnvironment.push_back("HOME=" + home.string());
  mEnvironment.push_back("XDG_CONFIG_HOME=" + (home / ".config").string());
  mEnvironment.push_back("XDG_CACHE_HOME=" + (home / ".cache").string());
  mEnvironment.push_back("XDG_DATA_HOME=" + (home / ".local/share").string());
  mEnvironment.push_back("VST3_PATH=" + (mRoot / "vst3").string());
  mEnvironment.push_back(std::string("LD_LIBRARY_PATH=") + kArdourLibraries);
}

ArdourSandbox::~ArdourSandbox() {
  if (mRunningPid > 0) {
    kill(-mRunningPid, SIGKILL);
    waitpid(mRunningPid, nullptr, 0);
  }
  // Keep the folder for a look after a failure when asked to.
  if (!mRoot.empty() && std::getenv("VB_KEEP_ARDOUR_SANDBOX") == nullptr) {
    std::error_code ignored;
    fs::remove_all(mRoot, ignored);
  }
}

bool ArdourSandbox::InstallAndScan(const fs::path& bundle, std::string& scannerOutput, std::string& error) {
  if (mRoot.empty()) {
    error = "no temporary folder for the sandbox";
    return false;
  }
  const fs::path copy = mRoot / "vst3" / bundle.filename();
  std::error_code failure;
  fs::copy(bundle, copy, fs::copy_options::recursive, failure);
  if (failure) {
    error = "cannot copy " + bundle.string() + ": " + failure.message();
    return false;
  }
  // The scanner stamps its cache in whole seconds and Ardour ignores a cache that is not newer than the
  // module, so a copy made and scanned within one second would not be listed.
  const auto past = fs::file_time_type::clock::now() - std::chrono::seconds(10);
  // The bundle folder is dated back first, then every file and folder below it, all to now minus
  // 10 s.
  fs::last_write_time(copy, past, failure);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(copy))
    fs::last_write_time(entry.path(), past, failure);
  if (failure) {
    error = "cannot date the copy back: " + failure.message();
    return false;
  }
  // Checked before running, so a missing scanner gets a plain message rather than the exit status
  // 127 that Run reports as not ran.
  if (access(kScanner, X_OK) != 0) {
    error = std::string(kScanner) + " is missing: Ardour 7 is not installed (Debian package ardour)";
    return false;
  }
  const Result scan = Run({kScanner, "-v", copy.string()}, kScanSeconds);
  scannerOutput = scan.output;
  if (!scan.ran || scan.exitCode != 0) {
    error = "Ardour's VST 3 scanner failed on the copy:\n" + scan.output;
    return false;
  }
  return true;
}

ArdourSandbox::Result ArdourSandbox::Run(const std::vector<std::string>& argv, int seconds) {
  Result result;
  const fs::path log = mRoot / "work" / "output.log";
  std::vector<char*> arguments, environment;
  for (const std::string& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  for (const std::string& variable : mEnvironment) environment.push_back(const_cast<char*>(variable.c_str()));
  environment.push_back(nullptr);

  const pid_t pid = fork();
  // A failed fork returns the default Result: ran false, exit code -1, no output.
  if (pid < 0) return result;
  if (pid == 0) {
    // Its own process group, so that whatever it starts goes with it; and it goes when the test dies, say
    // when CTest kills the test for overrunning.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    chdir((mRoot / "work").c_str());
    // The log is truncated for each run, so the output read back covers this child only.
    const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execve(arguments[0], arguments.data(), environment.data());
    // Reached only when execve fails; 127 is what Run reads as not ran.
    _exit(127);
  }
  mRunningPid = pid;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  pid_t done = 0;
  // Polls every 20 ms instead of blocking, so the deadline can be enforced; with 60 s that is at
  // most about 3000 checks.
  while ((done = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  if (done == 0) {
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    mRunningPid = -1;
    result.output = ReadFile(log) + "\n(killed after " + std::to_string(seconds) + " s)";
    return result;
  }
  mRunningPid = -1;
  result.output = ReadFile(log);
  result.ran = WIFEXITED(status) && WEXITSTATUS(status) != 127;
  // A child killed by a signal reports 128 plus its number, so SIGKILL (9) gives 137.
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // Anything the program left running in its group goes now.
  kill(-pid, SIGKILL);
  return result;
}
