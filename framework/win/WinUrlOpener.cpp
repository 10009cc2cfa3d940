#include "framework/win/WinUrlOpener.h"

#include <shellapi.h>
#include <wininet.h>

#include <cctype>
#include <cstring>

namespace {

bool StartsWithIgnoringCase(const char* text, const char* prefix) {
  for (; *prefix; ++text, ++prefix)
    if (std::tolower(static_cast<unsigned char>(*text)) != *prefix) return false;
  return true;
}

}  // namespace

bool WinUrlOpener::IsConnected() {
  DWORD how = 0;
  return InternetGetConnectedState(&how, 0) != FALSE;
}

bool WinUrlOpener::Open(HWND owner, const char* url) {
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", url, nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

WinUrlOpener* WinUrlOpener::SystemOpener() {
  static WinUrlOpener system;
  return &system;
}

bool IsOpenableWebAddress(const char* url) {
  if (!url) return false;
  const char* host = nullptr;
  if (StartsWithIgnoringCase(url, "http://"))
    host = url + 7;
  else if (StartsWithIgnoringCase(url, "https://"))
    host = url + 8;
  if (!host || *host == '\0' || *host == '/') return false;
  for (const char* c = url; *c; ++c) {
    const auto byte = static_cast<unsigned char>(*c);
    if (byte <= ' ' || byte == 0x7F || byte == '"') return false;
  }
  return true;
}
