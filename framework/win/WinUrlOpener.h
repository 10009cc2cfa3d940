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

// Only absolute web addresses: http:// or https:// (either case) followed by a host, without blanks, control
// characters or quotes. The shell opens anything else it can name (programs, documents, shares), and a quote
// could end the address inside a handler's command line.
bool IsOpenableWebAddress(const char* url);
