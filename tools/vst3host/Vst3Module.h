// A loaded VST 3 module: the library, its entry call and its class factory, given back in reverse order.
#pragma once

#include "platform/vst3/IPluginFactory.h"
#include "tools/vst3host/DynamicLibrary.h"

#include <memory>
#include <string>

namespace vst3host {

class Vst3Module {
 public:
  // Loads a bundle (NAME.vst3 folder) or a module file directly. Null with a one-line reason in `error` when
  // the file is missing, cannot be loaded, lacks an entry point, or its entry or factory call fails.
  static std::unique_ptr<Vst3Module> load(const std::string& path, std::string& error);

  // The file inside a bundle that holds the code for this platform; other paths are taken as they are.
  static std::string modulePathFor(const std::string& path);

  Vst3Module(const Vst3Module&) = delete;
  Vst3Module& operator=(const Vst3Module&) = delete;
  // Releases the factory, calls the exit entry point and unloads the library.
  ~Vst3Module();

  Steinberg::IPluginFactory* factory() const { return mFactory.get(); }

 private:
  Vst3Module() = default;

  DynamicLibrary mLibrary;
  bool mEntered = false;
  Steinberg::IPtr<Steinberg::IPluginFactory> mFactory;
};

}  // namespace vst3host
