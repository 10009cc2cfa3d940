// The filter of a Win32 file dialog from the editor's list of extensions, separated by blanks ("wav aif"):
// one entry whose shown text and pattern are both "*.wav;*.aif", and the first extension as the default.
// Built in strings of their own size: no list of extensions is cut short.
#pragma once

#include <string>

struct WinFileFilter {
  // Shown text, NUL, pattern, NUL, NUL (the form OPENFILENAME takes); empty when there are no extensions.
  std::string mFilter;
  std::string mDefaultExtension;
};

WinFileFilter MakeFileFilter(const char* extensions);
