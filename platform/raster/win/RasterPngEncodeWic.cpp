// PNG encoding through the Windows Imaging Component.
#include "platform/raster/RasterPng.h"
#include "platform/raster/win/WicSession.h"

namespace {

// The bitmap as top-down 8-bit straight-alpha BGRA rows, as WIC's PNG encoder takes them.
std::vector<BYTE> BgraRows(const RasterBitmap& bitmap) {
  // The rows are tightly packed at width x 4 bytes with no padding, unlike the source bitmap's row
  // span.
  std::vector<BYTE> rows(size_t(bitmap.Width()) * bitmap.Height() * 4);
  BYTE* out = rows.data();
  for (int y = 0; y < bitmap.Height(); ++y) {
    const RasterPixel* row = bitmap.Row(y);
    for (int x = 0; x < bitmap.Width(); ++x) {
      const RasterPixel p = row[x];
      *out++ = BYTE(RasterBlue(p));
      *out++ = BYTE(RasterGreen(p));
      *out++ = BYTE(RasterRed(p));
      *out++ = BYTE(RasterAlpha(p));
    }
  }
  return rows;
}

bool Encode(IWICImagingFactory* factory, const RasterBitmap& bitmap, std::vector<unsigned char>* out) {
  ComRef<IStream> stream;
  // With a null HGLOBAL and TRUE, the stream allocates its own growable memory and frees it when
  // the stream is released.
  if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.out()))) return false;
  ComRef<IWICBitmapEncoder> encoder;
  if (FAILED(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.out()))) return false;
  if (FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache))) return false;
  ComRef<IWICBitmapFrameEncode> frame;
  if (FAILED(encoder->CreateNewFrame(frame.out(), nullptr)) || FAILED(frame->Initialize(nullptr))) return false;
  if (FAILED(frame->SetSize(UINT(bitmap.Width()), UINT(bitmap.Height())))) return false;
  WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
  // The encoder may replace the requested format with a nearest one it supports, and the rows are
  // only BGRA, so any other answer is a failure.
  if (FAILED(frame->SetPixelFormat(&format)) || !IsEqualGUID(format, GUID_WICPixelFormat32bppBGRA)) return false;
  std::vector<BYTE> rows = BgraRows(bitmap);
  // This stride matches the packing of BgraRows, one row after another.
  const UINT stride = UINT(bitmap.Width()) * 4;
  if (FAILED(frame->WritePixels(UINT(bitmap.Height()), stride, UINT(rows.size()), rows.data()))) return false;
  // The frame is committed before the encoder, which then finishes the stream's contents.
  if (FAILED(frame->Commit()) || FAILED(encoder->Commit())) return false;

  STATSTG stat{};
  if (FAILED(stream->Stat(&stat, STATFLAG_NONAME)) || stat.cbSize.QuadPart > kRasterPngMaxBytes) return false;
  out->assign(size_t(stat.cbSize.QuadPart), 0);
  const LARGE_INTEGER start{};
  // Writing leaves the stream's position at the end of the data, so it is rewound before the read.
  if (FAILED(stream->Seek(start, STREAM_SEEK_SET, nullptr))) return false;
  ULONG read = 0;
  return SUCCEEDED(stream->Read(out->data(), ULONG(out->size()), &read)) && read == out->size();
}

}  // namespace

bool RasterEncodePng(const RasterBitmap* bitmap, std::vector<unsigned char>* out) {
  if (!bitmap || !out || bitmap->Width() <= 0 || bitmap->Height() <= 0) return false;
  WicSession wic;
  std::vector<unsigned char> encoded;
  if (!wic.Factory() || !Encode(wic.Factory(), *bitmap, &encoded)) return false;
  // The result is swapped in only on success, so out keeps its old contents whenever encoding
  // fails.
  out->swap(encoded);
  return true;
}
