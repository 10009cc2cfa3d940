#include "framework/IPresetSlot.h"

#include <cstdio>
#include <cstring>

#include "framework/ITextUtils.h"

IPresetSlot::IPresetSlot() { SetName("empty"); }

void IPresetSlot::SetName(const char* name) { CopyTruncated(mPresetName, sizeof mPresetName, name); }

void NextUserPresetName(const std::vector<IPresetSlot>& presets, char* out, std::size_t room) {
  static const char kUserPreset[] = "user preset";
  int count = 0;
  for (const IPresetSlot& preset : presets)
    if (std::strstr(preset.mPresetName, kUserPreset)) ++count;
  std::snprintf(out, room, "%s %d", kUserPreset, count + 1);
}

namespace {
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
    bits = (bits << 6) | static_cast<unsigned>(digit);
    pending += 6;
    if (pending >= 8) {
      pending -= 8;
      out[produced++] = static_cast<std::uint8_t>(bits >> pending);
      bits &= (1u << pending) - 1u;
    }
  }
}
