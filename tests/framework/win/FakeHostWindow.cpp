/*
 * A gray top-level window stands in for a host, and its class is registered once per process.
 * PumpMessages dispatches this thread's queue for a fixed time, and the mouse helpers inject real
 * input, so windows on this thread see events as they would from a user.
 */
#include "tests/framework/win/FakeHostWindow.h"

namespace {

constexpr const char* kHostClassName = "VbFakeHostWindow";

void RegisterHostClass() {
  // The static initialiser registers the class on the first call only. Later calls do nothing, and
  // a failed registration is not reported.
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH));
    windowClass.lpszClassName = kHostClassName;
    return RegisterClassA(&windowClass) != 0;
  }();
  (void)registered;
}

}  // namespace

FakeHostWindow::FakeHostWindow() {
  RegisterHostClass();
  mWindow = CreateWindowExA(0, kHostClassName, "Fake host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 30, 640, 480, nullptr,
                            nullptr, GetModuleHandleA(nullptr), nullptr);
}

FakeHostWindow::~FakeHostWindow() { Destroy(); }

// Clearing the handle lets the destructor run after an explicit Destroy without destroying a
// window twice.
void FakeHostWindow::Destroy() {
  if (mWindow) DestroyWindow(mWindow);
  mWindow = nullptr;
}

void PumpMessages(int milliseconds, const std::function<void()>& beforeEachRound) {
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(milliseconds);
  while (GetTickCount64() < end) {
    if (beforeEachRound) beforeEachRound();
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    // The wait lasts up to 2 ms for new input, so the loop neither spins nor overshoots the
    // deadline by much.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 2, QS_ALLINPUT);
  }
}

void SendMouseInput(DWORD flags, DWORD data) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  input.mi.mouseData = data;
  SendInput(1, &input, sizeof input);
}

void MovePointerTo(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  // A relative move of zero after SetCursorPos is a real input event, so the window under the
  // pointer gets its mouse move. The 30 ms pump then delivers it.
  SendMouseInput(MOUSEEVENTF_MOVE);
  PumpMessages(30);
}
