/*
 * Keeps a growable byte buffer with one read-write position and exposes it as IBStream and
 * ISizeableStream. Writes overwrite at the position and extend the buffer past its end; reads stop
 * at the end and report how many bytes they copied; seek and setStreamSize keep the position
 * within the buffer's size. Bad arguments give kInvalidArgument and allocation failures
 * kOutOfMemory.
 */
#include "tools/vst3host/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace vst3host {

using namespace Steinberg;

tresult PLUGIN_API MemoryStream::read(void* buffer, int32 numBytes, int32* numBytesRead) {
  if (numBytesRead) *numBytesRead = 0;
  if (numBytes < 0 || (numBytes > 0 && !buffer)) return kInvalidArgument;
  // The position never passes the size, so this cannot wrap; reading at the end copies nothing and
  // still returns kResultOk.
  const size_t available = mBytes.size() - mPosition;
  const size_t count = std::min(available, static_cast<size_t>(numBytes));
  if (count > 0) std::memcpy(buffer, mBytes.data() + mPosition, count);
  mPosition += count;
  if (numBytesRead) *numBytesRead = static_cast<int32>(count);
  return kResultOk;
}

tresult PLUGIN_API MemoryStream::write(void* buffer, int32 numBytes, int32* numBytesWritten) {
  if (numBytesWritten) *numBytesWritten = 0;
  if (numBytes < 0 || (numBytes > 0 && !buffer)) return kInvalidArgument;
  const size_t count = static_cast<size_t>(numBytes);
  try {
    // Writing past the end grows the buffer: e.g. 6 bytes at position 8 of a 10-byte buffer make
    // it 14 bytes.
    if (mPosition + count > mBytes.size()) mBytes.resize(mPosition + count);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  if (count > 0) std::memcpy(mBytes.data() + mPosition, buffer, count);
  mPosition += count;
  if (numBytesWritten) *numBytesWritten = numBytes;
  return kResultOk;
}

tresult PLUGIN_API MemoryStream::seek(int64 pos, int32 mode, int64* result) {
  int64 base = 0;
  if (mode == kIBSeekCur)
    base = static_cast<int64>(mPosition);
  else if (mode == kIBSeekEnd)
    base = static_cast<int64>(mBytes.size());
  else if (mode != kIBSeekSet)
    return kInvalidArgument;
  // Guards the addition against int64 overflow; a negative offset cannot overflow because base is
  // never negative.
  if ((pos > 0 && base > std::numeric_limits<int64>::max() - pos)) return kInvalidArgument;
  const int64 target = base + pos;
  if (target < 0 || target > static_cast<int64>(mBytes.size())) return kInvalidArgument;
  mPosition = static_cast<size_t>(target);
  if (result) *result = target;
  return kResultOk;
}

tresult PLUGIN_API MemoryStream::tell(int64* pos) {
  if (!pos) return kInvalidArgument;
  *pos = static_cast<int64>(mPosition);
  return kResultOk;
}

tresult PLUGIN_API MemoryStream::getStreamSize(int64& size) {
  size = static_cast<int64>(mBytes.size());
  return kResultOk;
}

tresult PLUGIN_API MemoryStream::setStreamSize(int64 size) {
  if (size < 0) return kInvalidArgument;
  try {
    mBytes.resize(static_cast<size_t>(size));
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
  // Shrinking below the position pulls the position back to the new end.
  mPosition = std::min(mPosition, mBytes.size());
  return kResultOk;
}

tresult PLUGIN_API MemoryStream::queryInterface(const TUID _iid, void** obj) {
  if (obj && _iid && (answerInterface<IBStream>(_iid, this, obj) || answerInterface<ISizeableStream>(_iid, this, obj)))
    return kResultOk;
  return FObject::queryInterface(_iid, obj);
}

}  // namespace vst3host
