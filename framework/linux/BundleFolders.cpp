/*
 * Finds a Linux VST 3 bundle's Resources folder. ThisModulePath asks the dynamic loader which file
 * holds this library's code. BundleResourcesFolder accepts that path only when the file sits in
 * Contents/<arch>-linux, and then names the sibling Resources folder.
 */
#include "framework/linux/BundleFolders.h"

#include <dlfcn.h>

#include <filesystem>

std::string BundleResourcesFolder(const std::string& modulePath) {
  const std::filesystem::path module(modulePath);
  const std::filesystem::path archFolder = module.parent_path();
  const std::filesystem::path contents = archFolder.parent_path();
  const std::string arch = archFolder.filename().string();
  const std::string suffix = "-linux";
  const bool archIsLinux =
      arch.size() > suffix.size() && arch.compare(arch.size() - suffix.size(), suffix.size(), suffix) == 0;
  if (!archIsLinux || contents.filename() != "Contents") return {};
  return (contents / "Resources").string();
}

std::string ThisModulePath() {
  Dl_info info{};
  // Any function of this library names the file it was loaded from.
  if (!dladdr(reinterpret_cast<void*>(&ThisModulePath), &info) || !info.dli_fname) return {};
  return info.dli_fname;
}
