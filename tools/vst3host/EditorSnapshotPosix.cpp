// Where the plug-in shows no editor window (the Linux builds), there is nothing on screen to picture.
#include "tools/vst3host/EditorSnapshot.h"

namespace vst3host {

bool writeEditorSnapshot(Steinberg::Vst::IEditController&, const std::string&, std::string& error) {
  error = "editor snapshots need the Windows host: the plug-in has no editor window here";
  return false;
}

}  // namespace vst3host
