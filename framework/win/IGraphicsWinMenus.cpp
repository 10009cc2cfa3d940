// The editor's pop-up menus as native Win32 menus. GUI thread. TrackPopupMenu runs a modal loop that keeps
// the view's timer and paint messages going, takes the mouse capture for itself (the press that opened the
// menu never sees its release) and posts the chosen command to the view window after the loop ends.
#include "framework/graphics/IPopupMenu.h"
#include "framework/win/IGraphicsWin.h"
#include "framework/win/WinPopupMenu.h"

IPopupMenu* IGraphicsWin::ShowPopupMenu(IPopupMenu* menu, const IRECT* area) {
  // The menu swallows the release of the press that opened it: end that press's gesture here, once the
  // handler that asked for the menu has applied the choice.
  DropMouseCapture();
  if (!menu || !area || !mViewWnd) return nullptr;
  int nextId = 0;
  HMENU native = BuildNativeMenu(menu, &nextId);
  if (!native) return nullptr;
  POINT corner{area->mLeft, area->mBottom};
  ClientToScreen(mViewWnd, &corner);
  IPopupMenu* chosen = nullptr;
  MSG command;
  if (TrackPopupMenu(native, 0, corner.x, corner.y, 0, mViewWnd, nullptr) &&
      PeekMessageA(&command, mViewWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE) && HIWORD(command.wParam) == 0) {
    int entryIndex = -1;
    nextId = 0;
    chosen = FindMenuOwningCommand(LOWORD(command.wParam), &entryIndex, &nextId, menu);
    if (chosen) chosen->mPickedIndex = entryIndex;
  }
  DestroyMenu(native);
  const RECT whole{0, 0, mEditorWidth, mEditorHeight};
  InvalidateRect(mViewWnd, &whole, FALSE);
  return chosen;
}
