/*
 * Turns a dotted product version into one hex-coded number by joining its digits: "10.7" reads
 * "1070" as hex, 0x1070, and "10.12.6" reads "10126", 0x10126. Reading stops at the first
 * character that is not a hex digit.
 */
#include "framework/mac/rules/MacOSVersion.h"

#include <string>

int ParseProductVersion(const char* productVersion) {
  if (productVersion == nullptr) return 0;
  std::string digits;
  int parts = 1;
  for (const char* c = productVersion; *c != 0; ++c) {
    if (*c == '.') {
      ++parts;
    } else {
      digits += *c;
    }
  }
  // "10.7" stands for 10.7.0: the missing third part is a zero digit.
  if (parts <= 2) digits += '0';
  unsigned value = 0;
  for (char c : digits) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    value = value * 16 + static_cast<unsigned>(digit);
  }
  return static_cast<int>(value);
}
