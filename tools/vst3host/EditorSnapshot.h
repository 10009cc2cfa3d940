// The plug-in's editor as a host shows it, written as a PNG picture: the view created through the controller,
// attached to a window of the host's own with a caption and a border, left to paint for a moment, and read
// back from the screen.
#pragma once

#include <string>

#include "platform/vst3/IEditController.h"

namespace vst3host {

// Runs on the calling thread, which becomes the editor's GUI thread for the call. False with a one-line reason
// in `error` when the plug-in has no editor for this platform's windows, a window cannot be made, or the picture
// cannot be written; where the platform has no editor windows (Linux) always false.
bool writeEditorSnapshot(Steinberg::Vst::IEditController& controller, const std::string& pngPath, std::string& error);

}  // namespace vst3host
