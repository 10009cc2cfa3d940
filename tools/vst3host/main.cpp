#include "tools/vst3host/CommandLine.h"

#include <unistd.h>

#include <iostream>

// Hands the arguments after the program name, both output streams and whether stderr is a terminal
// to runCommandLine.
int main(int argc, char** argv) {
  return vst3host::runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr,
                                  isatty(STDERR_FILENO) != 0);
}
