// The window types the product's VST 3 editor view takes on Windows, asked as a host asks: "HWND" alone, compared
// as a whole text; for any other type the view refuses both the question and the attach, and makes no window.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/vst3/IPlugView.h"
#include "tests/framework/win/FakeHostWindow.h"
#include "tests/plugin/ProductBundle.h"

namespace {

using namespace Steinberg;

constexpr const char* kViewClass = "IPlugWndClass";

class Vst3ViewTypes : public ProductBundleTest {
 protected:
  void SetUp() override {
    mInstance = Instance(44100, 512);
    ASSERT_TRUE(mInstance);
    mView = IPtr<IPlugView>::adopt(mInstance->controller()->createView("editor"));
    ASSERT_TRUE(mView);
  }
  void TearDown() override {
    if (mView) mView->removed();
  }

  HWND EditorWindow() const { return FindWindowExA(mHost.Handle(), nullptr, kViewClass, nullptr); }
  // The window class lives while one of the module's editor windows does.
  static bool ViewClassRegistered() {
    WNDCLASSA info{};
    return GetClassInfoA(GetModuleHandleA("VorlixBrindlemoss.vst3"), kViewClass, &info) != 0;
  }

  FakeHostWindow mHost;
  std::unique_ptr<vst3host::PluginInstance> mInstance;
  IPtr<IPlugView> mView;
};

TEST_F(Vst3ViewTypes, ATypeOtherThanHwndIsRefusedAndMakesNoWindow) {
  for (const char* type : {"HWND2", "HWN", "NSView", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(type ? type : "null");
    EXPECT_EQ(kResultFalse, mView->isPlatformTypeSupported(type));
    EXPECT_NE(kResultOk, mView->attached(mHost.Handle(), type));
    PumpMessages(30);
    EXPECT_EQ(nullptr, EditorWindow());
    EXPECT_EQ(nullptr, FindWindowA(kViewClass, nullptr));
    EXPECT_FALSE(ViewClassRegistered());
  }
}

TEST_F(Vst3ViewTypes, HwndOpensTheEditorInTheHostWindow) {
  // The host's own copy of the text: the view compares what it says, not where it lies.
  const char hwnd[] = "HWND";
  EXPECT_EQ(kResultTrue, mView->isPlatformTypeSupported(hwnd));
  ASSERT_EQ(kResultOk, mView->attached(mHost.Handle(), hwnd));
  const HWND editor = EditorWindow();
  ASSERT_NE(nullptr, editor);
  EXPECT_TRUE(IsWindowVisible(editor));
  EXPECT_TRUE(ViewClassRegistered());
  EXPECT_EQ(kResultOk, mView->removed());
  EXPECT_FALSE(IsWindow(editor));
  EXPECT_FALSE(ViewClassRegistered());
}

}  // namespace
