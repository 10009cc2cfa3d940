/*
 * Converts text between narrow and UTF-16 buffers one unit per character, truncating to fit and
 * terminating any target with room for at least one unit.
 */
#include "platform/vst3/TextConversion.h"

namespace Steinberg {

void copyAsciiToString16(const char8* source, TChar* target, int32 targetCount) {
  if (!target || targetCount <= 0) return;
  int32 i = 0;
  for (; source && source[i] != 0 && i < targetCount - 1; ++i)
    target[i] = static_cast<TChar>(static_cast<unsigned char>(source[i]));
  target[i] = 0;
}

void copyString16ToAscii(const TChar* source, char8* target, int32 targetCount) {
  if (!target || targetCount <= 0) return;
  int32 i = 0;
  for (; source && source[i] != 0 && i < targetCount - 1; ++i)
    target[i] = source[i] <= 0xFF ? static_cast<char8>(source[i]) : '?';
  target[i] = 0;
}

int32 string16Length(const TChar* text) {
  int32 length = 0;
  while (text && text[length] != 0) ++length;
  return length;
}

}  // namespace Steinberg
