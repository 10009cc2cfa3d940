// PNG decoding through the Windows Imaging Component: its PNG decoder, then a conversion to 8-bit
// straight-alpha BGRA, whatever colour type and depth the file holds.
#include <cstring>
#include <limits>
#include <new>

#include "platform/raster/RasterPng.h"
#include "platform/raster/win/WicSession.h"

namespace {

// The limits are checked on the size the PNG declares, before any conversion or allocation, so an
// oversized file fails without building its pixels.
bool WithinLimits(UINT width, UINT height) {
  if (width == 0 || height == 0) return false;
  if (width > UINT(kRasterPngMaxSide) || height > UINT(kRasterPngMaxSide)) return false;
  // Rows of the memory bitmap are 4-pixel aligned: the pixel count that must fit is span x height.
  const long long span = (static_cast<long long>(width) + 3) / 4 * 4;
  // For example, a 1001 x 10 image has its span rounded up to 1004, so 10040 pixels are checked
  // against kRasterMaxPixels.
  return span * height <= kRasterMaxPixels;
}

std::unique_ptr<RasterMemBitmap> Decode(IWICImagingFactory* factory, const void* data, std::size_t size) {
  ComRef<IWICStream> stream;
  if (FAILED(factory->CreateStream(stream.out()))) return nullptr;
  // The DWORD cast cannot truncate, because RasterLoadPngMemory caps size at kRasterPngMaxBytes
  // and its static_assert keeps that within a DWORD.
  if (FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(const_cast<void*>(data)), DWORD(size)))) return nullptr;
  ComRef<IWICBitmapDecoder> decoder;
  if (FAILED(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.out()))) return nullptr;
  if (FAILED(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand))) return nullptr;
  ComRef<IWICBitmapFrameDecode> frame;
  if (FAILED(decoder->GetFrame(0, frame.out()))) return nullptr;
  UINT width = 0;
  UINT height = 0;
  if (FAILED(frame->GetSize(&width, &height)) || !WithinLimits(width, height)) return nullptr;
  ComRef<IWICBitmapSource> bgra;
  if (FAILED(WICConvertBitmapSource(GUID_WICPixelFormat32bppBGRA, frame.get(), bgra.out()))) return nullptr;

  std::unique_ptr<RasterMemBitmap> bitmap(new (std::nothrow) RasterMemBitmap());
  if (!bitmap || !bitmap->Resize(int(width), int(height))) return nullptr;
  // WIC writes each row at the bitmap's padded row span. For example, width 5 gives a span of 8,
  // so the stride is 32 bytes and the buffer is 32 x height.
  const UINT stride = UINT(bitmap->RowSpan()) * 4;
  const UINT bytes = stride * height;
  if (FAILED(bgra->CopyPixels(nullptr, stride, bytes, reinterpret_cast<BYTE*>(bitmap->Pixels())))) return nullptr;
  // The four bytes are read in memory order B, G, R, A and repacked through RasterPack, so the
  // result does not depend on how RasterPixel orders its channels.
  for (int y = 0; y < bitmap->Height(); ++y) {
    RasterPixel* row = bitmap->Row(y);
    for (int x = 0; x < bitmap->Width(); ++x) {
      unsigned char bgraBytes[4];
      std::memcpy(bgraBytes, row + x, 4);
      row[x] = RasterPack(bgraBytes[3], bgraBytes[2], bgraBytes[1], bgraBytes[0]);
    }
  }
  return bitmap;
}

}  // namespace

std::unique_ptr<RasterMemBitmap> RasterLoadPngMemory(const void* data, std::size_t size) {
  // Anything shorter than the 8-byte PNG signature is refused before COM is started.
  if (!data || size < 8 || size > kRasterPngMaxBytes) return nullptr;
  static_assert(kRasterPngMaxBytes <= std::numeric_limits<DWORD>::max(), "a PNG's size fits a WIC stream");
  // Each call opens its own session, which ends when the call returns.
  WicSession wic;
  if (!wic.Factory()) return nullptr;
  return Decode(wic.Factory(), data, size);
}
