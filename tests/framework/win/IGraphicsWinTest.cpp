// The Windows editor window in real windows (Wine with an Xvfb display): window class, child window,
// redraw timer, painting to the screen, reopening and the ways a view window ends.
#include "framework/win/IGraphicsWin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "framework/IPlatform.h"
#include "framework/graphics/IPanelControl.h"
#include "platform/raster/RasterSysBitmap.h"
#include "tests/framework/win/FakeHostWindow.h"
#include "tests/support/headless/HeadlessPlug.h"

namespace {

// The view size. It is used for the client-area checks and for the pixel-by-pixel comparison of
// the screen with the surface.
constexpr int kWidth = 200;
constexpr int kHeight = 120;

class CountingPanel : public IPanelControl {
 public:
  CountingPanel(IPlugBase* plug, IRECT area, IColor colour) : IPanelControl(plug, area, &colour) {}
  // Each Paint call is counted before the panel paints as usual, so tests can see which controls a
  // tick redrew.
  bool Paint(IGraphics* graphics) override {
    ++mPaints;
    return IPanelControl::Paint(graphics);
  }
  int mPaints = 0;
};

class CountingEditor : public IGraphicsWin {
 public:
  // Every test's editor is built with the same 25 frames a second, which the tick-rate test relies
  // on. The module is the executable's own, which is where ClassRegistered looks, and the draw
  // surfaces exist before any view opens.
  explicit CountingEditor(IPlugBase* plug) : IGraphicsWin(plug, kWidth, kHeight, 25) {
    SetModule(GetModuleHandleA(nullptr));
    CreateDrawSurfaces();
  }
  // Each present is counted and then passed on, so a test can tell a tick that drew nothing from
  // one that showed something.
  bool PresentToScreen(const IRECT* area) override {
    ++mPresents;
    return IGraphicsWin::PresentToScreen(area);
  }
  CountingPanel* AddPanel(IRECT area, IColor colour) {
    auto* panel = new CountingPanel(mPlug, area, colour);
    AddControl(panel);
    return panel;
  }
  // The fixture sets this after construction, and AddPanel passes it to each new panel.
  IPlugBase* mPlug = nullptr;
  int mPresents = 0;
};

// The editor's window class is looked up on the executable's module, so the tests can watch
// registration come and go with the open views.
bool ClassRegistered() {
  WNDCLASSA info{};
  return GetClassInfoA(GetModuleHandleA(nullptr), IGraphicsWin::kWindowClassName, &info) != 0;
}

int ViewWindowsIn(HWND parent) {
  int count = 0;
  // The callback counts through the int whose address goes in as LPARAM. Returning TRUE keeps the
  // enumeration going over every descendant.
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM counter) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (std::string(name) == IGraphicsWin::kWindowClassName) ++*reinterpret_cast<int*>(counter);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count;
}

POINT PlaceInParent(HWND view) {
  POINT origin{0, 0};
  // The view's client origin is mapped into the parent's client coordinates, which gives where the
  // view sits inside the host.
  MapWindowPoints(view, GetParent(view), &origin, 1);
  return origin;
}

class WinEditor : public ::testing::Test {
 protected:
  // mPlug is declared before mEditor, so the plug exists when the editor is constructed with its
  // address. The pointer the panels use is filled in here.
  WinEditor() { mEditor->mPlug = &mPlug; }
  // The editor is destroyed before the members are, so the host window still exists. The checks
  // then require that destroying the editor closes its view and unregisters the class.
  void TearDown() override {
    mEditor.reset();
    EXPECT_EQ(0, IGraphicsWin::OpenViewCount());
    EXPECT_FALSE(ClassRegistered());
  }
  HeadlessPlug mPlug{0};
  FakeHostWindow mHost;
  std::unique_ptr<CountingEditor> mEditor = std::make_unique<CountingEditor>(&mPlug);
};

TEST_F(WinEditor, OpensAVisibleChildOfTheHostWindowAndRegistersTheClass) {
  ASSERT_NE(nullptr, mHost.Handle());
  EXPECT_FALSE(mEditor->HasOpenView());
  EXPECT_FALSE(ClassRegistered());
  auto* view = static_cast<HWND>(mEditor->OpenEditorView(mHost.Handle()));
  ASSERT_NE(nullptr, view);
  EXPECT_TRUE(mEditor->HasOpenView());
  EXPECT_EQ(view, mEditor->NativeView());
  EXPECT_EQ(mHost.Handle(), GetParent(view));
  EXPECT_TRUE(IsWindowVisible(view));
  EXPECT_TRUE(ClassRegistered());
  EXPECT_EQ(1, IGraphicsWin::OpenViewCount());
  RECT client{};
  GetClientRect(view, &client);
  EXPECT_EQ(kWidth, client.right);
  EXPECT_EQ(kHeight, client.bottom);
  EXPECT_EQ(0, PlaceInParent(view).x);
  mEditor->CloseEditorView();
  EXPECT_FALSE(IsWindow(view));
  EXPECT_EQ(nullptr, mEditor->NativeView());
  EXPECT_FALSE(ClassRegistered());
}

TEST_F(WinEditor, FirstTicksPaintEveryControlAndTheScreenShowsTheSurface) {
  std::vector<CountingPanel*> panels{mEditor->AddPanel(IRECT(0, 0, kWidth, kHeight), IColor(255, 20, 40, 60)),
                                     mEditor->AddPanel(IRECT(10, 10, 90, 50), IColor(255, 200, 30, 10)),
                                     mEditor->AddPanel(IRECT(120, 60, 190, 110), IColor(255, 5, 220, 90))};
  auto* view = static_cast<HWND>(mEditor->OpenEditorView(mHost.Handle()));
  ASSERT_NE(nullptr, view);
  // At 25 ticks a second, 300 ms allows about seven ticks, enough for the first full paint and a
  // present.
  PumpMessages(300);
  for (CountingPanel* panel : panels) EXPECT_GE(panel->mPaints, 1);

  // Read the view back from the screen and compare it with the surface, pixel for pixel (RGB).
  RasterSysBitmap screen(kWidth, kHeight);
  HDC viewDC = GetDC(view);
  ASSERT_TRUE(BitBlt(static_cast<HDC>(screen.DeviceContext()), 0, 0, kWidth, kHeight, viewDC, 0, 0, SRCCOPY));
  ReleaseDC(view, viewDC);
  // GdiFlush finishes any batched GDI work before the bitmap's rows are read directly.
  GdiFlush();
  const RasterSysBitmap& surface = *mEditor->Surface();
  int differing = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if ((screen.Row(y)[x] & 0xFFFFFF) != (surface.Row(y)[x] & 0xFFFFFF)) ++differing;
  EXPECT_EQ(0, differing);
  // Point (20, 20) lies in the second panel (10..90, 10..50), whose red is 200. Point (150, 100)
  // lies in the third panel (120..190, 60..110), whose green is 220.
  EXPECT_EQ(200, RasterRed(screen.Row(20)[20]));
  EXPECT_EQ(220, RasterGreen(screen.Row(100)[150]));
}

TEST_F(WinEditor, TicksFollowTheFrameRateAndNothingDirtyPaintsNothing) {
  CountingPanel* panel = mEditor->AddPanel(IRECT(0, 0, kWidth, kHeight), IColor(255, 1, 2, 3));
  ASSERT_NE(nullptr, mEditor->OpenEditorView(mHost.Handle()));
  PumpMessages(200);
  // After 200 ms the first paints are done, so any present during the next 300 ms would be a tick
  // that drew nothing dirty.
  const int presentsWhenSettled = mEditor->mPresents;
  PumpMessages(300);
  EXPECT_EQ(presentsWhenSettled, mEditor->mPresents);

  // Kept dirty all the time, the control is painted once per tick: 25 a second, give or take the timer.
  const int before = panel->mPaints;
  // Marking the panel changed before each pumping round keeps it dirty the whole time. One second
  // at 25 ticks gives about 25 paints, and the 15 to 35 bounds allow ten either way for timer
  // jitter.
  PumpMessages(1000, [&] { panel->NoteChange(false); });
  EXPECT_GE(panel->mPaints - before, 15);
  EXPECT_LE(panel->mPaints - before, 35);
}

TEST_F(WinEditor, OpeningAgainKeepsOneWindowAtTheSamePlaceInTheClientArea) {
  auto* first = static_cast<HWND>(mEditor->OpenEditorView(mHost.Handle()));
  ASSERT_NE(nullptr, first);
  // The view is moved to (30, 40) and widened to 210, so each reopen must reuse this window with
  // its place and size rather than make a new one.
  SetWindowPos(first, nullptr, 30, 40, kWidth + 10, kHeight + 5, SWP_NOZORDER | SWP_NOACTIVATE);
  for (int reopen = 0; reopen < 3; ++reopen) {
    auto* view = static_cast<HWND>(mEditor->OpenEditorView(mHost.Handle()));
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(1, ViewWindowsIn(mHost.Handle()));
    EXPECT_EQ(1, IGraphicsWin::OpenViewCount());
    const POINT place = PlaceInParent(view);
    EXPECT_EQ(30, place.x) << reopen;
    EXPECT_EQ(40, place.y) << reopen;
    RECT client{};
    GetClientRect(view, &client);
    EXPECT_EQ(kWidth + 10, client.right);
  }
}

TEST_F(WinEditor, TwoEditorsShareOneRegistrationUntilTheLastCloses) {
  FakeHostWindow otherHost;
  // other is declared after otherHost, so it is destroyed first and never outlives its parent
  // window.
  CountingEditor other(&mPlug);
  ASSERT_NE(nullptr, mEditor->OpenEditorView(mHost.Handle()));
  ASSERT_NE(nullptr, other.OpenEditorView(otherHost.Handle()));
  EXPECT_EQ(2, IGraphicsWin::OpenViewCount());
  mEditor->CloseEditorView();
  // Registration counts across editors, so one view still open keeps the class registered.
  EXPECT_TRUE(ClassRegistered());
  // Pumping with one view closed checks that the remaining view survives its own timer ticks.
  PumpMessages(100);
  EXPECT_TRUE(other.HasOpenView());
  other.CloseEditorView();
  EXPECT_FALSE(ClassRegistered());
}

TEST_F(WinEditor, AFailedCreateRollsTheCountAndTheClassBack) {
  FakeHostWindow gone;
  // Once the window is destroyed this handle is stale, so creating a child under it fails.
  const HWND stale = gone.Handle();
  gone.Destroy();
  EXPECT_EQ(nullptr, mEditor->OpenEditorView(stale));
  EXPECT_FALSE(mEditor->HasOpenView());
  EXPECT_EQ(0, IGraphicsWin::OpenViewCount());
  EXPECT_FALSE(ClassRegistered());
  // After the rollback, a valid parent opens as usual.
  EXPECT_NE(nullptr, mEditor->OpenEditorView(mHost.Handle()));
}

TEST_F(WinEditor, APaintWithNothingToDrawStillValidatesTheWindow) {
  // No controls, as right after a size change: the paint cycle returns before presenting.
  auto* view = static_cast<HWND>(mEditor->OpenEditorView(mHost.Handle()));
  ASSERT_NE(nullptr, view);
  // Windows keeps sending WM_PAINT while an update region remains, so a paint that returned early
  // without validating would leave the region set.
  InvalidateRect(view, nullptr, FALSE);
  PumpMessages(150);
  EXPECT_FALSE(GetUpdateRect(view, nullptr, FALSE));
  EXPECT_EQ(0, mEditor->mPresents);
}

TEST_F(WinEditor, AHostThatDestroysItsWindowLeavesNoDanglingView) {
  auto* view = static_cast<HWND>(mEditor->OpenEditorView(mHost.Handle()));
  ASSERT_NE(nullptr, view);
  // Destroying the parent also destroys its child view. The editor must notice this, drop its
  // handle and the count, and keep the class until CloseEditorView.
  mHost.Destroy();
  EXPECT_FALSE(IsWindow(view));
  EXPECT_FALSE(mEditor->HasOpenView());
  EXPECT_EQ(nullptr, mEditor->NativeView());
  EXPECT_EQ(0, IGraphicsWin::OpenViewCount());
  EXPECT_TRUE(ClassRegistered());
  mEditor->CloseEditorView();
  EXPECT_FALSE(ClassRegistered());

  FakeHostWindow nextHost;
  ASSERT_NE(nullptr, mEditor->OpenEditorView(nextHost.Handle()));
  EXPECT_EQ(1, IGraphicsWin::OpenViewCount());
  mEditor->CloseEditorView();
  EXPECT_FALSE(ClassRegistered());
}

TEST_F(WinEditor, DestroyedOnAnotherThreadTheEditorCutsItsWindowLoose) {
  mEditor->AddPanel(IRECT(0, 0, kWidth, kHeight), IColor(255, 9, 9, 9));
  auto* view = static_cast<HWND>(mEditor->OpenEditorView(mHost.Handle()));
  ASSERT_NE(nullptr, view);
  // The window belongs to this thread, and DestroyWindow cannot destroy a window owned by another
  // thread. Instead the editor clears the pointer the window keeps in GWLP_USERDATA.
  std::thread([&] { mEditor.reset(); }).join();
  EXPECT_EQ(0, GetWindowLongPtrA(view, GWLP_USERDATA));
  // Messages still reach the window, which now has no owner, until its own thread closes it.
  InvalidateRect(view, nullptr, FALSE);
  // Pumping lets the window's own thread process the invalidation and close the window.
  PumpMessages(200);
  EXPECT_FALSE(IsWindow(view));
  EXPECT_EQ(0, IGraphicsWin::OpenViewCount());
}

TEST_F(WinEditor, ThePlatformFactoryMakesAWindowsEditorOnThisModule) {
  // The factory returns a plain IGraphics, and the dynamic_cast checks that this platform's editor
  // is the one made. The test program is an executable, so the module folder and the program
  // folder should match.
  std::unique_ptr<IGraphics> made(CreatePlatformGraphics(&mPlug, kWidth, kHeight, 25));
  auto* editor = dynamic_cast<IGraphicsWin*>(made.get());
  ASSERT_NE(nullptr, editor);
  std::string moduleFolder;
  std::string programFolder;
  editor->GetModuleFolder(&moduleFolder);
  editor->GetProgramPath(&programFolder);
  EXPECT_FALSE(moduleFolder.empty());
  EXPECT_EQ(programFolder, moduleFolder);
  // This editor did not come from CountingEditor's constructor, so its surfaces are created here
  // before it opens.
  editor->CreateDrawSurfaces();
  ASSERT_NE(nullptr, editor->OpenEditorView(mHost.Handle()));
  EXPECT_TRUE(ClassRegistered());
  editor->CloseEditorView();
}

TEST_F(WinEditor, ConcealedCursorComesBackWhereItWas) {
  SetCursorPos(100, 120);
  // The position is recorded here, and revealing moves the pointer back to (100, 120) even though
  // it was moved to (300, 310) in between.
  mEditor->ConcealCursor();
  SetCursorPos(300, 310);
  mEditor->RevealCursor();
  POINT position{};
  GetCursorPos(&position);
  EXPECT_EQ(100, position.x);
  EXPECT_EQ(120, position.y);
}

}  // namespace
