// A host's top-level window for the editor tests, with a caption and a border, and message pumping that
// runs for a while rather than a number of messages.
#pragma once

#include <windows.h>

#include <functional>

class FakeHostWindow {
 public:
  FakeHostWindow();
  ~FakeHostWindow();
  FakeHostWindow(const FakeHostWindow&) = delete;
  FakeHostWindow& operator=(const FakeHostWindow&) = delete;

  HWND Handle() const { return mWindow; }
  // Destroys the window now, as a host that closes without removing the editor's view.
  void Destroy();

 private:
  HWND mWindow = nullptr;
};

// Dispatches this thread's messages for the given time; beforeEachRound runs before each round of them.
void PumpMessages(int milliseconds, const std::function<void()>& beforeEachRound = nullptr);

// Real mouse input: one SendInput event (MOUSEEVENTF_ flags, with the wheel's or X button's data).
void SendMouseInput(DWORD flags, DWORD data = 0);
// Moves the pointer to a screen point as the user does, so that the window under it sees the move, and lets
// the move arrive.
void MovePointerTo(POINT screen);
