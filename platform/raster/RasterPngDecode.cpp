/*
 * Decodes PNG bytes in memory into a RasterMemBitmap. RasterLoadPngMemory checks the size and
 * signature, then fills a PngDecodeJob with the libpng structs and a read cursor. RunDecode reads
 * the header, asks libpng for 8-bit RGBA, and reads the rows straight into the bitmap's own rows.
 * Any libpng error goes through FailDecode and longjmps back into RunDecode, which returns false;
 * the job's destructor then frees whatever was made. The pixels arrive as R,G,B,A bytes, and
 * PackRowsInPlace repacks them afterwards.
 */
#include <png.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "platform/raster/RasterPng.h"

namespace {

struct PngInput {
  const unsigned char* data;
  std::size_t size;
  std::size_t position;
};

// Everything a decode owns lives here, outside the function that calls setjmp, so that a longjmp
// out of libpng cannot leave it in an undefined state; the destructor frees it on every path.
struct PngDecodeJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  PngInput input{};
  std::unique_ptr<RasterMemBitmap> bitmap;
  std::unique_ptr<png_bytep[]> rows;

  ~PngDecodeJob() { png_destroy_read_struct(&png, &info, nullptr); }
};

// libpng pulls input through this. Because position never passes size, size - position cannot
// wrap. A request past the end raises png_error, which ends in FailDecode's longjmp rather than a
// short copy.
void ReadInput(png_structp png, png_bytep out, png_size_t count) {
  auto* input = static_cast<PngInput*>(png_get_io_ptr(png));
  if (count > input->size - input->position) png_error(png, "truncated");
  std::memcpy(out, input->data + input->position, count);
  input->position += count;
}

// The error handler must not return into libpng, so it jumps back to the setjmp in RunDecode.
void FailDecode(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

// Asks libpng for 8-bit RGBA rows whatever the file holds.
void RequestRgba8(png_structp png, png_infop info) {
  // The transforms must all be set before png_read_update_info, so that the row size libpng
  // reports afterwards is the transformed one. The opaque 0xFF filler is added only to rows that
  // lack alpha.
  const int colourType = png_get_color_type(png, info);
  png_set_expand(png);
  png_set_scale_16(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
}

// Each pixel's four bytes are read before that same pixel is overwritten, so the conversion can
// work in place.
void PackRowsInPlace(RasterMemBitmap* bitmap) {
  for (int y = 0; y < bitmap->Height(); ++y) {
    RasterPixel* row = bitmap->Row(y);
    for (int x = 0; x < bitmap->Width(); ++x) {
      const auto* rgba = reinterpret_cast<const unsigned char*>(row + x);
      row[x] = RasterPack(rgba[3], rgba[0], rgba[1], rgba[2]);
    }
  }
}

bool RunDecode(PngDecodeJob* job) {
  // A nonzero return means a libpng error jumped here.
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_read_fn(job->png, &job->input, ReadInput);
  // Sides above the limit fail inside png_read_info. Each chunk allocation is capped at 8 MiB.
  png_set_user_limits(job->png, kRasterPngMaxSide, kRasterPngMaxSide);
  png_set_chunk_malloc_max(job->png, std::size_t(8) << 20);
  png_read_info(job->png, job->info);
  const png_uint_32 width = png_get_image_width(job->png, job->info);
  const png_uint_32 height = png_get_image_height(job->png, job->info);
  RequestRgba8(job->png, job->info);
  // After the transforms a row must be exactly 4 bytes per pixel (width 100 gives 400). Otherwise
  // the rows would not fit the bitmap's rows.
  if (png_get_rowbytes(job->png, job->info) != png_size_t(width) * 4) return false;
  job->bitmap.reset(new (std::nothrow) RasterMemBitmap());
  if (!job->bitmap || !job->bitmap->Resize(int(width), int(height))) return false;
  job->rows.reset(new (std::nothrow) png_bytep[height]);
  if (!job->rows) return false;
  // libpng writes straight into the bitmap, and png_read_image runs the interlace passes itself.
  for (png_uint_32 y = 0; y < height; ++y) job->rows[y] = reinterpret_cast<png_bytep>(job->bitmap->Row(int(y)));
  png_read_image(job->png, job->rows.get());
  png_read_end(job->png, nullptr);
  return true;
}

}  // namespace

std::unique_ptr<RasterMemBitmap> RasterLoadPngMemory(const void* data, std::size_t size) {
  constexpr std::size_t kSignatureBytes = 8;
  if (!data || size < kSignatureBytes || size > kRasterPngMaxBytes) return nullptr;
  if (png_sig_cmp(static_cast<png_const_bytep>(data), 0, kSignatureBytes) != 0) return nullptr;
  PngDecodeJob job;
  job.input = {static_cast<const unsigned char*>(data), size, 0};
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, FailDecode, IgnoreWarning);
  if (!job.png) return nullptr;
  job.info = png_create_info_struct(job.png);
  // On every early return the job's destructor releases the libpng structs and any partly filled
  // bitmap.
  if (!job.info || !RunDecode(&job)) return nullptr;
  PackRowsInPlace(job.bitmap.get());
  return std::move(job.bitmap);
}
