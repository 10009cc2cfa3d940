#pragma once

#include <memory>
#include <string>

#include "framework/graphics/IColor.h"
#include "framework/graphics/IImageStrip.h"

class RasterBitmap;
class RasterMemBitmap;

// Filmstrips whose frame k (1-based) is one solid, opaque colour that encodes k, so that reading a
// single pixel of the editor tells exactly which frame was drawn there.
namespace SyntheticImages {

IColor FrameColour(int frame);
// The frame whose colour the pixel holds, or -1 when it holds no frame colour.
int FrameOfColour(const IColor& colour);
int FrameAt(const RasterBitmap& bitmap, int x, int y);

std::unique_ptr<RasterMemBitmap> MakeFilmstrip(int frameWidth, int frameHeight, int frames, bool sideBySide);
bool WriteFilmstripPng(const std::string& path, int frameWidth, int frameHeight, int frames, bool sideBySide);

}  // namespace SyntheticImages

// A fresh folder below the system's temporary folder, removed with everything in it at the end.
class ScopedTempFolder {
 public:
  ScopedTempFolder();
  ~ScopedTempFolder();
  ScopedTempFolder(const ScopedTempFolder&) = delete;
  ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;

  const std::string& Path() const { return mPath; }
  std::string File(const std::string& name) const { return mPath + "/" + name; }

 private:
  std::string mPath;
};
