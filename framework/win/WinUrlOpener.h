// What the editor needs from the system to open a web address: whether the machine is online and the shell's
// launch of the address's registered handler. Tests put a recording one in its place, so none of them ever
// starts a browser. GUI thread.
#pragma once

#include <windows.h>

class WinUrlOpener {
 public:
  virtual ~WinUrlOpener() = default;
  virtual bool IsConnected();
  // True when the shell started a handler for the address.
  virtual bool Open(HWND owner, const char* url);

  // The opener the editors use unless one is set.
  static WinUrlOpener* SystemOpener();
};
