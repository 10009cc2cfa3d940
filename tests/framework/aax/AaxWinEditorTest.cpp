// The AAX editor object under Wine with the real Windows back end, driven by our mini AAX host as a host drives
// it: the effect registered, an instance created and initialised, the editor object made through the module's
// procedure and handed a view container whose native view is the host's window. Input arrives as window
// messages; waits run the message loop for a while and accept a range of timings.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/aax/AAXEffectDescription.h"
#include "framework/aax/IPlugAAX.h"
#include "framework/win/IGraphicsWin.h"
#include "platform/raster/RasterSysBitmap.h"
#include "tests/framework/win/FakeHostWindow.h"
#include "tests/support/aaxhost/MiniAaxHost.h"

namespace {

constexpr int kEditorWidth = 400;
constexpr int kEditorHeight = 280;
// The Effect Amount knob (host parameter "3"): 128-pixel frames placed at (136, 61).
constexpr int kKnobX = 200;
constexpr int kKnobY = 125;
constexpr RECT kKnobArea{136, 61, 264, 189};
constexpr int kEffectAmount = 2;
// The longest wait for a paint: generous, since a loaded machine runs the suites side by side.
constexpr int kPatience = 5000;

// Runs the message loop until the condition holds or the time is up; the milliseconds it took, or -1.
int PumpUntil(const std::function<bool()>& condition, int milliseconds) {
  const ULONGLONG start = GetTickCount64();
  bool met = condition();
  while (!met && GetTickCount64() - start < static_cast<ULONGLONG>(milliseconds)) {
    PumpMessages(5);
    met = condition();
  }
  return met ? static_cast<int>(GetTickCount64() - start) : -1;
}

bool ClassRegisteredFor(HINSTANCE module) {
  WNDCLASSA info{};
  return GetClassInfoA(module, IGraphicsWin::kWindowClassName, &info) != 0;
}

int ViewWindowsIn(HWND parent) {
  int count = 0;
  for (HWND child = FindWindowExA(parent, nullptr, IGraphicsWin::kWindowClassName, nullptr); child;
       child = FindWindowExA(parent, child, IGraphicsWin::kWindowClassName, nullptr))
    ++count;
  return count;
}

// A bitmap's pixels, RGB only, top row first.
std::vector<std::uint32_t> RgbPixels(const RasterBitmap& bitmap) {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < bitmap.Height(); ++y)
    for (int x = 0; x < bitmap.Width(); ++x) pixels.push_back(bitmap.Row(y)[x] & 0xFFFFFF);
  return pixels;
}

// What the screen shows of a window's client area.
std::vector<std::uint32_t> ScreenPixels(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  RasterSysBitmap screen(client.right, client.bottom);
  HDC windowDC = GetDC(window);
  BitBlt(static_cast<HDC>(screen.DeviceContext()), 0, 0, client.right, client.bottom, windowDC, 0, 0, SRCCOPY);
  ReleaseDC(window, windowDC);
  GdiFlush();
  return RgbPixels(screen);
}

// The smallest rectangle around the pixels that differ; empty when none does.
RECT ChangedArea(const std::vector<std::uint32_t>& before, const std::vector<std::uint32_t>& after, int width) {
  RECT area{width, static_cast<LONG>(before.size()), 0, 0};
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
    if (before[i] == after[i]) continue;
    const LONG x = static_cast<LONG>(i % static_cast<std::size_t>(width));
    const LONG y = static_cast<LONG>(i / static_cast<std::size_t>(width));
    area =
        RECT{std::min(area.left, x), std::min(area.top, y), std::max(area.right, x + 1), std::max(area.bottom, y + 1)};
  }
  return area;
}

LPARAM At(int x, int y) { return MAKELPARAM(x, y); }

class AaxWinEditor : public ::testing::Test {
 protected:
  static MiniAaxHost& Host() {
    static MiniAaxHost host(GetEffectDescriptions);
    return host;
  }

  AaxWinEditor() { mContainer.mNative = mHostWindow.Handle(); }

  void TearDown() override {
    mGui.reset();
    mInstance.reset();
    EXPECT_EQ(0, IGraphicsWin::OpenViewCount());
    EXPECT_FALSE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
  }

  // The editor the plug-in made on the platform's factory, seen from inside the test program.
  IGraphicsWin* Editor() const {
    auto* plug = dynamic_cast<IPlugAAX*>(mInstance->Parameters());
    return plug ? dynamic_cast<IGraphicsWin*>(plug->GetEditor()) : nullptr;
  }
  HWND View() const { return FindWindowExA(mHostWindow.Handle(), nullptr, IGraphicsWin::kWindowClassName, nullptr); }
  // The host's view of the parameter: its value in the state chunk.
  double EffectAmount() const { return mInstance->SaveChunk().Doubles().at(kEffectAmount); }
  bool ScreenShowsTheSurface() const {
    return ScreenPixels(static_cast<HWND>(Editor()->NativeView())) == RgbPixels(*Editor()->Surface());
  }

  FakeHostWindow mHostWindow;
  HostViewContainer mContainer;
  std::unique_ptr<AaxHostInstance> mInstance = Host().NewInstance(2);
  std::unique_ptr<AAX_IEffectGUI> mGui = Host().NewEditor(*mInstance);
};

TEST_F(AaxWinEditor, OpensAsAChildOfTheHostWindowAndTheTimerPaintsIt) {
  ASSERT_NE(nullptr, mGui);
  ASSERT_NE(nullptr, Editor());
  AAX_Point size;
  EXPECT_EQ(AAX_SUCCESS, mGui->GetViewSize(&size));
  EXPECT_EQ(kEditorWidth, size.horz);
  EXPECT_EQ(kEditorHeight, size.vert);
  EXPECT_EQ(nullptr, View());
  EXPECT_FALSE(ClassRegisteredFor(GetModuleHandleA(nullptr)));

  mGui->SetViewContainer(&mContainer);
  const HWND view = View();
  ASSERT_NE(nullptr, view);
  EXPECT_EQ(view, Editor()->NativeView());
  EXPECT_EQ(mHostWindow.Handle(), GetParent(view));
  EXPECT_TRUE(GetWindowLongPtrA(view, GWL_STYLE) & WS_CHILD);
  EXPECT_TRUE(IsWindowVisible(view));
  RECT client{};
  GetClientRect(view, &client);
  EXPECT_EQ(kEditorWidth, client.right);
  EXPECT_EQ(kEditorHeight, client.bottom);
  // The class belongs to the module that holds the editor.
  EXPECT_TRUE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
  EXPECT_EQ(1, IGraphicsWin::OpenViewCount());

  const int settled = PumpUntil([&] { return ScreenShowsTheSurface(); }, kPatience);
  EXPECT_GE(settled, 0) << "the screen never showed the editor";
  const std::vector<std::uint32_t> before = ScreenPixels(view);

  // A host value reaches the knob's frame through the redraw tick, not at once.
  ASSERT_EQ(AAX_SUCCESS, mInstance->Parameters()->UpdateParameterNormalizedValue("3", 1.0, 0));
  EXPECT_EQ(before, ScreenPixels(view));
  const int repainted = PumpUntil([&] { return ScreenPixels(view) != before; }, kPatience);
  EXPECT_GE(repainted, 0) << "no tick repainted the knob";
  PumpMessages(100);
  const RECT changed = ChangedArea(before, ScreenPixels(view), kEditorWidth);
  EXPECT_GE(changed.left, kKnobArea.left);
  EXPECT_GE(changed.top, kKnobArea.top);
  EXPECT_LE(changed.right, kKnobArea.right);
  EXPECT_LE(changed.bottom, kKnobArea.bottom);
  EXPECT_TRUE(ScreenShowsTheSurface());

  mGui->SetViewContainer(nullptr);
  EXPECT_FALSE(IsWindow(view));
  EXPECT_EQ(nullptr, Editor()->NativeView());
}

TEST_F(AaxWinEditor, AfterTheHostDeletesTheViewNothingReachesItsContainer) {
  mGui->SetViewContainer(&mContainer);
  const HWND view = View();
  ASSERT_NE(nullptr, view);
  // A press still in the queue when the host deletes the view.
  PostMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, At(kKnobX, kKnobY));
  PostMessageA(view, WM_LBUTTONUP, 0, At(kKnobX, kKnobY));
  mGui->SetViewContainer(nullptr);
  EXPECT_FALSE(IsWindow(view));
  EXPECT_FALSE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
  PumpMessages(100);

  RECT hostBefore{};
  GetWindowRect(mHostWindow.Handle(), &hostBefore);
  Editor()->ChangeEditorSize(kEditorWidth + 20, kEditorHeight + 10);
  PumpMessages(50);
  RECT hostAfter{};
  GetWindowRect(mHostWindow.Handle(), &hostAfter);
  EXPECT_TRUE(mContainer.mLog.empty()) << mContainer.mLog.front();
  EXPECT_TRUE(mInstance->mAutomation.mLog.empty());
  EXPECT_TRUE(EqualRect(&hostBefore, &hostAfter));
}

TEST_F(AaxWinEditor, OpensAgainInTheSameHostWindowAfterItWasDeleted) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    mGui->SetViewContainer(&mContainer);
    const HWND view = View();
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(1, ViewWindowsIn(mHostWindow.Handle()));
    EXPECT_TRUE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
    EXPECT_GE(PumpUntil([&] { return ScreenShowsTheSurface(); }, kPatience), 0);
    mGui->SetViewContainer(nullptr);
    EXPECT_EQ(0, ViewWindowsIn(mHostWindow.Handle()));
    EXPECT_FALSE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
  }
}

TEST_F(AaxWinEditor, AContainerWhoseWindowIsGoneOpensNothingAndIsNotKept) {
  FakeHostWindow gone;
  HostViewContainer stale;
  stale.mNative = gone.Handle();
  gone.Destroy();
  mGui->SetViewContainer(&stale);
  EXPECT_EQ(nullptr, Editor()->NativeView());
  EXPECT_EQ(nullptr, Editor()->HostViewContainer());
  EXPECT_EQ(0, IGraphicsWin::OpenViewCount());
  EXPECT_FALSE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
  Editor()->ChangeEditorSize(kEditorWidth + 20, kEditorHeight + 10);
  EXPECT_TRUE(stale.mLog.empty());

  // The host's next container with a window works as ever.
  mGui->SetViewContainer(&mContainer);
  EXPECT_EQ(1, ViewWindowsIn(mHostWindow.Handle()));
  mGui->SetViewContainer(nullptr);
}

TEST_F(AaxWinEditor, AnotherContainerWithoutClearingTheFirstMovesTheViewIntoItsWindow) {
  FakeHostWindow otherWindow;
  HostViewContainer other;
  other.mNative = otherWindow.Handle();
  mGui->SetViewContainer(&mContainer);
  ASSERT_EQ(1, ViewWindowsIn(mHostWindow.Handle()));
  mGui->SetViewContainer(&other);
  EXPECT_EQ(0, ViewWindowsIn(mHostWindow.Handle()));
  EXPECT_EQ(1, ViewWindowsIn(otherWindow.Handle()));
  EXPECT_EQ(1, IGraphicsWin::OpenViewCount());
  EXPECT_GE(PumpUntil([&] { return ScreenShowsTheSurface(); }, kPatience), 0);
  // Only the container in use hears of a new size.
  Editor()->ChangeEditorSize(kEditorWidth + 20, kEditorHeight + 10);
  EXPECT_TRUE(mContainer.mLog.empty());
  EXPECT_EQ(std::vector<std::string>{"size 420x290"}, other.mLog);
  mGui->SetViewContainer(nullptr);
  EXPECT_EQ(0, ViewWindowsIn(otherWindow.Handle()));
}

// The host's window takes the last view with it while the class cannot go yet; removing the view later must
// unregister it, or it keeps a window procedure in a module that the host may unload.
TEST_F(AaxWinEditor, AHostThatDestroysItsWindowBeforeDeletingTheViewLeavesNothingBehind) {
  mGui->SetViewContainer(&mContainer);
  const HWND view = View();
  ASSERT_NE(nullptr, view);
  mHostWindow.Destroy();
  EXPECT_FALSE(IsWindow(view));
  EXPECT_EQ(nullptr, Editor()->NativeView());
  mGui->SetViewContainer(nullptr);
  EXPECT_EQ(0, IGraphicsWin::OpenViewCount());
  EXPECT_FALSE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
}

TEST_F(AaxWinEditor, TheClassIsUnregisteredWhenTheLastInstanceClosesItsEditor) {
  FakeHostWindow otherWindow;
  HostViewContainer otherContainer;
  otherContainer.mNative = otherWindow.Handle();
  auto other = Host().NewInstance(1);
  auto otherGui = Host().NewEditor(*other);
  ASSERT_NE(nullptr, otherGui);

  mGui->SetViewContainer(&mContainer);
  otherGui->SetViewContainer(&otherContainer);
  EXPECT_EQ(1, ViewWindowsIn(otherWindow.Handle()));
  EXPECT_EQ(2, IGraphicsWin::OpenViewCount());
  mGui->SetViewContainer(nullptr);
  EXPECT_TRUE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
  PumpMessages(100);
  EXPECT_EQ(1, ViewWindowsIn(otherWindow.Handle()));
  // The host may destroy the editor object without clearing the container first.
  otherGui.reset();
  EXPECT_EQ(0, ViewWindowsIn(otherWindow.Handle()));
  EXPECT_FALSE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
}

// A press on a parameter's control, as button messages on the view, goes to the host first. What the host takes
// starts no edit and leaves the value; the modifiers it hears are the press's and the container's own.
TEST_F(AaxWinEditor, APressTheHostTakesStartsNoEdit) {
  mContainer.mModifiers = 0x40;
  mContainer.mMouseDownAnswer = AAX_SUCCESS;
  mGui->SetViewContainer(&mContainer);
  const HWND view = View();
  ASSERT_NE(nullptr, view);
  const double before = EffectAmount();
  const struct {
    UINT mDown;
    UINT mUp;
    WPARAM mKeys;
    const char* mHeard;
  } presses[] = {{WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, "press 3 0x40"},
                 {WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON | MK_SHIFT, "press 3 0x41"},
                 {WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON | MK_CONTROL, "press 3 0x58"}};
  for (const auto& press : presses) {
    SCOPED_TRACE(press.mHeard);
    mContainer.mLog.clear();
    SendMessageA(view, press.mDown, press.mKeys, At(kKnobX, kKnobY));
    SendMessageA(view, press.mUp, press.mKeys & ~static_cast<WPARAM>(MK_LBUTTON | MK_RBUTTON), At(kKnobX, kKnobY));
    EXPECT_EQ(std::vector<std::string>{press.mHeard}, mContainer.mLog);
  }
  EXPECT_TRUE(mInstance->mAutomation.mLog.empty());
  EXPECT_EQ(before, EffectAmount());
}

// A press the host declines is the editor's: the drag is one edit that the host hears under the parameter's
// identifier, touch to release, and the knob shows the value the host echoed at the next ticks.
TEST_F(AaxWinEditor, APressTheHostDeclinesIsAnEditTheHostHears) {
  mContainer.mMouseDownAnswer = 1;
  mGui->SetViewContainer(&mContainer);
  const HWND view = View();
  ASSERT_NE(nullptr, view);
  ASSERT_GE(PumpUntil([&] { return ScreenShowsTheSurface(); }, kPatience), 0);
  const std::vector<std::uint32_t> screenBefore = ScreenPixels(view);
  const double before = EffectAmount();

  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, At(kKnobX, kKnobY));
  for (int step = 1; step <= 4; ++step) SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, At(kKnobX, kKnobY - 10 * step));
  SendMessageA(view, WM_LBUTTONUP, 0, At(kKnobX, kKnobY - 40));

  EXPECT_EQ(std::vector<std::string>{"press 3 0x0"}, mContainer.mLog);
  const std::vector<std::string>& calls = mInstance->mAutomation.mLog;
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ("touch 3", calls.front());
  EXPECT_EQ("release 3", calls.back());
  for (std::size_t i = 1; i + 1 < calls.size(); ++i) EXPECT_EQ(0u, calls[i].find("set 3 ")) << calls[i];
  EXPECT_GT(EffectAmount(), before);

  EXPECT_GE(PumpUntil([&] { return ScreenPixels(view) != screenBefore && ScreenShowsTheSurface(); }, kPatience), 0);
  const RECT changed = ChangedArea(screenBefore, ScreenPixels(view), kEditorWidth);
  EXPECT_GE(changed.left, kKnobArea.left);
  EXPECT_LE(changed.bottom, kKnobArea.bottom);
}

// The host deleting the view in the middle of a drag: the edit ends once, and nothing follows it.
TEST_F(AaxWinEditor, TheHostDeletingTheViewMidDragEndsTheEditOnce) {
  mContainer.mMouseDownAnswer = 1;
  mGui->SetViewContainer(&mContainer);
  const HWND view = View();
  ASSERT_NE(nullptr, view);
  SendMessageA(view, WM_LBUTTONDOWN, MK_LBUTTON, At(kKnobX, kKnobY));
  SendMessageA(view, WM_MOUSEMOVE, MK_LBUTTON, At(kKnobX, kKnobY - 20));
  mGui->SetViewContainer(nullptr);
  PumpMessages(100);
  const std::vector<std::string>& calls = mInstance->mAutomation.mLog;
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ("touch 3", calls.front());
  EXPECT_EQ("release 3", calls.back());
  EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "touch 3"));
  EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "release 3"));
}

// In AAX the editor grows the windows it sits in by its own change in size, up to two levels: the host's window,
// or the host's panel and the window around it. The host hears the new size through the container.
TEST_F(AaxWinEditor, ResizingGrowsTheHostWindowsAroundTheView) {
  HWND panel = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 10, 10, kEditorWidth, kEditorHeight,
                               mHostWindow.Handle(), nullptr, GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(nullptr, panel);
  const struct {
    const char* mName;
    HWND mNative;
    std::vector<HWND> mGrowing;
  } hosts[] = {{"the host's window", mHostWindow.Handle(), {mHostWindow.Handle()}},
               {"a panel in the host's window", panel, {panel, mHostWindow.Handle()}}};
  int width = kEditorWidth;
  for (const auto& host : hosts) {
    SCOPED_TRACE(host.mName);
    mContainer.mNative = host.mNative;
    mContainer.mLog.clear();
    mGui->SetViewContainer(&mContainer);
    const HWND view = FindWindowExA(host.mNative, nullptr, IGraphicsWin::kWindowClassName, nullptr);
    ASSERT_NE(nullptr, view);
    std::vector<RECT> before;
    for (HWND window : host.mGrowing) {
      before.emplace_back();
      GetWindowRect(window, &before.back());
    }
    width += 20;
    const int height = kEditorHeight + 10 * (width - kEditorWidth) / 20;
    Editor()->ChangeEditorSize(width, height);

    EXPECT_EQ(std::vector<std::string>{"size " + std::to_string(width) + "x" + std::to_string(height)},
              mContainer.mLog);
    RECT client{};
    GetClientRect(view, &client);
    EXPECT_EQ(width, client.right);
    EXPECT_EQ(height, client.bottom);
    for (std::size_t i = 0; i < host.mGrowing.size(); ++i) {
      RECT after{};
      GetWindowRect(host.mGrowing[i], &after);
      EXPECT_EQ(before[i].left, after.left);
      EXPECT_EQ(before[i].top, after.top);
      EXPECT_EQ(before[i].right + 20, after.right);
      EXPECT_EQ(before[i].bottom + 10, after.bottom);
    }
    AAX_Point size;
    mGui->GetViewSize(&size);
    EXPECT_EQ(width, size.horz);
    PumpMessages(100);
    mGui->SetViewContainer(nullptr);
  }
}

// The module as the deliverable builds it, loaded from its file: its entry records its own handle, so the window
// class and the editor's images are its own. It shows what the editor built into this program shows.
TEST_F(AaxWinEditor, TheModuleFromItsFileOpensItsEditorWithItsOwnClassAndImages) {
  mGui->SetViewContainer(&mContainer);
  ASSERT_GE(PumpUntil([&] { return ScreenShowsTheSurface(); }, kPatience), 0);
  const std::vector<std::uint32_t> expected = ScreenPixels(View());

  HMODULE module = LoadLibraryA(VB_AAX_MODULE);
  ASSERT_NE(nullptr, module) << "cannot load " << VB_AAX_MODULE;
  // Through void*, as a loader does: FARPROC names no signature.
  auto entry = reinterpret_cast<MiniAaxHost::DescribeEntry>(
      reinterpret_cast<void*>(GetProcAddress(module, "GetEffectDescriptions")));
  ASSERT_NE(nullptr, entry);
  {
    MiniAaxHost host(entry);
    ASSERT_TRUE(host.Registered());
    auto instance = host.NewInstance(2);
    auto gui = host.NewEditor(*instance);
    ASSERT_NE(nullptr, gui);
    FakeHostWindow window;
    HostViewContainer container;
    container.mNative = window.Handle();
    gui->SetViewContainer(&container);
    const HWND view = FindWindowExA(window.Handle(), nullptr, IGraphicsWin::kWindowClassName, nullptr);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(module, reinterpret_cast<HMODULE>(GetWindowLongPtrA(view, GWLP_HINSTANCE)));
    EXPECT_TRUE(ClassRegisteredFor(module));
    EXPECT_GE(PumpUntil([&] { return ScreenPixels(view) == expected; }, kPatience), 0);
    gui->SetViewContainer(nullptr);
    EXPECT_FALSE(ClassRegisteredFor(module));
    EXPECT_TRUE(ClassRegisteredFor(GetModuleHandleA(nullptr)));
  }
  FreeLibrary(module);
  mGui->SetViewContainer(nullptr);
}

}  // namespace
