/*
 * Checks MenuEntryTitle, which builds a popup menu entry's title from its label and the menu's
 * numbering style. Also checks that TakeMenuChoice records a picked index only when it gets a menu
 * and an index other than -1.
 */
#include "framework/mac/rules/CocoaMenuTitles.h"

#include <gtest/gtest.h>

#include "framework/graphics/IPopupMenu.h"

namespace {

TEST(CocoaMenuTitles, NumberingStylesAndDividersCount) {
  struct Case {
    int numbering;
    const char* first;
    const char* third;
  };
  const Case cases[] = {
      {kNumberNone, "a", "c"},
      {kNumberPlain, "1: a", "3: c"},
      {kNumberTwoDigits, "01: a", "03: c"},
      {kNumberThreeDigits, "001: a", "003: c"},
  };
  for (const Case& c : cases) {
    IPopupMenu menu;
    menu.InsertLabel("a", -1, 0);
    menu.InsertDivider(-1);
    menu.InsertLabel("c", -1, 0);
    menu.SetNumbering(c.numbering);
    // Numbering counts the divider, so "c" at index 2 is numbered 3, padded to two or three digits
    // by the wider styles.
    EXPECT_EQ(MenuEntryTitle(menu, 0), c.first);
    EXPECT_EQ(MenuEntryTitle(menu, 2), c.third);
  }
}

TEST(CocoaMenuTitles, EmptyLabelGivesEmptyTitle) {
  IPopupMenu menu;
  menu.InsertLabel("", -1, 0);
  EXPECT_EQ(MenuEntryTitle(menu, 0), "");
}

TEST(CocoaMenuTitles, ChoiceWritesPickedIndexOnlyWhenMade) {
  IPopupMenu sub;
  EXPECT_EQ(TakeMenuChoice(&sub, 1), &sub);
  EXPECT_EQ(sub.mPickedIndex, 1);

  IPopupMenu untouched;
  EXPECT_EQ(TakeMenuChoice(nullptr, 1), nullptr);
  // With index -1 no choice is made: the result is null and mPickedIndex reads -1 afterwards.
  EXPECT_EQ(TakeMenuChoice(&untouched, -1), nullptr);
  EXPECT_EQ(untouched.mPickedIndex, -1);
}

}  // namespace
