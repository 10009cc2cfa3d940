// Pop-up menus on GNUstep: a press on a caption opens its parameter's menu; a driver stands for the user and
// chooses an item or dismisses the menu while it tracks.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/IParam.h"
#include "framework/graphics/IPopupMenu.h"
#include "tests/framework/mac/CocoaMenuDriver.h"
#include "tests/framework/mac/CocoaRig.h"

namespace {

class CocoaMenu : public ::testing::Test {
 protected:
  CocoaMenu() {
    mRig.caption->mNoValuePrompt = false;
    mRig.caption->mPromptsOnPress = true;
    mRig.plug.mLogsValues = true;
    mRig.Spin(0.1);
  }

  // A press and a release in the middle of the caption (editor point 250, 210), through the window as the
  // system routes them. While the press is handled the menu is up and the driver answers it; the release
  // follows only when the test asks.
  void PressCaption() { [mRig.window sendEvent:mRig.Mouse(NSLeftMouseDown, 252, 67)]; }
  void ReleaseCaption() { [mRig.window sendEvent:mRig.Mouse(NSLeftMouseUp, 252, 67)]; }

  int Count(const std::string& line) const { return static_cast<int>(std::count(mLog.begin(), mLog.end(), line)); }

  CocoaRig mRig;
  CocoaLog& mLog = mRig.log;
  IParam* mCaptionParam = mRig.plug.GetParam(1);  // the caption's enumeration: Low, Mid (at start), High
};

TEST_F(CocoaMenu, CaptionChoiceSetsTheValueInsideOneBalancedEdit) {
  CocoaMenuDriver* user = [[CocoaMenuDriver alloc] initChoosing:2 inSubmenuOf:-1];
  PressCaption();
  [user stop];
  EXPECT_FALSE([user timedOut]);

  // The menu showed the parameter's value texts with the current one ticked.
  NSMenu* shown = [user shownMenu];
  ASSERT_NE(shown, nil);
  ASSERT_EQ([shown numberOfItems], 3);
  const char* titles[] = {"Low", "Mid", "High"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_STREQ([[[shown itemAtIndex:i] title] UTF8String], titles[i]);
    EXPECT_EQ([[shown itemAtIndex:i] state], i == 1 ? NSOnState : NSOffState) << titles[i];
  }

  // The menu took the release, so the edit ended without it, after the chosen value.
  EXPECT_EQ(mCaptionParam->mPlainValue.load(), 2.0);
  EXPECT_EQ(mLog, CocoaLog({"begin 1", "caption press 250,210 L", "set 1 1.000000", "end 1"}));
  ReleaseCaption();
  EXPECT_EQ(Count("begin 1"), 1);
  EXPECT_EQ(Count("end 1"), 1);
  EXPECT_EQ(mRig.editor->GestureParam(), -1);
  [user release];
}

TEST_F(CocoaMenu, CaptionDismissalChangesNothingAndStillEndsTheEdit) {
  CocoaMenuDriver* user = [[CocoaMenuDriver alloc] initChoosing:-1 inSubmenuOf:-1];
  PressCaption();
  [user stop];
  EXPECT_FALSE([user timedOut]);
  EXPECT_NE([user shownMenu], nil);

  EXPECT_EQ(mCaptionParam->mPlainValue.load(), 1.0);
  EXPECT_EQ(mLog, CocoaLog({"begin 1", "caption press 250,210 L", "end 1"}));
  ReleaseCaption();
  EXPECT_EQ(Count("end 1"), 1);
  EXPECT_EQ(mRig.editor->GestureParam(), -1);
  [user release];
}

// Every entry is one native item, dividers included, so a choice in a sub-menu maps back to its own entry.
TEST_F(CocoaMenu, SubmenuChoiceAnswersTheSubmenuWithTheEntryIndex) {
  IPopupMenu sub;
  sub.InsertLabel("x", -1, 0);
  sub.InsertLabel("y", -1, 0);
  IPopupMenu menu;
  menu.InsertLabel("a", -1, 0);
  menu.InsertDivider(-1);
  menu.AppendSubMenu("s", &sub);
  menu.InsertLabel("g", -1, kItemGrayed);
  menu.InsertLabel("h", -1, kItemHeading | kItemTicked);
  menu.SetNumbering(kNumberTwoDigits);
  const IRECT area(200, 200, 300, 220);

  CocoaMenuDriver* user = [[CocoaMenuDriver alloc] initChoosing:1 inSubmenuOf:2];
  IPopupMenu* answer = mRig.editor->ShowPopupMenu(&menu, &area);
  [user stop];
  EXPECT_FALSE([user timedOut]);
  EXPECT_EQ(answer, &sub);
  EXPECT_EQ(sub.mPickedIndex, 1);
  EXPECT_EQ(menu.mPickedIndex, -1);

  NSMenu* shown = [user shownMenu];
  ASSERT_NE(shown, nil);
  ASSERT_EQ([shown numberOfItems], 5);
  EXPECT_TRUE([[shown itemAtIndex:1] isSeparatorItem]);
  EXPECT_STREQ([[[shown itemAtIndex:2] title] UTF8String], "03: s");
  EXPECT_FALSE([[shown itemAtIndex:3] isEnabled]);
  NSMenuItem* heading = [shown itemAtIndex:4];
  EXPECT_TRUE([heading isEnabled]);
  EXPECT_EQ([heading indentationLevel], 1);
  EXPECT_EQ([heading state], NSOnState);
  [user release];
}

TEST_F(CocoaMenu, DismissedMenuAnswersNullAndPicksNothing) {
  IPopupMenu menu;
  menu.InsertLabel("a", -1, 0);
  const IRECT area(200, 200, 300, 220);
  CocoaMenuDriver* user = [[CocoaMenuDriver alloc] initChoosing:-1 inSubmenuOf:-1];
  EXPECT_EQ(mRig.editor->ShowPopupMenu(&menu, &area), nullptr);
  [user stop];
  EXPECT_FALSE([user timedOut]);
  EXPECT_EQ(menu.mPickedIndex, -1);
  [user release];
}

}  // namespace
