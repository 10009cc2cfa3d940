// Linux and macOS take UTF-8 paths as they are.
#include "framework/IFileAccess.h"

std::FILE* OpenFileUtf8(const char* path, const char* mode) {
  if (!path || !path[0] || !mode) return nullptr;
  return std::fopen(path, mode);
}
