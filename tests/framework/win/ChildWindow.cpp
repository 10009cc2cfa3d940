/*
 * Creates visible "STATIC" child windows inside a parent, and measures any window's outer size
 * from its screen rectangle.
 */
#include "tests/framework/win/ChildWindow.h"

HWND MakeChildWindow(HWND parent, int x, int y, int width, int height) {
  return CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, x, y, width, height, parent, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

SIZE WindowSize(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  return SIZE{outer.right - outer.left, outer.bottom - outer.top};
}
