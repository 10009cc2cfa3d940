// The command-line host's main job: a sound file rendered through a prepared plug-in instance into another
// sound file, a chunk of whole host blocks at a time, so memory stays the same for a file of any length.
#pragma once

#include "tools/vst3host/PluginInstance.h"
#include "tools/vst3host/ProgressLine.h"
#include "tools/vst3host/SoundFileStream.h"

#include <cstdint>
#include <string>

namespace vst3host {

struct RenderPlan {
  // Frames per process call; every call but the last has exactly this many.
  Steinberg::int32 blockSize = 512;
  // 32-bit samples (the instance was prepared for kSample32), else 64-bit.
  bool float32 = false;
  // Silence run through the plug-in before the first sample, its output dropped: settings that move
  // smoothly toward their targets have arrived there when the audio starts, as they have in a DAW that ran
  // the plug-in while its transport stood still. Rounded up to whole blocks; the project time reaches 0 at the
  // first sample.
  int64_t settleFrames = 0;
};

// Called on the thread that owns the instance, after the instance was prepared for the reader's sample rate
// and channel count. False with a one-line reason in `error` when the input cannot be read, a block fails or
// the output cannot be written; the output is then incomplete.
bool renderStream(PluginInstance& instance, SoundFileReader& reader, SoundFileWriter& writer, const RenderPlan& plan,
                  ProgressLine& progress, std::string& error);

}  // namespace vst3host
