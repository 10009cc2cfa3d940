/*
 * Runs a test's steps from a thread timer while a menu's or dialog's modal loop holds the thread,
 * and finds this thread's visible menus and dialogs by class and title. The constructor makes
 * itself the one active script and starts a 40 ms timer with no window. Each tick runs the current
 * step until it reports success, or, once 15 seconds have passed, closes any open menu or dialog
 * and marks the script rescued. The destructor stops the timer and clears the active script, so
 * only one script can run at a time.
 */
#include "tests/framework/win/ModalScript.h"

#include <utility>

namespace {

constexpr UINT kTickMilliseconds = 40;
constexpr ULONGLONG kRescueAfterMilliseconds = 15000;

// The inputs and the result of one search, carried through the LPARAM of EnumThreadWindows.
struct WindowSearch {
  const char* className;
  const char* title;
  HWND found;
};

// Returning TRUE moves on to the next window; FALSE stops the enumeration at the first visible
// window whose class matches and, when a title is given, whose text matches too.
BOOL CALLBACK MatchWindow(HWND window, LPARAM searchParam) {
  auto* search = reinterpret_cast<WindowSearch*>(searchParam);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (!IsWindowVisible(window) || std::string(name) != search->className) return TRUE;
  if (search->title && WindowText(window) != search->title) return TRUE;
  search->found = window;
  return FALSE;
}

}  // namespace

// The script the ticks act on; the timer callback gets no pointer of its own, so it reaches its
// object only through this.
ModalScript* ModalScript::sActive = nullptr;

ModalScript::ModalScript(std::vector<Step> steps)
    : mSteps(std::move(steps)), mDeadline(GetTickCount64() + kRescueAfterMilliseconds) {
  sActive = this;
  mTimer = SetTimer(nullptr, 0, kTickMilliseconds, Tick);
}

ModalScript::~ModalScript() {
  KillTimer(nullptr, mTimer);
  sActive = nullptr;
}

void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR, DWORD) {
  if (!sActive) return;
  if (GetTickCount64() > sActive->mDeadline)
    sActive->CloseWhatIsOpen();
  else
    sActive->RunNextStep();
}

void ModalScript::RunNextStep() {
  // A step that returns false stays current and is tried again at the next tick, so a step can
  // wait for its menu or dialog to appear.
  if (!Finished() && mSteps[mNext]()) ++mNext;
}

// A menu and a dialog can both be open, so both are looked for. The dialog gets a cancel and a
// close, posted rather than sent, so this callback returns to the modal loop before they are
// handled.
void ModalScript::CloseWhatIsOpen() {
  if (FindThreadWindow("#32768")) {
    mRescued = true;
    EndMenu();
  }
  if (HWND dialog = FindThreadWindow("#32770")) {
    mRescued = true;
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    PostMessageA(dialog, WM_CLOSE, 0, 0);
  }
}

HWND FindThreadWindow(const char* className, const char* title) {
  WindowSearch search{className, title, nullptr};
  EnumThreadWindows(GetCurrentThreadId(), MatchWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::string WindowText(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

ModalScript::Step PressMenuKey(UINT key) {
  return [key] {
    HWND menu = FindThreadWindow("#32768");
    if (!menu) return false;
    PostMessageA(menu, WM_KEYDOWN, key, 1);
    return true;
  };
}

ModalScript::Step AnswerDialog(const char* title, int commandId, HWND* owner) {
  return [title, commandId, owner] {
    HWND dialog = FindThreadWindow("#32770", title);
    if (!dialog) return false;
    if (owner) *owner = GetWindow(dialog, GW_OWNER);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(commandId, BN_CLICKED), 0);
    return true;
  };
}
