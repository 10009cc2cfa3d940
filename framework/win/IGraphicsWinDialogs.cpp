// The system's dialogs for the Windows editor: the alert box (owned by the host's top-level window), the file
// and colour dialogs, the confirmation and failure boxes of opening a web address, and reading the clipboard.
// GUI thread; every dialog runs a modal loop, during which the view's timer and paint messages go on.
#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <climits>
#include <cwchar>

#include "framework/graphics/IWebAddress.h"
#include "framework/win/IGraphicsWin.h"
#include "framework/win/WinFileFilter.h"

namespace {

// The file dialog's name buffer; it takes names of up to 255 characters.
constexpr DWORD kFileNameRoom = 256;
constexpr int kClassNameRoom = 128;
constexpr int kCustomColourCount = 16;

void ReadWindowClassName(HWND window, std::string* name) {
  char text[kClassNameRoom] = {};
  const int length = GetClassNameA(window, text, kClassNameRoom);
  name->assign(text, static_cast<size_t>(std::max(length, 0)));
}

UINT_PTR CALLBACK ColourDialogHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto* choose = reinterpret_cast<const CHOOSECOLORA*>(lParam);
    const auto* prompt = reinterpret_cast<const char*>(choose->lCustData);
    if (prompt) SetWindowTextA(dialog, prompt);
  }
  return 0;
}

BYTE ColourChannel(int value) { return static_cast<BYTE>(std::clamp(value, 0, 255)); }

// UTF-8 of at most length wide characters.
bool WideToUtf8(const wchar_t* wide, size_t length, std::string* text) {
  if (length == 0) return true;
  const int wideLength = static_cast<int>(std::min<size_t>(length, INT_MAX));
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return false;
  std::string converted(static_cast<size_t>(size), '\0');
  if (WideCharToMultiByte(CP_UTF8, 0, wide, wideLength, &converted[0], size, nullptr, nullptr) != size) return false;
  *text = std::move(converted);
  return true;
}

}  // namespace

int IGraphicsWin::ShowAlertBox(const char* text, const char* caption, int type) {
  return MessageBoxA(HostMainWindow(), text, caption, static_cast<UINT>(type));
}

HWND IGraphicsWin::HostMainWindow() {
  // A host may close its window and later give the editor another: a kept window that is gone is sought again.
  if (mHostMainWnd && IsWindow(mHostMainWnd)) return mHostMainWnd;
  mHostMainWnd = nullptr;
  if (mHostParentWnd && IsWindow(mHostParentWnd)) {
    HWND window = mHostParentWnd;
    while (HWND parent = GetParent(window)) window = parent;
    mHostMainWnd = window;
    ReadWindowClassName(window, &mHostMainClass);
    return mHostMainWnd;
  }
  if (!mHostMainClass.empty()) {
    mProcessId = GetCurrentProcessId();
    EnumWindows(FindHostWindowCallback, reinterpret_cast<LPARAM>(this));
  }
  return mHostMainWnd;
}

BOOL CALLBACK IGraphicsWin::FindHostWindowCallback(HWND window, LPARAM editor) {
  auto* self = reinterpret_cast<IGraphicsWin*>(editor);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  if (process != self->mProcessId) return TRUE;
  std::string name;
  ReadWindowClassName(window, &name);
  if (name != self->mHostMainClass) return TRUE;
  self->mHostMainWnd = window;
  return FALSE;
}

void IGraphicsWin::AskForFile(std::string* file, int action, std::string* folder, const char* extensions) {
  if (!file || !folder) return;
  if (!HasOpenView()) {
    file->clear();
    return;
  }
  char chosen[kFileNameRoom] = {};
  file->copy(chosen, kFileNameRoom - 1);
  if (folder->empty()) GetDesktopFolder(folder);
  const WinFileFilter filter = MakeFileFilter(extensions);

  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = mViewWnd;
  dialog.lpstrFile = chosen;
  dialog.nMaxFile = kFileNameRoom - 1;
  dialog.lpstrInitialDir = folder->c_str();
  if (!filter.mFilter.empty()) {
    dialog.lpstrFilter = filter.mFilter.c_str();
    dialog.lpstrDefExt = filter.mDefaultExtension.c_str();
  }
  const bool saving = action == 1;
  dialog.Flags = saving ? OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT : OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
  const BOOL answered = saving ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  file->clear();
  if (!answered) return;
  chosen[kFileNameRoom - 1] = '\0';
  *file = chosen;
  const size_t lastSeparator = file->find_last_of("\\/");
  if (lastSeparator != std::string::npos) *folder = file->substr(0, lastSeparator + 1);
}

bool IGraphicsWin::AskForColour(IColor* colour, const char* prompt) {
  if (!colour || !mViewWnd) return false;
  if (!mCustomColours) mCustomColours = std::make_unique<COLORREF[]>(kCustomColourCount);
  CHOOSECOLORA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = mViewWnd;
  choose.rgbResult = RGB(ColourChannel(colour->mRed), ColourChannel(colour->mGreen), ColourChannel(colour->mBlue));
  choose.lpCustColors = mCustomColours.get();
  choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK | CC_SOLIDCOLOR | CC_ANYCOLOR;
  choose.lCustData = reinterpret_cast<LPARAM>(prompt);
  choose.lpfnHook = ColourDialogHook;
  if (!ChooseColorA(&choose)) return false;
  colour->mRed = GetRValue(choose.rgbResult);
  colour->mGreen = GetGValue(choose.rgbResult);
  colour->mBlue = GetBValue(choose.rgbResult);
  return true;
}

bool IGraphicsWin::LaunchURL(const char* url, const char* title, const char* confirmText, const char* failureText) {
  // An address the rule refuses cannot be opened: the user hears so as for any other that fails, without first
  // being asked to confirm a page that will never show.
  if (IsOpenableWebAddress(url)) {
    if (confirmText && MessageBoxA(mViewWnd, confirmText, title, MB_YESNO) != IDYES) return false;
    if (mUrlOpener->IsConnected() && mUrlOpener->Open(mViewWnd, url)) return true;
  }
  if (failureText) MessageBoxA(mViewWnd, failureText, title, MB_OK);
  return false;
}

bool IGraphicsWin::ReadClipboardText(std::string* text) {
  if (!text) return false;
  text->clear();
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(mViewWnd)) return false;
  bool read = false;
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* wide = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  if (wide) {
    // Whoever put the text there need not have ended it inside its block: read no further than the block.
    const size_t room = GlobalSize(data) / sizeof(wchar_t);
    read = WideToUtf8(wide, wcsnlen(wide, room), text);
    GlobalUnlock(data);
  }
  CloseClipboard();
  return read;
}
