#include "framework/IFileAccess.h"

#include <cstdint>
#include <memory>

namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

bool WriteAndClose(FileHandle file, const void* data, std::size_t size) {
  if (!file) return false;
  const bool written = size == 0 || std::fwrite(data, 1, size, file.get()) == size;
  return std::fclose(file.release()) == 0 && written;
}

}  // namespace

bool ReadWholeFile(const char* path, int maxBytes, IDataChunk* out) {
  out->Clear();
  FileHandle file(OpenFileUtf8(path, "rb"));
  if (!file || maxBytes < 0) return false;
  // Read in pieces up to one byte past the limit, so that neither a huge file nor a file whose size
  // cannot be asked for (a pipe) is taken whole.
  std::uint8_t piece[16384];
  std::int64_t total = 0;
  for (;;) {
    const std::size_t got = std::fread(piece, 1, sizeof piece, file.get());
    total += static_cast<std::int64_t>(got);
    if (total > maxBytes || !out->PutBytes(piece, static_cast<int>(got))) {
      out->Clear();
      return false;
    }
    if (got < sizeof piece) break;
  }
  if (std::ferror(file.get())) {
    out->Clear();
    return false;
  }
  return true;
}

bool WriteWholeFile(const char* path, const IDataChunk& data) {
  return WriteAndClose(FileHandle(OpenFileUtf8(path, "wb")), data.Data(), static_cast<std::size_t>(data.Size()));
}

bool WriteTextFile(const char* path, const std::string& text) {
  return WriteAndClose(FileHandle(OpenFileUtf8(path, "w")), text.data(), text.size());
}
