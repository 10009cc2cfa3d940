#pragma once

#include <cstdint>

#include "framework/IDataChunk.h"

// Big-endian fields of the program and bank files, whatever the machine's byte order.
bool PutBigEndian32(IDataChunk* chunk, std::uint32_t value);
bool PutBigEndianFloat(IDataChunk* chunk, float value);

// Reads big-endian fields one after the other from a start position. Every read is bounded by the
// data: once one runs short the reader has failed, and that read and every later one give zeros.
class IBigEndianReader {
 public:
  IBigEndianReader(const IDataChunk& data, int startPos) : mData(data), mPos(startPos) {}

  std::uint32_t Word();
  std::int32_t Int() { return static_cast<std::int32_t>(Word()); }
  float Float();
  void Bytes(void* out, int size);
  bool Ok() const { return mPos >= 0; }
  int Pos() const { return mPos; }

 private:
  const IDataChunk& mData;
  int mPos;
};
