// Acting on the menus and dialogs a test opens, from inside their modal loops: the steps run one at a time from
// a thread timer, which every modal loop of the thread dispatches. A step returns true once it has acted and is
// tried again at the next tick otherwise. Whatever menu or dialog is still open after 15 seconds is closed,
// and the script reports it, so a wrong answer fails a test instead of hanging it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

class ModalScript {
 public:
  using Step = std::function<bool()>;

  explicit ModalScript(std::vector<Step> steps = {});
  ~ModalScript();
  ModalScript(const ModalScript&) = delete;
  ModalScript& operator=(const ModalScript&) = delete;

  bool Finished() const { return mNext == mSteps.size(); }
  // A menu or dialog had to be closed because the script did not close it.
  bool Rescued() const { return mRescued; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
  void RunNextStep();
  void CloseWhatIsOpen();

  static ModalScript* sActive;
  std::vector<Step> mSteps;
  size_t mNext = 0;
  bool mRescued = false;
  UINT_PTR mTimer = 0;
  ULONGLONG mDeadline = 0;
};

// A visible top-level window of this thread with the class ("#32768" a menu, "#32770" a dialog) and, when one is
// given, the title; null when there is none.
HWND FindThreadWindow(const char* className, const char* title = nullptr);
std::string WindowText(HWND window);

// Steps: a key pressed in the open menu; a command (IDOK, IDNO, ...) given to the open dialog with the title (any
// dialog when null), noting the dialog's owner when asked.
ModalScript::Step PressMenuKey(UINT key);
ModalScript::Step AnswerDialog(const char* title, int commandId, HWND* owner = nullptr);
