// The tooltip window of the Windows editor: one tool covering the view, whose text follows the control the
// pointer rests on. Switched on only when the editor tracks hover and has tooltips on. View window's thread.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

#include <cstdio>

#include "framework/graphics/IControl.h"
#include "framework/win/IGraphicsWin.h"

namespace {

TOOLINFOA ViewTool(HWND view, char* text) {
  TOOLINFOA tool{};
  tool.cbSize = TTTOOLINFOA_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = view;
  tool.uId = reinterpret_cast<UINT_PTR>(view);
  tool.lpszText = text;
  return tool;
}

}  // namespace

bool IGraphicsWin::CreateToolTipWindow() {
  INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
  if (!InitCommonControlsEx(&classes)) return false;
  mTipWnd = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, mViewWnd, nullptr, mModule, nullptr);
  if (!mTipWnd) return false;
  SetWindowPos(mTipWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  char noText[] = "";
  TOOLINFOA tool = ViewTool(mViewWnd, noText);
  SendMessageA(mTipWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
  return true;
}

void IGraphicsWin::CloseToolTipWindow() {
  // Its owner is the host's top-level window, which outlives the view; from another thread the tip's own
  // thread closes it.
  if (mTipWnd && !DestroyWindow(mTipWnd)) PostMessageA(mTipWnd, WM_CLOSE, 0, 0);
  mTipWnd = nullptr;
  mTipShown = false;
  mTipControl = -1;
}

void IGraphicsWin::ForgetInputWindows() {
  mTipWnd = nullptr;
  CloseToolTipWindow();
  ForgetTextEntry();
}

void IGraphicsWin::SetToolTipText(const char* text) {
  if (!mTipWnd) return;
  char bounded[kToolTipRoom] = {};
  if (text) std::snprintf(bounded, sizeof bounded, "%s", text);
  TOOLINFOA tool = ViewTool(mViewWnd, bounded);
  SendMessageA(mTipWnd, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void IGraphicsWin::ShowHoverToolTip() {
  const IControl* control = GetControl(mTipControl);
  if (!control || !control->mHintText) return;
  SetToolTipText(control->mHintText);
  mTipShown = true;
}

void IGraphicsWin::HideToolTip() {
  if (!mTipShown) return;
  SetToolTipText(nullptr);
  mTipShown = false;
}
