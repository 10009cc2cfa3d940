/*
 * Implements the system opener with the Internet connection-state query and the shell's "open"
 * verb.
 */
#include "framework/win/WinUrlOpener.h"

#include <shellapi.h>
#include <wininet.h>

bool WinUrlOpener::IsConnected() {
  DWORD how = 0;
  return InternetGetConnectedState(&how, 0) != FALSE;
}

bool WinUrlOpener::Open(HWND owner, const char* url) {
  const auto result = reinterpret_cast<INT_PTR>(ShellExecuteA(owner, "open", url, nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecuteA returns a value above 32 on success.
  return result > 32;
}

WinUrlOpener* WinUrlOpener::SystemOpener() {
  static WinUrlOpener system;
  return &system;
}
