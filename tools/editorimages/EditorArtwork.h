#pragma once
// The editor's images, drawn by our own code: the background and the filmstrips of the knobs, the
// level meter and the on/off switch. Frames are stacked top to bottom; frame 1 shows value 0.

#include <memory>
#include <string>
#include <vector>

#include "platform/raster/RasterBitmap.h"

struct EditorArtwork {
  const char* mFileName;  // below resources/img/
  int mFrameWidth;
  int mFrameHeight;
  int mFrames;
  std::unique_ptr<RasterMemBitmap> (*mDraw)();
};

// background.png (400 x 280), hundred.png (Effect Amount, 101 frames), gain-knob.png (100),
// level-meter.png (100), onoff.png (2) and bitmap-font.png (96 glyphs of 9 x 15, for bitmap-font
// text; the product's editor does not use it).
const std::vector<EditorArtwork>& EditorArtworkList();

// Draws every image and writes it as PNG into the folder; false (with the file named in *failed)
// when one cannot be written.
bool WriteEditorArtwork(const std::string& folder, std::string* failed);
