/*
 * Loads a VST 3 module from a bundle folder or a direct file path, calls its entry point and
 * adopts its class factory; destruction undoes these in reverse. On Windows the entry points are
 * InitDll and ExitDll, take no argument and may be missing; elsewhere ModuleEntry, which takes the
 * library handle, and ModuleExit must both be exported.
 */
#include "tools/vst3host/Vst3Module.h"

#include <sys/stat.h>

#ifndef S_ISDIR
// Fallback for platforms whose sys/stat.h lacks the macro: compare the file-type bits with the
// directory type.
#define S_ISDIR(mode) (((mode)&S_IFMT) == S_IFDIR)
#endif

namespace vst3host {

namespace {

#if defined(_WIN32)
using EntryProc = bool (*)();
constexpr const char* kEntryName = "InitDll";
constexpr const char* kExitName = "ExitDll";
// Windows modules may leave the entry points out.
constexpr bool kEntryRequired = false;
#else
using EntryProc = bool (*)(void*);
constexpr const char* kEntryName = "ModuleEntry";
constexpr const char* kExitName = "ModuleExit";
constexpr bool kEntryRequired = true;
#endif
using ExitProc = bool (*)();

bool isDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0;
}

// Trailing separators go first, so "Foo.vst3/" still yields "Foo"; then the text after the last
// separator is cut at its last dot, so "dir/My.Synth.vst3" yields "My.Synth".
std::string baseNameWithoutSuffix(std::string path) {
  while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string architectureFolder() {
#if defined(_WIN32)
  return sizeof(void*) == 8 ? "x86_64-win" : "x86-win";
#elif defined(__x86_64__)
  return "x86_64-linux";
#elif defined(__aarch64__)
  return "aarch64-linux";
#else
  return "i386-linux";
#endif
}

}  // namespace

std::string Vst3Module::modulePathFor(const std::string& path) {
  if (!isDirectory(path)) return path;
#if defined(_WIN32)
  const std::string suffix = ".vst3";
#else
  const std::string suffix = ".so";
#endif
  // For example, "Foo.vst3" on 64-bit x86 Linux becomes "Foo.vst3/Contents/x86_64-linux/Foo.so".
  return path + "/Contents/" + architectureFolder() + "/" + baseNameWithoutSuffix(path) + suffix;
}

std::unique_ptr<Vst3Module> Vst3Module::load(const std::string& path, std::string& error) {
  if (!exists(path)) {
    error = "no such bundle: " + path;
    return nullptr;
  }
  const std::string modulePath = modulePathFor(path);
  std::unique_ptr<Vst3Module> module(new Vst3Module());
  std::string reason;
  if (!module->mLibrary.open(modulePath, reason)) {
    error = "cannot load " + modulePath + ": " + reason;
    return nullptr;
  }
  auto entry = reinterpret_cast<EntryProc>(module->mLibrary.symbol(kEntryName));
  auto exit = reinterpret_cast<ExitProc>(module->mLibrary.symbol(kExitName));
  auto getFactory = reinterpret_cast<Steinberg::GetFactoryProc>(module->mLibrary.symbol("GetPluginFactory"));
  if (!getFactory) {
    error = modulePath + " does not export GetPluginFactory";
    return nullptr;
  }
  if (kEntryRequired && (!entry || !exit)) {
    error = modulePath + " does not export " + kEntryName + " and " + kExitName;
    return nullptr;
  }
#if defined(_WIN32)
  const bool entered = !entry || entry();
#else
  // Here entry cannot be null: the required-entry check above has already returned.
  const bool entered = entry(module->mLibrary.handle());
#endif
  if (!entered) {
    error = std::string(kEntryName) + " of " + modulePath + " failed";
    return nullptr;
  }
  // Records whether an entry was actually called, so the destructor calls the exit only then; a
  // Windows module without InitDll never gets its ExitDll.
  module->mEntered = entry != nullptr;
  // adopt takes the reference GetPluginFactory hands over without adding another.
  module->mFactory = Steinberg::IPtr<Steinberg::IPluginFactory>::adopt(getFactory());
  if (!module->mFactory) {
    error = "GetPluginFactory of " + modulePath + " returned no factory";
    // Returning null destroys the module, and because mEntered is already set its destructor calls
    // the exit entry point before unloading.
    return nullptr;
  }
  return module;
}

Vst3Module::~Vst3Module() {
  // The factory is released first, while the library that holds its code is still loaded.
  mFactory.reset();
  if (mEntered) {
    if (auto exit = reinterpret_cast<ExitProc>(mLibrary.symbol(kExitName))) exit();
  }
  mLibrary.close();
}

}  // namespace vst3host
