// A shared library loaded at run time: dlopen on Linux and macOS, LoadLibrary on Windows.
#pragma once

#include <string>

namespace vst3host {

class DynamicLibrary {
 public:
  DynamicLibrary() = default;
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;
  ~DynamicLibrary() { close(); }

  // False with a description in `error` when the file cannot be loaded.
  bool open(const std::string& path, std::string& error);
  void close();
  // Null when the library does not export `name`.
  void* symbol(const char* name) const;
  // The platform's handle (what a Linux module's entry point expects).
  void* handle() const { return mHandle; }

 private:
  void* mHandle = nullptr;
};

}  // namespace vst3host
