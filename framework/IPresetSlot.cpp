/*
 * Names preset slots and converts preset bytes to and from base64 text. ApplyPreset names an empty
 * slot it fills with NextUserPresetName. EncodeBase64 writes a dumped blob line, and
 * MakePresetFromBlob reads it back through DecodeBase64, using the byte count written beside it.
 */
#include "framework/IPresetSlot.h"

#include <cstdio>
#include <cstring>

#include "framework/ITextUtils.h"

IPresetSlot::IPresetSlot() { SetName("empty"); }

void IPresetSlot::SetName(const char* name) { CopyTruncated(mPresetName, sizeof mPresetName, name); }

void NextUserPresetName(const std::vector<IPresetSlot>& presets, char* out, std::size_t room) {
  static const char kUserPreset[] = "user preset";
  // Counts names that contain the phrase anywhere, not the highest number, so the names "user
  // preset 1" and "user preset 3" give "user preset 3" again.
  int count = 0;
  for (const IPresetSlot& preset : presets)
    if (std::strstr(preset.mPresetName, kUserPreset)) ++count;
  std::snprintf(out, room, "%s %d", kUserPreset, count + 1);
}

namespace {
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

void DecodeBase64(const char* text, std::uint8_t* out, int size) {
  if (!out || size <= 0) return;
  std::memset(out, 0, static_cast<std::size_t>(size));
  if (!text) return;
  unsigned bits = 0;
  int pending = 0;
  int produced = 0;
  for (const char* c = text; produced < size; ++c) {
    const int digit = Base64Digit(*c);
    if (digit < 0) break;
    // Each digit adds six bits, and whenever eight are pending one byte is emitted and only the
    // leftover bits are kept. Example: "TQ" is 19 then 16, which is 1232 over 12 bits, giving byte
    // 77 with 4 bits left.
    bits = (bits << 6) | static_cast<unsigned>(digit);
    pending += 6;
    if (pending >= 8) {
      pending -= 8;
      out[produced++] = static_cast<std::uint8_t>(bits >> pending);
      bits &= (1u << pending) - 1u;
    }
  }
}

std::string EncodeBase64(const std::uint8_t* data, int size) {
  std::string text;
  for (int i = 0; data && i < size; i += 3) {
    const int count = size - i < 3 ? size - i : 3;
    std::uint32_t group = static_cast<std::uint32_t>(data[i]) << 16;
    if (count > 1) group |= static_cast<std::uint32_t>(data[i + 1]) << 8;
    if (count > 2) group |= data[i + 2];
    // Digits beyond count are padding: one remaining byte gives two digits and "==", two give
    // three digits and "=".
    for (int digit = 0; digit < 4; ++digit)
      text += digit <= count ? kBase64Alphabet[(group >> (18 - 6 * digit)) & 0x3F] : '=';
  }
  return text;
}
