// The product's editor under real input (Wine with an Xvfb display): the VST 3 module loaded by our host's
// library, its view attached to a host window, and the pointer driven with SetCursorPos and SendInput. What the
// host must see is what its component handler recorded: each gesture as one begin, its performs, one end.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/vst3/IPlugView.h"
#include "tests/framework/win/FakeHostWindow.h"
#include "tests/framework/win/ModalScript.h"
#include "tests/plugin/ProductBundle.h"

namespace {

using vst3host::EditRecord;

constexpr Steinberg::Vst::ParamID kInputGainId = 0;
// The middle of the input gain knob (drawn at 39, 125, 63 pixels square).
constexpr int kKnobX = 39 + 31;
constexpr int kKnobY = 125 + 31;
constexpr Steinberg::Vst::ParamID kTrackTypeId = 3;
constexpr int kTrackTypes = 14;
// The middle of the Track Type caption (drawn at 178, 25 to 293, 40).
constexpr int kCaptionX = (178 + 293) / 2;
constexpr int kCaptionY = (25 + 40) / 2;

class ProductEditorInput : public ProductBundleTest {
 protected:
  void SetUp() override {
    mInstance = Instance(44100, 512);
    ASSERT_TRUE(mInstance);
    mView = Steinberg::IPtr<Steinberg::IPlugView>::adopt(mInstance->controller()->createView("editor"));
    ASSERT_TRUE(mView);
    ASSERT_EQ(Steinberg::kResultOk, mView->attached(mHost.Handle(), Steinberg::kPlatformTypeHWND));
    mEditorWindow = FindWindowExA(mHost.Handle(), nullptr, "IPlugWndClass", nullptr);
    ASSERT_NE(nullptr, mEditorWindow);
    PumpMessages(150);
    mInstance->handler().clear();
  }
  void TearDown() override {
    if (mView) mView->removed();
  }

  void PointAt(int x, int y) {
    POINT point{x, y};
    ClientToScreen(mEditorWindow, &point);
    MovePointerTo(point);
  }
  void Click(DWORD down, DWORD up) {
    SendMouseInput(down);
    SendMouseInput(up);
    PumpMessages(60);
  }
  double InputGain() const { return mInstance->controller()->getParamNormalized(kInputGainId); }
  double TrackType() const { return mInstance->controller()->getParamNormalized(kTrackTypeId); }

  // A real left press on the Track Type caption; the menu it opens runs its loop inside the press, where the
  // script answers it. The release comes after the menu has closed, as a user's would.
  void PressTrackTypeCaption(std::vector<ModalScript::Step> steps) {
    steps.insert(steps.begin(), [this] {
      HWND menu = FindThreadWindow("#32768");
      if (!menu) return false;
      mShownEntries = GetMenuItemCount(reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0)));
      return true;
    });
    ModalScript script(std::move(steps));
    PointAt(kCaptionX, kCaptionY);
    SendMouseInput(MOUSEEVENTF_LEFTDOWN);
    PumpMessages(60);
    SendMouseInput(MOUSEEVENTF_LEFTUP);
    PumpMessages(60);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Rescued());
    EXPECT_EQ(kTrackTypes, mShownEntries);
    EXPECT_EQ(nullptr, FindThreadWindow("#32768"));
  }
  int Count(EditRecord::Kind kind) const {
    int count = 0;
    for (const EditRecord& record : mInstance->handler().records())
      if (record.kind == kind && record.id == kTrackTypeId) ++count;
    return count;
  }

  // Each begin is closed by an end of the same parameter before anything else begins, and the performs between
  // them belong to it. Answers the number of edits.
  int BalancedEdits() const {
    int edits = 0;
    bool open = false;
    Steinberg::Vst::ParamID id = 0;
    for (const EditRecord& record : mInstance->handler().records()) {
      switch (record.kind) {
        case EditRecord::Kind::kBegin:
          EXPECT_FALSE(open);
          open = true;
          id = record.id;
          break;
        case EditRecord::Kind::kPerform:
          EXPECT_TRUE(open && record.id == id);
          break;
        case EditRecord::Kind::kEnd:
          EXPECT_TRUE(open && record.id == id);
          open = false;
          ++edits;
          break;
        default:
          break;
      }
    }
    EXPECT_FALSE(open);
    return edits;
  }

  FakeHostWindow mHost;
  std::unique_ptr<vst3host::PluginInstance> mInstance;
  Steinberg::IPtr<Steinberg::IPlugView> mView;
  HWND mEditorWindow = nullptr;
  int mShownEntries = 0;
};

TEST_F(ProductEditorInput, DraggingAKnobUpIsOneEditThatRaisesTheParameter) {
  const double before = InputGain();
  PointAt(kKnobX, kKnobY);
  SendMouseInput(MOUSEEVENTF_LEFTDOWN);
  PumpMessages(30);
  for (int y = kKnobY - 4; y >= kKnobY - 40; y -= 4) PointAt(kKnobX, y);
  SendMouseInput(MOUSEEVENTF_LEFTUP);
  PumpMessages(60);

  const std::vector<EditRecord> records = mInstance->handler().records();
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(EditRecord::Kind::kBegin, records.front().kind);
  EXPECT_EQ(kInputGainId, records.front().id);
  EXPECT_EQ(EditRecord::Kind::kEnd, records.back().kind);
  double last = before;
  int performs = 0;
  for (const EditRecord& record : records) {
    if (record.kind != EditRecord::Kind::kPerform) continue;
    EXPECT_GT(record.value, last);
    last = record.value;
    ++performs;
  }
  EXPECT_GE(performs, 5);
  EXPECT_EQ(1, BalancedEdits());
  EXPECT_DOUBLE_EQ(last, InputGain());
  EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ProductEditorInput, ADoubleClickAndAMiddleClickLeaveNoEditOpen) {
  PointAt(kKnobX, kKnobY);
  Click(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Click(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
  Click(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
  // Press and release twice (the second press is the double-click's) and the middle button's press and release.
  EXPECT_EQ(3, BalancedEdits());
  EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ProductEditorInput, AWheelNotchOverAKnobIsAnEditOfItsOwn) {
  PointAt(kKnobX, kKnobY);
  Click(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);  // the view takes the keyboard focus, and with it the wheel
  mInstance->handler().clear();
  const double before = InputGain();
  SendMouseInput(MOUSEEVENTF_WHEEL, WHEEL_DELTA);
  PumpMessages(60);
  EXPECT_EQ(1, BalancedEdits());
  EXPECT_GT(InputGain(), before);
}

// The menu opens with nothing selected: the third key down is the third type.
TEST_F(ProductEditorInput, AChoiceInTheTrackTypeMenuSetsTheTypeInOneEdit) {
  PressTrackTypeCaption({PressMenuKey(VK_DOWN), PressMenuKey(VK_DOWN), PressMenuKey(VK_DOWN), PressMenuKey(VK_RETURN)});
  const double third = 2.0 / (kTrackTypes - 1);
  EXPECT_EQ(1, Count(EditRecord::Kind::kBegin));
  EXPECT_EQ(1, Count(EditRecord::Kind::kEnd));
  EXPECT_EQ(1, BalancedEdits());
  const std::vector<EditRecord> records = mInstance->handler().records();
  const auto perform = std::find_if(records.begin(), records.end(),
                                    [](const EditRecord& record) { return record.kind == EditRecord::Kind::kPerform; });
  ASSERT_NE(records.end(), perform);
  EXPECT_EQ(kTrackTypeId, perform->id);
  EXPECT_DOUBLE_EQ(third, perform->value);
  EXPECT_DOUBLE_EQ(third, TrackType());
  EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(ProductEditorInput, ADismissedTrackTypeMenuChangesNothingAndStillEndsTheEdit) {
  const double before = TrackType();
  PressTrackTypeCaption({PressMenuKey(VK_DOWN), PressMenuKey(VK_ESCAPE)});
  EXPECT_EQ(1, Count(EditRecord::Kind::kBegin));
  EXPECT_EQ(1, Count(EditRecord::Kind::kEnd));
  EXPECT_EQ(0, Count(EditRecord::Kind::kPerform));
  EXPECT_EQ(1, BalancedEdits());
  EXPECT_EQ(before, TrackType());
  EXPECT_EQ(nullptr, GetCapture());
}

}  // namespace
