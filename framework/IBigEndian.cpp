/*
 * Writes 32-bit words and floats most significant byte first and reads them back through a reader
 * that tracks its position, which becomes -1 once a read fails.
 */
#include "framework/IBigEndian.h"

#include <cstring>

bool PutBigEndian32(IDataChunk* chunk, std::uint32_t value) {
  // 0x01020304 is written as the bytes 01, 02, 03, 04.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                                 static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
  return chunk->PutBytes(bytes, 4);
}

bool PutBigEndianFloat(IDataChunk* chunk, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return PutBigEndian32(chunk, bits);
}

void IBigEndianReader::Bytes(void* out, int size) {
  if (mPos >= 0) mPos = mData.GetBytes(out, size, mPos);
  // Once the reader has failed, no further bytes are read and the output is zeroed.
  if (mPos < 0 && size > 0) std::memset(out, 0, static_cast<std::size_t>(size));
}

std::uint32_t IBigEndianReader::Word() {
  std::uint8_t bytes[4];
  Bytes(bytes, 4);
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | static_cast<std::uint32_t>(bytes[3]);
}

float IBigEndianReader::Float() {
  const std::uint32_t bits = Word();
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
