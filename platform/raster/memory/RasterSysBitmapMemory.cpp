// The system bitmap in plain memory, for presenters that copy from memory (the headless editor, macOS).
#include "platform/raster/RasterSysBitmap.h"

struct RasterSysBitmap::SystemPixels {
  std::vector<RasterPixel> mStore;
};

RasterSysBitmap::RasterSysBitmap(int width, int height) : RasterBitmap(4), mSystem(std::make_unique<SystemPixels>()) {
  Resize(width, height);
}

RasterSysBitmap::~RasterSysBitmap() = default;

void* RasterSysBitmap::DeviceContext() const { return nullptr; }

bool RasterSysBitmap::ReplacePixels(int rowSpan, int height, RasterPixel** pixels) {
  return RasterReplacePixelStore(&mSystem->mStore, rowSpan, height, pixels);
}
