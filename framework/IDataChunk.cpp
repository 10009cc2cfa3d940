/*
 * Appends pass through PutBytes, which keeps the size within INT_MAX and turns an allocation
 * failure into false; reads pass through PositionHolds, whose 64-bit sum keeps startPos + size
 * from overflowing.
 */
#include "framework/IDataChunk.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

bool IDataChunk::PutBytes(const void* data, int size) {
  // Keeping the whole buffer within INT_MAX lets every returned position fit in an int.
  if (size < 0 || static_cast<std::int64_t>(mBytes.size()) + size > INT_MAX) return false;
  if (size == 0) return true;
  // Nothing may throw across a host interface: a failed growth is reported instead.
  try {
    const std::uint8_t* bytes = static_cast<const std::uint8_t*>(data);
    mBytes.insert(mBytes.end(), bytes, bytes + size);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool IDataChunk::PositionHolds(int startPos, std::int64_t size) const {
  return startPos >= 0 && size >= 0 && startPos + size <= static_cast<std::int64_t>(mBytes.size());
}

int IDataChunk::GetBytes(void* out, int size, int startPos) const {
  if (!PositionHolds(startPos, size)) return -1;
  if (size > 0) std::memcpy(out, mBytes.data() + startPos, static_cast<std::size_t>(size));
  return startPos + size;
}

bool IDataChunk::PutStr(const char* text) {
  // A null text is written as length 0.
  const std::size_t length = text ? std::strlen(text) : 0;
  if (length > INT_MAX) return false;
  const std::int32_t size = static_cast<std::int32_t>(length);
  const std::int64_t before = Size();
  if (!Put(size)) return false;
  if (PutBytes(text, size)) return true;
  // The length prefix is removed again, so a failed PutStr leaves the buffer as before.
  mBytes.resize(static_cast<std::size_t>(before));
  return false;
}

int IDataChunk::GetStr(std::string* text, int startPos) const {
  std::int32_t length = 0;
  const int pos = Get(&length, startPos);
  if (pos < 0 || !PositionHolds(pos, length)) return -1;
  const char* bytes = reinterpret_cast<const char*>(mBytes.data() + pos);
  // The text ends at the first NUL, but the returned position skips all length bytes.
  text->assign(bytes, std::find(bytes, bytes + length, '\0'));
  return pos + length;
}

bool IDataChunk::PutChunk(const IDataChunk& other) {
  if (&other != this) return PutBytes(other.mBytes.data(), other.Size());
  // Copying first keeps the source apart from the vector that grows and may reallocate.
  const std::vector<std::uint8_t> copy = mBytes;  // appending a buffer to itself
  return PutBytes(copy.data(), static_cast<int>(copy.size()));
}
