#include "framework/win/WinFileFilter.h"

#include <sstream>

WinFileFilter MakeFileFilter(const char* extensions) {
  WinFileFilter made;
  std::istringstream words(extensions ? extensions : "");
  std::string pattern;
  std::string extension;
  // Runs of blanks separate like one: an empty extension would offer "*.", the files without one.
  while (words >> extension) {
    if (made.mDefaultExtension.empty()) made.mDefaultExtension = extension;
    if (!pattern.empty()) pattern += ';';
    pattern += "*." + extension;
  }
  if (pattern.empty()) return made;
  made.mFilter = pattern;
  made.mFilter += '\0';
  made.mFilter += pattern;
  made.mFilter += '\0';
  made.mFilter += '\0';
  return made;
}
