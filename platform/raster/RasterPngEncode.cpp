/*
 * Encodes a bitmap as an 8-bit RGBA, non-interlaced PNG in a byte vector. RasterEncodePng clears
 * the output, sizes a one-row scratch buffer and creates the libpng structs inside a PngEncodeJob.
 * RunEncode writes the header, then unpacks each row into R,G,B,A bytes and writes it. A libpng
 * error longjmps back to RunEncode, and the caller then empties the output so that no partial PNG
 * remains.
 */
#include <png.h>

#include <cstdio>
#include <new>

#include "platform/raster/RasterPng.h"

namespace {

// As with decoding, all that an encode owns sits outside the function that calls setjmp.
struct PngEncodeJob {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::vector<unsigned char>* out = nullptr;
  std::vector<unsigned char> row;

  ~PngEncodeJob() { png_destroy_write_struct(&png, &info); }
};

void WriteOutput(png_structp png, png_bytep data, png_size_t count) {
  auto* job = static_cast<PngEncodeJob*>(png_get_io_ptr(png));
  // A bad_alloc is turned into png_error, so the exception never unwinds through libpng's C frames
  // and the failure takes the usual longjmp path.
  try {
    job->out->insert(job->out->end(), data, data + count);
  } catch (const std::bad_alloc&) {
    png_error(png, "out of memory");
  }
}

// The output is a vector, so there is nothing to flush.
void FlushOutput(png_structp) {}
void FailEncode(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void IgnoreWarning(png_structp, png_const_charp) {}

bool RunEncode(PngEncodeJob* job, const RasterBitmap* bitmap) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_write_fn(job->png, job, WriteOutput, FlushOutput);
  png_set_IHDR(job->png, job->info, png_uint_32(bitmap->Width()), png_uint_32(bitmap->Height()), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(job->png, job->info);
  for (int y = 0; y < bitmap->Height(); ++y) {
    const RasterPixel* in = bitmap->Row(y);
    for (int x = 0; x < bitmap->Width(); ++x) {
      // The one scratch row of width * 4 bytes is reused for every line.
      unsigned char* rgba = &job->row[std::size_t(x) * 4];
      rgba[0] = static_cast<unsigned char>(RasterRed(in[x]));
      rgba[1] = static_cast<unsigned char>(RasterGreen(in[x]));
      rgba[2] = static_cast<unsigned char>(RasterBlue(in[x]));
      rgba[3] = static_cast<unsigned char>(RasterAlpha(in[x]));
    }
    png_write_row(job->png, job->row.data());
  }
  png_write_end(job->png, nullptr);
  return true;
}

}  // namespace

bool RasterEncodePng(const RasterBitmap* bitmap, std::vector<unsigned char>* out) {
  // A PNG cannot be empty.
  if (!bitmap || !out || bitmap->Width() <= 0 || bitmap->Height() <= 0) return false;
  PngEncodeJob job;
  job.out = out;
  out->clear();
  try {
    // The row is sized here, outside the setjmp function, so that an allocation failure can be
    // caught normally.
    job.row.resize(std::size_t(bitmap->Width()) * 4);
  } catch (const std::bad_alloc&) {
    return false;
  }
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, FailEncode, IgnoreWarning);
  if (!job.png) return false;
  job.info = png_create_info_struct(job.png);
  if (job.info && RunEncode(&job, bitmap)) return true;
  // Drops the bytes written before the failure.
  out->clear();
  return false;
}
