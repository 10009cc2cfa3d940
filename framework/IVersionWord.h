#pragma once

#include <cstddef>

// A version word packs major << 16 | minor << 8 | fix (1.1.1 = 0x10101).
void SplitVersionWord(int word, int* major, int* minor, int* fix);

// major * 10000 + minor * 100 + fix (0x10101 gives 10101).
int VersionWordToDecimal(int word);

// "v%d.%d.%d" of the word into out (room bytes).
char* FormatVersionWord(int word, char* out, std::size_t room);
