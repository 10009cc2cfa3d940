#pragma once

#include <cstddef>
#include <string>

// Copies text into a fixed field of `room` bytes, cutting it to room - 1 characters and always
// terminating it. A null text gives an empty field.
void CopyTruncated(char* out, std::size_t room, const char* text);

// Copies text in lower case into out (room bytes, always terminated, cut to room - 1 characters).
// Characters are converted as unsigned values, so bytes above 0x7F are passed through safely.
void LowerCaseCopy(char* out, std::size_t room, const char* text);

// True for tab, line feed, carriage return and space only.
bool IsBlankChar(int c);

// The text as the inside of a C++ string literal: backslash and double quote escaped, every byte outside
// printable ASCII as a three-digit octal escape (which no following character can extend). Null gives "".
std::string EscapeForCppString(const char* text);
