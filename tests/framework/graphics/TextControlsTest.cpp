// Text, caption, link and file-selector controls: the product's version label and Track Type
// caption first, then the link and the file selector.

#include <gtest/gtest.h>

#include "framework/IParam.h"
#include "framework/graphics/IFileSelectorControl.h"
#include "framework/graphics/ITextControl.h"
#include "framework/graphics/IURLControl.h"
#include "tests/framework/graphics/ControlRig.h"

namespace {

// A light grey twelve-point style used by every text test here; only its colour is read back, so
// its height matters only to what gets inked.
IText LightText() {
  IText style;
  style.mFontHeight = 12;
  style.mTextColour = IColor(255, 170, 170, 170);
  return style;
}

// True when any pixel of the rectangle is drawn, with top and left included and bottom and right
// excluded; an empty rectangle gives false.
bool InkedWithin(const ControlRig& rig, const IRECT& area) {
  for (int y = area.mTop; y < area.mBottom; ++y)
    for (int x = area.mLeft; x < area.mRight; ++x)
      if (rig.Drawn(x, y)) return true;
  return false;
}

// Sets only the two button flags, so a case can also stand for a press with no button at all.
IPointerState Button(bool left, bool right) {
  IPointerState state;
  state.mLeftButton = left;
  state.mRightButton = right;
  return state;
}

}  // namespace

TEST(TextControl, DrawsItsTextAndTakesOnlyNewTexts) {
  ControlRig rig;
  const IText style = LightText();
  auto* version = rig.Add(new ITextControl(&rig.mPlug, IRECT(148, 130, 173, 142), &style, "v1.1.1"));
  auto* empty = rig.Add(new ITextControl(&rig.mPlug, IRECT(10, 10, 60, 30), &style, nullptr));
  rig.PaintAll();
  EXPECT_TRUE(InkedWithin(rig, version->mArea));
  // A control with no text inks nothing, yet its Paint still reports success.
  EXPECT_FALSE(InkedWithin(rig, empty->mArea));
  EXPECT_TRUE(empty->Paint(rig.mEditor));
  EXPECT_EQ(version->mTextStyle.mTextColour, style.mTextColour);
  EXPECT_EQ(version->mBoundParam, -1);

  // Two paints are noted first so that the checks below depend only on ReplaceText. Neither the
  // same text nor a null text marks the control dirty; only a different text does, and that text
  // is then stored.
  version->NotePainted();
  version->NotePainted();
  version->ReplaceText("v1.1.1");
  EXPECT_FALSE(version->NeedsRepaint());
  version->ReplaceText(nullptr);
  EXPECT_FALSE(version->NeedsRepaint());
  version->ReplaceText("v2");
  EXPECT_TRUE(version->NeedsRepaint());
  EXPECT_EQ(version->mContent, "v2");
}

TEST(CaptionControl, ShowsTheDisplayTextOfItsParameter) {
  struct Case {
    int param;
    bool appendUnit;
    const char* text;
  };
  // Parameter 0 is redefined in each case as a gain of 3.5 dB, so with the unit appended the
  // caption reads "3.5 dB". The enum shows its word "Mid", and appending its unit still leaves the
  // separating blank.
  const Case cases[] = {{ControlRig::kEnum, false, "Mid"},
                        {ControlRig::kEnum, true, "Mid "},  // a word has no unit: the blank stays
                        {0, true, "3.5 dB"},
                        {0, false, "3.5"}};
  for (const Case& c : cases) {
    ControlRig rig;
    rig.mPlug.GetParam(0)->DefineDouble("Gain", 3.5, -10.0, 10.0, 0.1, "dB");
    const IText style = LightText();
    auto* caption = rig.Add(new ICaptionControl(&rig.mPlug, IRECT(78, 25, 193, 40), c.param, &style, c.appendUnit));
    rig.Bind();
    rig.PaintAll();
    EXPECT_EQ(caption->mContent, c.text);
    EXPECT_TRUE(InkedWithin(rig, caption->mArea));
  }
}

TEST(CaptionControl, PressesAndDoubleClicksOpenTheMenuOverTheCaption) {
  struct Case {
    bool doubleClick;
    bool left, right;
    bool prompts;
  };
  // A left press, a right press and a double-click with no button each open one menu; a press with
  // neither button opens none.
  const Case cases[] = {{false, true, false, true},
                        {false, false, true, true},
                        {false, false, false, false},  // no button: nothing
                        {true, false, false, true}};
  for (const Case& c : cases) {
    ControlRig rig;
    const IText style = LightText();
    const IRECT area(78, 25, 193, 40);
    auto* caption = rig.Add(new ICaptionControl(&rig.mPlug, area, ControlRig::kEnum, &style, false));
    rig.Bind();
    const IPointerState state = Button(c.left, c.right);
    if (c.doubleClick)
      caption->OnDoubleClick(80, 30, &state);
    else
      caption->OnPress(80, 30, &state);
    // The size is asserted rather than expected, so the ShownMenus()[0] below is only read when
    // exactly one menu was shown.
    ASSERT_EQ(rig.mEditor->ShownMenus().size(), c.prompts ? 1u : 0u);
    if (c.prompts) {
      const std::vector<std::string> labels{"Low", "Mid", "High"};
      // The menu lists the enum's three labels in order.
      EXPECT_EQ(rig.mEditor->ShownMenus()[0].mLabels, labels);
    }
  }
}

TEST(URLControl, TriesTheFallbackOnlyWhenTheFirstAddressFails) {
  struct Case {
    const char* address;
    const char* fallback;
    bool firstOpens;
    std::vector<std::string> launched;
  };
  // The fallback is tried only when the first address fails and the fallback is not empty. An
  // empty first address launches only the fallback, and two null addresses launch nothing.
  const Case cases[] = {
      {"https://a.example", "https://b.example", true, {"https://a.example"}},
      {"https://a.example", "https://b.example", false, {"https://a.example", "https://b.example"}},
      {"https://a.example", "", false, {"https://a.example"}},
      {"", "https://b.example", false, {"https://b.example"}},
      {nullptr, nullptr, false, {}},
  };
  for (const Case& c : cases) {
    ControlRig rig;
    auto* link = rig.Add(new IURLControl(&rig.mPlug, IRECT(0, 0, 10, 10), c.address, c.fallback, "Could not open"));
    rig.Bind();
    // This queued answer decides whether the first launch succeeds.
    rig.mEditor->mLaunchAnswers.push_back(c.firstOpens);
    link->mNormValue = 0.25;
    link->OnPress(5, 5, nullptr);
    EXPECT_EQ(rig.mEditor->mLaunched, c.launched);
    // Every launch carries the failure title that was given at construction.
    for (const std::string& title : rig.mEditor->mLaunchTitles) EXPECT_EQ(title, "Could not open");
    // A link press never changes the control's value.
    EXPECT_EQ(link->mNormValue, 0.25);
  }
  // A 400-character address is kept only up to its first kAddressRoom - 1 characters. A control
  // built without a plug-in ignores a press.
  const std::string longAddress(400, 'x');
  IURLControl cut(nullptr, IRECT(), longAddress.c_str(), nullptr, nullptr);
  EXPECT_EQ(std::string(cut.mAddress), longAddress.substr(0, IURLControl::kAddressRoom - 1));
  cut.OnPress(0, 0, nullptr);  // no editor: nothing
}

// Each press opens one dialog and flips the value, whether a file was chosen or the dialog was
// cancelled. The value goes from 0 to 1 on the save and back to 0 on the cancel, and both flips
// are reported.
TEST(FileSelector, EachDialogFlipsAndReportsTheValue) {
  ControlRig rig;
  auto* selector = rig.Add(new IFileSelectorControl(&rig.mPlug, IRECT(10, 10, 30, 30), 1, rig.Strip(20, 20, 1),
                                                    IFileSelectorControl::kFileSave, "/tmp", "wav aif"));
  rig.Bind();
  selector->mNormValue = 0.0;
  rig.mEditor->mFileAnswer = "/tmp/take.wav";
  selector->OnPress(15, 15, nullptr);
  rig.mEditor->mFileAnswer = "";  // cancelled
  selector->OnPress(15, 15, nullptr);
  const std::vector<double> flips{1.0, 0.0};
  EXPECT_EQ(rig.Reported(1), flips);
  ASSERT_EQ(rig.mEditor->mFileRequests.size(), 2u);
  EXPECT_EQ(rig.mEditor->mFileRequests[0].mAction, IFileSelectorControl::kFileSave);
  EXPECT_EQ(rig.mEditor->mFileRequests[0].mFolder, "/tmp");
  EXPECT_EQ(rig.mEditor->mFileRequests[0].mExtensions, "wav aif");
  // The cancelled second dialog leaves the chosen file empty and overwrites the "?" placeholder.
  std::string chosen = "?";
  selector->CopySelectedFile(&chosen);
  EXPECT_EQ(chosen, "");

  // After a dialog: one more repaint, then idle.
  selector->NotePainted();
  selector->NotePainted();
  // NeedsRepaint is read twice: the first call answers true and uses up the owed repaint, so the
  // second call answers false.
  EXPECT_TRUE(selector->NeedsRepaint());
  EXPECT_FALSE(selector->NeedsRepaint());
  EXPECT_EQ(selector->mSelectState, IFileSelectorControl::kSelectIdle);

  // A selector with no plug-in, image or strings ignores a press, and its value and state stay as
  // they were built.
  IFileSelectorControl orphan(nullptr, IRECT(), 0, nullptr, 0, nullptr, nullptr);
  orphan.OnPress(0, 0, nullptr);
  EXPECT_EQ(orphan.mNormValue, 0.0);
  EXPECT_EQ(orphan.mSelectState, IFileSelectorControl::kSelectIdle);
}

// The image shows only while the dialog is up; the repaint owed afterwards paints it away, and the
// chosen file stays for the plug-in to read.
TEST(FileSelector, ImageShowsWhileTheDialogIsOpenAndTheChosenFileStays) {
  ControlRig rig;
  const IRECT area(10, 10, 30, 30);
  auto* selector = rig.Add(new IFileSelectorControl(&rig.mPlug, area, 1, rig.Strip(20, 20, 1), 0, "/tmp", "wav"));
  rig.Bind();
  rig.PaintAll();
  // Before any dialog, the idle selector draws nothing in its area.
  EXPECT_FALSE(InkedWithin(rig, area));
  selector->NotePainted();

  bool shownWhileOpen = false;
  // The hook runs while the dialog is up, inside OnPress. The paint made there must show frame 1
  // at both corners (10,10) and (29,29). Noting that paint keeps it apart from the repaint owed
  // after the dialog.
  rig.mEditor->mWhileFileDialogOpen = [&] {
    EXPECT_TRUE(selector->NeedsRepaint());
    rig.PaintAll();
    shownWhileOpen = rig.FrameAt(10, 10) == 1 && rig.FrameAt(29, 29) == 1;
    selector->NotePainted();
  };
  rig.mEditor->mFileAnswer = "/tmp/take.wav";
  selector->OnPress(15, 15, nullptr);
  EXPECT_TRUE(shownWhileOpen);

  // Once OnPress returns, another repaint is owed, and painting it clears the area again.
  EXPECT_TRUE(selector->NeedsRepaint());
  rig.PaintAll();
  EXPECT_FALSE(InkedWithin(rig, area));
  std::string chosen;
  selector->CopySelectedFile(&chosen);
  EXPECT_EQ(chosen, "/tmp/take.wav");
}
