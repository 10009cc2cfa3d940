// The Windows editor's pointer, wheel and keys in real windows (Wine with an Xvfb display): messages sent to the
// view, and real input through SendInput, down to the controls' handlers and the host's begin/perform/end.
#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/framework/win/InputRig.h"

namespace {

bool Contains(const Log& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

int CountOf(const Log& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Every begin is followed by its end before the next begin, and nothing is left open.
void ExpectBalanced(const Log& log) {
  std::string open;
  for (const std::string& entry : log) {
    if (entry.rfind("begin ", 0) == 0) {
      EXPECT_EQ("", open) << "begin inside an open edit";
      open = entry.substr(6);
    } else if (entry.rfind("end ", 0) == 0) {
      EXPECT_EQ(open, entry.substr(4)) << "end without its begin";
      open.clear();
    }
  }
  EXPECT_EQ("", open) << "edit left open";
}

void SetAltKey(bool down) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_MENU] = down ? 0x80 : 0;
  SetKeyboardState(keys);
}

class WinInput : public ::testing::Test {
 protected:
  LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) { return SendMessageA(mRig.view, message, wParam, lParam); }

  InputRig mRig;
  Log& mLog = mRig.log;
};

TEST_F(WinInput, MessagesReachTheControlsWithSignedPositionsAndModifiers) {
  const struct {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool alt;
    Log expected;
  } cases[] = {
      {WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, PointParam(30, 40), false, {"begin 0", "press 30 40 LS"}},
      {WM_MOUSEMOVE, MK_LBUTTON, PointParam(30, 35), true, {"drag 30 35 LA", "perform 0 0.55"}},
      // Left of and above the view, while the knob holds the capture.
      {WM_MOUSEMOVE, MK_LBUTTON | MK_CONTROL, PointParam(-5, -7), false, {"drag -5 -7 LC", "perform 0 0.97"}},
      {WM_MOUSEMOVE, MK_LBUTTON, PointParam(-5, -7), false, {}},
      {WM_LBUTTONUP, 0, PointParam(-5, -7), false, {"release -5 -7 -", "end 0"}},
      // The middle button alone moves as no button does: no drag.
      {WM_MOUSEMOVE, MK_MBUTTON, PointParam(40, 40), false, {}},
      {WM_RBUTTONDOWN, MK_RBUTTON, PointParam(110, 30), false, {"begin 1", "press 110 30 R"}},
      {WM_RBUTTONUP, 0, PointParam(110, 30), false, {"release 110 30 -", "end 1"}},
      {WM_LBUTTONDBLCLK, MK_LBUTTON, PointParam(120, 30), false, {"begin 1", "double-click 120 30 L", "end 1"}},
      {WM_LBUTTONUP, 0, PointParam(120, 30), false, {"release 120 30 -"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    SetAltKey(c.alt);
    mLog.clear();
    EXPECT_EQ(0, Send(c.message, c.wParam, c.lParam));
    EXPECT_EQ(c.expected, mLog);
  }
  SetAltKey(false);
  EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(WinInput, TheWheelCountsNotchesAtItsScreenPosition) {
  const POINT screen = mRig.OnScreen(110, 50);
  const struct {
    short delta;
    const char* expected;
  } cases[] = {{120, "wheel 1 110 50 S"}, {-120, "wheel -1 110 50 S"}, {60, "wheel 0 110 50 S"}};
  for (const auto& c : cases) {
    mLog.clear();
    Send(WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(c.delta)), PointParam(screen.x, screen.y));
    EXPECT_TRUE(Contains(mLog, c.expected)) << c.expected;
    ExpectBalanced(mLog);
  }
}

TEST_F(WinInput, TheMiddleButtonEndsWhatItBegins) {
  Send(WM_MBUTTONDOWN, MK_MBUTTON, PointParam(30, 30));
  EXPECT_EQ(mRig.view, GetCapture());
  Send(WM_MBUTTONUP, 0, PointParam(30, 30));
  EXPECT_EQ((Log{"begin 0", "press 30 30 -", "release 30 30 -", "end 0"}), mLog);
  EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(WinInput, LosingTheCaptureEndsTheGesture) {
  FakeHostWindow other;
  Send(WM_LBUTTONDOWN, MK_LBUTTON, PointParam(30, 30));
  Send(WM_MOUSEMOVE, MK_LBUTTON, PointParam(30, 20));
  SetCapture(other.Handle());
  EXPECT_EQ((Log{"begin 0", "press 30 30 L", "drag 30 20 L", "perform 0 0.6", "end 0"}), mLog);
  // The release that follows went elsewhere; one that still arrives owes the host nothing more.
  ReleaseCapture();
  Send(WM_LBUTTONUP, 0, PointParam(30, 20));
  EXPECT_EQ(1, CountOf(mLog, "end 0"));
}

// A control whose press runs a modal menu loop, which takes the mouse and eats the button's release.
class MenuOnPress : public ProbeControl {
 public:
  using ProbeControl::ProbeControl;
  void OnPress(int x, int y, const IPointerState* state) override {
    ProbeControl::OnPress(x, y, state);
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, 1, "Only entry");
    // Dismissed from inside its own loop.
    const UINT_PTR timer = SetTimer(nullptr, 0, 150, [](HWND, UINT, UINT_PTR, DWORD) { EndMenu(); });
    POINT at{x, y};
    ClientToScreen(static_cast<HWND>(Editor()->NativeView()), &at);
    TrackPopupMenu(menu, 0, at.x, at.y, 0, static_cast<HWND>(Editor()->NativeView()), nullptr);
    KillTimer(nullptr, timer);
    DestroyMenu(menu);
  }
};

TEST_F(WinInput, AMenuThatSwallowsTheReleaseStillEndsTheEdit) {
  mRig.editor->AddControl(new MenuOnPress(&mRig.plug, IRECT(250, 100, 290, 140), kCount, &mLog));
  MovePointerTo(mRig.OnScreen(260, 110));
  mLog.clear();
  SendMouseInput(MOUSEEVENTF_LEFTDOWN);
  SendMouseInput(MOUSEEVENTF_LEFTUP);
  PumpMessages(400);
  EXPECT_EQ(1, CountOf(mLog, "begin 1"));
  EXPECT_EQ(1, CountOf(mLog, "end 1"));
  ExpectBalanced(mLog);
}

TEST_F(WinInput, RealInputDragsAKnobInOneEdit) {
  MovePointerTo(mRig.OnScreen(50, 60));
  mLog.clear();
  SendMouseInput(MOUSEEVENTF_LEFTDOWN);
  PumpMessages(30);
  for (int y = 55; y >= 40; y -= 5) MovePointerTo(mRig.OnScreen(50, y));
  SendMouseInput(MOUSEEVENTF_LEFTUP);
  PumpMessages(30);
  ASSERT_FALSE(mLog.empty());
  EXPECT_EQ("begin 0", mLog.front());
  EXPECT_EQ("press 50 60 L", mLog[1]);
  EXPECT_EQ("end 0", mLog.back());
  EXPECT_TRUE(Contains(mLog, "perform 0 0.7"));
  ExpectBalanced(mLog);
  EXPECT_DOUBLE_EQ(0.7, mRig.knob->mNormValue);
}

TEST_F(WinInput, RealInputDoubleClicksAndMiddleClicks) {
  MovePointerTo(mRig.OnScreen(120, 40));
  mLog.clear();
  for (int click = 0; click < 2; ++click) {
    SendMouseInput(MOUSEEVENTF_LEFTDOWN);
    SendMouseInput(MOUSEEVENTF_LEFTUP);
  }
  PumpMessages(60);
  EXPECT_TRUE(Contains(mLog, "double-click 120 40 L"));
  // The second press arrives as the double-click.
  EXPECT_EQ(1, CountOf(mLog, "press 120 40 L"));
  ExpectBalanced(mLog);

  mLog.clear();
  SendMouseInput(MOUSEEVENTF_MIDDLEDOWN);
  SendMouseInput(MOUSEEVENTF_MIDDLEUP);
  PumpMessages(60);
  EXPECT_EQ((Log{"begin 1", "press 120 40 -", "release 120 40 -", "end 1"}), mLog);
  EXPECT_EQ(nullptr, GetCapture());
}

// The host's top-level window, recording the keys it is sent; it may send each key back to the view.
class RecordingRoot {
 public:
  explicit RecordingRoot(HWND root) : mRoot(root) {
    sSelf = this;
    mOriginal = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(root, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
  }
  ~RecordingRoot() {
    SetWindowLongPtrA(mRoot, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(mOriginal));
    sSelf = nullptr;
  }
  Log mKeys;
  HWND mSendsBackTo = nullptr;

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYDOWN || message == WM_KEYUP) {
      sSelf->mKeys.push_back((message == WM_KEYDOWN ? "down " : "up ") + std::to_string(wParam));
      if (sSelf->mSendsBackTo) SendMessageA(sSelf->mSendsBackTo, message, wParam, lParam);
      return 0;
    }
    return CallWindowProcA(sSelf->mOriginal, window, message, wParam, lParam);
  }
  HWND mRoot;
  WNDPROC mOriginal = nullptr;
  static RecordingRoot* sSelf;
};

RecordingRoot* RecordingRoot::sSelf = nullptr;

TEST_F(WinInput, MappedKeysGoToTheEditorAndTheRestToTheHostOnce) {
  RecordingRoot root(mRig.host.Handle());
  // Over the knob, which takes every key it is given.
  SetCursorPos(mRig.OnScreen(40, 40).x, mRig.OnScreen(40, 40).y);
  const struct {
    UINT message;
    WPARAM key;
    const char* editor;
    const char* host;
  } cases[] = {
      {WM_KEYDOWN, '7', "key 12", nullptr},     {WM_KEYDOWN, 'Q', "key 31", nullptr},
      {WM_KEYDOWN, VK_SPACE, "key 0", nullptr}, {WM_KEYDOWN, VK_F5, nullptr, "down 116"},
      {WM_KEYDOWN, VK_TAB, nullptr, "down 9"},  {WM_KEYUP, '7', nullptr, "up 55"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    mLog.clear();
    root.mKeys.clear();
    Send(c.message, c.key, 1);
    EXPECT_EQ(c.editor ? Log{c.editor} : Log{}, mLog);
    EXPECT_EQ(c.host ? Log{c.host} : Log{}, root.mKeys);
  }
  // A key the knob does not use goes on to the host as well; one the host sends back is not sent again.
  mRig.knob->mTakesKeys = false;
  root.mSendsBackTo = mRig.view;
  root.mKeys.clear();
  Send(WM_KEYDOWN, 'Q', 1);
  Send(WM_KEYDOWN, VK_F5, 1);
  EXPECT_EQ((Log{"down 81", "down 116"}), root.mKeys);
}

TEST_F(WinInput, TheToolTipFollowsTheHoveredControl) {
  mRig.editor->CloseEditorView();
  mRig.editor->SwitchOnToolTips();
  mRig.knob->mHintText = "Gain of the input";
  auto* view = static_cast<HWND>(mRig.editor->OpenEditorView(mRig.host.Handle()));
  ASSERT_NE(nullptr, view);
  HWND tip = mRig.editor->ToolTipWindow();
  ASSERT_NE(nullptr, tip);
  char className[64] = {};
  GetClassNameA(tip, className, sizeof className);
  EXPECT_STREQ("tooltips_class32", className);
  // A child cannot own a window: its top-level window becomes the owner.
  EXPECT_EQ(GetAncestor(view, GA_ROOT), GetWindow(tip, GW_OWNER));

  auto tipText = [&] {
    char text[IGraphicsWin::kToolTipRoom] = {};
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    tool.hwnd = view;
    tool.uId = reinterpret_cast<UINT_PTR>(view);
    tool.lpszText = text;
    SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    return std::string(text);
  };
  SendMessageA(view, WM_MOUSEMOVE, 0, PointParam(40, 40));
  SendMessageA(view, WM_MOUSEHOVER, 0, PointParam(40, 40));
  EXPECT_EQ("Gain of the input", tipText());
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(40, 40));
  SendMessageA(view, WM_LBUTTONUP, 0, PointParam(40, 40));
  EXPECT_EQ("", tipText());
  mRig.editor->CloseEditorView();
  EXPECT_FALSE(IsWindow(tip));
}

}  // namespace
