#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/IDataChunk.h"

// One preset: a name and, once in use, a captured plug-in state (as WriteState writes it).
struct IPresetSlot {
  static constexpr std::size_t kNameRoom = 256;  // 255 characters and the terminator

  IPresetSlot();
  void SetName(const char* name);  // cut to 255 characters; null gives ""

  bool mInUse = false;
  char mPresetName[kNameRoom];
  IDataChunk mData;
};

// "user preset N", N being 1 + the number of presets whose name contains "user preset".
void NextUserPresetName(const std::vector<IPresetSlot>& presets, char* out, std::size_t room);

// Decodes base64 text (standard alphabet) into out: size bytes, zeroed first. The first character
// outside the alphabet ("=" or the end of the text) ends decoding; bytes not produced stay 0.
void DecodeBase64(const char* text, std::uint8_t* out, int size);

// Encodes bytes as base64 text (standard alphabet, "=" padding).
std::string EncodeBase64(const std::uint8_t* data, int size);
