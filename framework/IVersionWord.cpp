/*
 * Unpacks a version word into its three numbers, then gives them as a decimal number or as
 * "vX.Y.Z" text.
 */
#include "framework/IVersionWord.h"

#include <cstdio>

// Major keeps 16 bits, while minor and fix keep 8 each.
void SplitVersionWord(int word, int* major, int* minor, int* fix) {
  *major = (word >> 16) & 0xFFFF;
  *minor = (word >> 8) & 0xFF;
  *fix = word & 0xFF;
}

int VersionWordToDecimal(int word) {
  int major, minor, fix;
  SplitVersionWord(word, &major, &minor, &fix);
  return major * 10000 + minor * 100 + fix;
}

char* FormatVersionWord(int word, char* out, std::size_t room) {
  int major, minor, fix;
  SplitVersionWord(word, &major, &minor, &fix);
  std::snprintf(out, room, "v%d.%d.%d", major, minor, fix);
  return out;
}
