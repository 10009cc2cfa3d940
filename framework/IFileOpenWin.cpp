// Windows: the narrow fopen reads a path in the ANSI code page, which cannot name every file; the path is
// converted from UTF-8 and opened as a wide string.
#include <windows.h>

#include <string>

#include "framework/IFileAccess.h"

namespace {

std::wstring WideFromUtf8(const char* text) {
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
  if (length <= 0) return std::wstring();
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, &wide[0], length) != length) return std::wstring();
  wide.resize(static_cast<std::size_t>(length - 1));  // the converted terminator
  return wide;
}

}  // namespace

std::FILE* OpenFileUtf8(const char* path, const char* mode) {
  if (!path || !path[0] || !mode) return nullptr;
  const std::wstring widePath = WideFromUtf8(path);
  const std::wstring wideMode = WideFromUtf8(mode);
  if (widePath.empty() || wideMode.empty()) return nullptr;
  return _wfopen(widePath.c_str(), wideMode.c_str());
}
