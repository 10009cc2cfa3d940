// The system bitmap on Windows: its pixels are a 32-bpp top-down DIB section selected into a memory device
// context, so the editor's present is one BitBlt from DeviceContext() with no conversion.
#include <windows.h>

#include "platform/raster/RasterSysBitmap.h"

static_assert(sizeof(RasterPixel) == 4, "a DIB pixel of 32 bits is one RasterPixel");

struct RasterSysBitmap::SystemPixels {
  HDC dc = nullptr;
  HBITMAP section = nullptr;
  HGDIOBJ originalBitmap = nullptr;

  SystemPixels() : dc(CreateCompatibleDC(nullptr)) {}
  ~SystemPixels() {
    ReleaseSection();
    if (dc) DeleteDC(dc);
  }

  void ReleaseSection() {
    if (!section) return;
    SelectObject(dc, originalBitmap);
    DeleteObject(section);
    section = nullptr;
  }
};

RasterSysBitmap::RasterSysBitmap(int width, int height) : RasterBitmap(4), mSystem(std::make_unique<SystemPixels>()) {
  Resize(width, height);
}

RasterSysBitmap::~RasterSysBitmap() = default;

void* RasterSysBitmap::DeviceContext() const { return mSystem->section ? mSystem->dc : nullptr; }

bool RasterSysBitmap::ReplacePixels(int rowSpan, int height, RasterPixel** pixels) {
  if (rowSpan == 0 || height == 0) {
    mSystem->ReleaseSection();
    *pixels = nullptr;
    return true;
  }
  if (!mSystem->dc) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = rowSpan;
  info.bmiHeader.biHeight = -height;  // negative: row 0 is the top row
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(mSystem->dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!section || !bits) {
    if (section) DeleteObject(section);
    return false;
  }
  // A fresh DIB section is zeroed by the system.
  mSystem->ReleaseSection();
  mSystem->originalBitmap = SelectObject(mSystem->dc, section);
  mSystem->section = section;
  *pixels = static_cast<RasterPixel*>(bits);
  return true;
}
