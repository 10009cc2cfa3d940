// Conversion between the 8-bit texts of the framework and the UTF-16 texts of the interfaces, character by
// character: each byte becomes one code unit and back, so only Latin-1 survives the round trip.
#pragma once

#include "platform/vst3/Vst3Types.h"

namespace Steinberg {

// Copies `source` into `target` (room for `targetCount` units, terminator included), cutting it to fit.
// A null source gives an empty text.
void copyAsciiToString16(const char8* source, TChar* target, int32 targetCount = 128);

// Copies `source` into `target` (room for `targetCount` bytes, terminator included), cutting it to fit. Code
// units above 255 become '?'. A null source gives an empty text.
void copyString16ToAscii(const TChar* source, char8* target, int32 targetCount);

// Number of code units before the terminator.
int32 string16Length(const TChar* text);

}  // namespace Steinberg
