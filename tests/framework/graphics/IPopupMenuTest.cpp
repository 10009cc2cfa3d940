/*
 * Checks how IPopupMenu builds its entry list: out-of-range insert positions are clamped, dividers
 * take a slot, and ticks change only the named entries. It also checks that invalid numbering
 * styles are ignored and that a submenu is not destroyed with its parent. Labels flattens a menu
 * into a string so that order and dividers can be compared in one assertion.
 */
#include "framework/graphics/IPopupMenu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each label is followed by "|", so a divider, whose label reads empty, shows up as "||".
std::string Labels(const IPopupMenu& menu) {
  std::string out;
  for (int i = 0; i < menu.EntryCount(); ++i) out += std::string(menu.EntryLabelAt(i)) + "|";
  return out;
}

}  // namespace

// Trace: A, then A B, then C at 5 (past the end) gives A B C, then D at -3 gives D A B C, and a
// divider at 2 gives D A <divider> B C. EntryAt returns null outside 0..count-1, and an item made
// with a null label reads back as "".
TEST(IPopupMenu, InsertPositionsAreClamped) {
  IPopupMenu menu;
  menu.InsertLabel("A", -1, 0);
  menu.InsertLabel("B", -1, 0);
  menu.InsertLabel("C", 5, 0);   // past the end: appended
  menu.InsertLabel("D", -3, 0);  // before the start: first
  menu.InsertDivider(2);
  EXPECT_EQ(Labels(menu), "D|A||B|C|");
  EXPECT_EQ(menu.EntryAt(2)->mItemFlags, kItemDivider);
  EXPECT_EQ(menu.EntryAt(5), nullptr);
  EXPECT_EQ(menu.EntryAt(-1), nullptr);
  menu.InsertEntry(new IPopupMenuItem(nullptr), -1);
  EXPECT_STREQ(menu.EntryLabelAt(5), "");
}

// TickOnly adds the tick flag to the grayed flag and clears every other entry's tick. An index
// outside the menu clears them all, and TickEntry reports false for such an index.
TEST(IPopupMenu, TickingAffectsOnlyNamedEntries) {
  IPopupMenu menu;
  for (const char* label : {"a", "b", "c", "d"}) menu.InsertLabel(label, -1, kItemGrayed);
  menu.TickOnly(2);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(menu.IsEntryTicked(i), i == 2);
  EXPECT_EQ(menu.EntryAt(2)->mItemFlags, kItemGrayed | kItemTicked);
  EXPECT_FALSE(menu.TickEntry(4, true));
  EXPECT_TRUE(menu.TickEntry(0, true));
  menu.TickOnly(9);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(menu.IsEntryTicked(i));
  EXPECT_FALSE(menu.IsEntryTicked(-1));
}

// Only the last valid call counts: 4 and -1 are rejected and leave kNumberTwoDigits in place.
TEST(IPopupMenu, NumberingTakesOnlyKnownStyles) {
  IPopupMenu menu;
  menu.SetNumbering(kNumberTwoDigits);
  menu.SetNumbering(4);
  menu.SetNumbering(-1);
  EXPECT_EQ(menu.mNumbering, kNumberTwoDigits);
}

// The item only points at the submenu, so destroying the parent menu leaves the submenu and its
// entries usable.
TEST(IPopupMenu, SubMenusOutliveTheirParent) {
  IPopupMenu sub;
  sub.InsertLabel("inner", -1, 0);
  {
    IPopupMenu menu;
    IPopupMenuItem* item = menu.AppendSubMenu("outer", &sub);
    EXPECT_EQ(item->mChildMenu, &sub);
    EXPECT_EQ(item->mItemFlags, 0);
  }
  EXPECT_STREQ(sub.EntryLabelAt(0), "inner");
}
