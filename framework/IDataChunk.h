#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A growable byte buffer for serialised state and presets. Values are appended and read in the
// machine's byte order. Readers take a start position and return the position after what they
// read, or -1 when the data runs short (a negative start position also gives -1).
class IDataChunk {
 public:
  // Appends size bytes; false (nothing appended) when size is negative or the buffer cannot grow.
  bool PutBytes(const void* data, int size);
  int GetBytes(void* out, int size, int startPos) const;

  template <class T>
  bool Put(const T& value) {
    return PutBytes(&value, static_cast<int>(sizeof value));
  }

  template <class T>
  int Get(T* value, int startPos) const {
    return GetBytes(value, static_cast<int>(sizeof *value), startPos);
  }

  // A string is an int32 length L and L bytes, no terminator. Reading gives the bytes up to the
  // first NUL among them; a negative length or bytes that run past the end give -1.
  bool PutStr(const char* text);
  int GetStr(std::string* text, int startPos) const;

  bool PutChunk(const IDataChunk& other);
  void Clear() { mBytes.clear(); }
  int Size() const { return static_cast<int>(mBytes.size()); }
  const std::uint8_t* Data() const { return mBytes.data(); }

 private:
  bool PositionHolds(int startPos, std::int64_t size) const;

  std::vector<std::uint8_t> mBytes;
};
