// A plain embedded child window, as the containers a host nests the editor in; destroyed with its parent.
#pragma once

#include <windows.h>

HWND MakeChildWindow(HWND parent, int x, int y, int width, int height);
// The outer size of a window.
SIZE WindowSize(HWND window);
