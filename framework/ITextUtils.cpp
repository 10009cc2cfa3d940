/*
 * Small text helpers for fixed char fields and generated source: bounded copies that always
 * terminate, a blank test, and C++ string-literal escaping used for dumped preset names.
 */
#include "framework/ITextUtils.h"

#include <cctype>
#include <cstdio>
#include <cstring>

void CopyTruncated(char* out, std::size_t room, const char* text) {
  if (!out || room == 0) return;
  std::size_t n = text ? std::strlen(text) : 0;
  // One byte is left for the terminator.
  if (n > room - 1) n = room - 1;
  if (n) std::memcpy(out, text, n);
  out[n] = '\0';
}

void LowerCaseCopy(char* out, std::size_t room, const char* text) {
  if (!out || room == 0) return;
  std::size_t i = 0;
  for (; text && text[i] && i + 1 < room; ++i)
    out[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
  out[i] = '\0';
}

bool IsBlankChar(int c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; }

std::string EscapeForCppString(const char* text) {
  std::string escaped;
  for (const char* c = text; c && *c; ++c) {
    const unsigned char byte = static_cast<unsigned char>(*c);
    if (byte == '\\' || byte == '"') {
      escaped += '\\';
      escaped += *c;
    } else if (byte >= 0x20 && byte < 0x7F) {
      escaped += *c;
    } else {
      // Holds a backslash, three octal digits and the terminator, since 0xFF is "\377".
      char octal[5];
      std::snprintf(octal, sizeof octal, "\\%03o", byte);
      escaped += octal;
    }
  }
  return escaped;
}
