// Native pop-up menus for the editor's menus: the command numbering and its lookup as a table, the native menu
// read back, and menus shown for real (Wine with an Xvfb display) and driven with keys from inside their modal
// loop, directly and through a press on a caption control.
#include "framework/win/WinPopupMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/graphics/IPopupMenu.h"
#include "framework/graphics/ITextControl.h"
#include "framework/win/IGraphicsWin.h"
#include "tests/framework/win/FakeHostWindow.h"
#include "tests/framework/win/ModalScript.h"
#include "tests/support/headless/HeadlessPlug.h"

namespace {

// top: 0 "A", 1 sub-menu "One" -> one, 2 divider, 3 "B", 4 sub-menu "Two" -> two
// one: 5 "x", 6 divider, 7 "y"        two: 8 "z", 9 sub-menu "Three" -> three        three: 10 "w"
struct NestedMenus {
  NestedMenus() {
    top.InsertLabel("A", -1, kItemTicked);
    top.AppendSubMenu("One", &one);
    top.InsertDivider(-1);
    top.InsertLabel("B", -1, kItemGrayed);
    top.AppendSubMenu("Two", &two);
    one.InsertLabel("x", -1, 0);
    one.InsertDivider(-1);
    one.InsertLabel("y", -1, kItemHeading);
    two.InsertLabel("z", -1, 0);
    two.AppendSubMenu("Three", &three);
    three.InsertLabel("w", -1, 0);
  }
  IPopupMenu top;
  IPopupMenu one;
  IPopupMenu two;
  IPopupMenu three;
};

TEST(WinPopupMenu, CommandIdsNumberEachMenuBeforeItsSubMenusDepthFirst) {
  NestedMenus menus;
  struct Case {
    int id;
    IPopupMenu* owner;
    int index;
  };
  const Case cases[] = {{0, &menus.top, 0},  {1, &menus.top, 1},    {3, &menus.top, 3}, {4, &menus.top, 4},
                        {5, &menus.one, 0},  {6, &menus.one, 1},    {7, &menus.one, 2}, {8, &menus.two, 0},
                        {9, &menus.two, 1},  {10, &menus.three, 0}, {11, nullptr, -1},  {-1, nullptr, -1},
                        {65535, nullptr, -1}};
  for (const Case& c : cases) {
    int index = -1;
    int nextId = 0;
    EXPECT_EQ(c.owner, FindMenuOwningCommand(c.id, &index, &nextId, &menus.top)) << c.id;
    EXPECT_EQ(c.index, index) << c.id;
  }
}

TEST(WinPopupMenu, NumberingCountsDividersAndPrefixesSubMenus) {
  struct Case {
    int numbering;
    int position;
    const char* shown;
  };
  const Case cases[] = {{kNumberNone, 3, "Low"},
                        {kNumberPlain, 3, "3: Low"},
                        {kNumberPlain, 12, "12: Low"},
                        {kNumberTwoDigits, 1, "01: Low"},
                        {kNumberTwoDigits, 10, "10: Low"},
                        {kNumberThreeDigits, 7, "007: Low"},
                        {kNumberThreeDigits, 1234, "1234: Low"},
                        {9, 2, "Low"}};
  for (const Case& c : cases) EXPECT_EQ(c.shown, NumberedMenuLabel(c.numbering, c.position, "Low")) << c.shown;
}

struct NativeEntry {
  UINT state;
  int id;
  std::string text;
  HMENU sub;
};

NativeEntry ReadEntry(HMENU menu, int position) {
  NativeEntry entry{};
  entry.state = GetMenuState(menu, position, MF_BYPOSITION);
  entry.id = static_cast<int>(GetMenuItemID(menu, position));
  char text[128] = {};
  GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
  entry.text = text;
  entry.sub = GetSubMenu(menu, position);
  return entry;
}

TEST(WinPopupMenu, TheNativeMenuCarriesTheNumberingLabelsAndFlags) {
  NestedMenus menus;
  menus.top.SetNumbering(kNumberTwoDigits);
  int nextId = 0;
  HMENU native = BuildNativeMenu(&menus.top, &nextId);
  ASSERT_NE(nullptr, native);
  EXPECT_EQ(11, nextId);
  ASSERT_EQ(5, GetMenuItemCount(native));

  const NativeEntry a = ReadEntry(native, 0);
  EXPECT_EQ("01: A", a.text);
  EXPECT_EQ(0, a.id);
  EXPECT_TRUE(a.state & MF_CHECKED);
  const NativeEntry one = ReadEntry(native, 1);
  EXPECT_EQ("02: One", one.text);
  ASSERT_NE(nullptr, one.sub);
  EXPECT_TRUE(ReadEntry(native, 2).state & MF_SEPARATOR);
  const NativeEntry b = ReadEntry(native, 3);
  EXPECT_EQ("04: B", b.text);
  EXPECT_EQ(3, b.id);
  EXPECT_TRUE(b.state & MF_GRAYED);

  // Sub-menus keep their own (here no) numbering and take the identifiers after their parent's.
  ASSERT_EQ(3, GetMenuItemCount(one.sub));
  EXPECT_EQ("x", ReadEntry(one.sub, 0).text);
  EXPECT_EQ(5, ReadEntry(one.sub, 0).id);
  EXPECT_TRUE(ReadEntry(one.sub, 1).state & MF_SEPARATOR);
  const NativeEntry y = ReadEntry(one.sub, 2);
  EXPECT_EQ(7, y.id);
  EXPECT_TRUE(y.state & MF_DISABLED);
  const NativeEntry two = ReadEntry(native, 4);
  ASSERT_NE(nullptr, two.sub);
  EXPECT_EQ(8, ReadEntry(two.sub, 0).id);
  HMENU three = ReadEntry(two.sub, 1).sub;
  ASSERT_NE(nullptr, three);
  const NativeEntry w = ReadEntry(three, 0);
  EXPECT_EQ(10, w.id);

  // Every command the native menu can post leads back to its entry.
  int index = -1;
  int lookupId = 0;
  EXPECT_EQ(&menus.three, FindMenuOwningCommand(w.id, &index, &lookupId, &menus.top));
  EXPECT_STREQ("w", menus.three.EntryLabelAt(index));
  DestroyMenu(native);
}

class MenuEditor : public IGraphicsWin {
 public:
  explicit MenuEditor(IPlugBase* plug) : IGraphicsWin(plug, 300, 200, 25) { SetModule(GetModuleHandleA(nullptr)); }
};

// An editor bound to its plug-in, as a control that asks for a value finds it, in an open view.
class WinMenuShown : public ::testing::Test {
 protected:
  WinMenuShown() { mPlug.BindGraphics(&mEditor); }
  void SetUp() override {
    // The pointer away from where menus open: an entry under it would take the selection from the keys.
    SetCursorPos(1200, 1000);
    ASSERT_NE(nullptr, mEditor.OpenEditorView(mHost.Handle()));
  }
  IPopupMenu* Show(IPopupMenu* menu, std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    const IRECT area(20, 30, 120, 45);
    IPopupMenu* chosen = mEditor.ShowPopupMenu(menu, &area);
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Rescued());
    return chosen;
  }
  FakeHostWindow mHost;
  HeadlessPlug mPlug{0, 1};
  MenuEditor& mEditor = *new MenuEditor(&mPlug);
};

TEST_F(WinMenuShown, AChoiceInASubMenuReturnsThatMenuWithTheEntry) {
  IPopupMenu top;
  IPopupMenu sub;
  top.InsertLabel("first", -1, 0);
  top.AppendSubMenu("more", &sub);
  top.InsertLabel("last", -1, 0);
  sub.InsertLabel("inner one", -1, 0);
  sub.InsertLabel("inner two", -1, 0);
  IPopupMenu* chosen = Show(&top, {PressMenuKey(VK_DOWN), PressMenuKey(VK_DOWN), PressMenuKey(VK_RIGHT),
                                   PressMenuKey(VK_DOWN), PressMenuKey(VK_RETURN)});
  EXPECT_EQ(&sub, chosen);
  EXPECT_EQ(1, sub.mPickedIndex);
  EXPECT_EQ(-1, top.mPickedIndex);
}

TEST_F(WinMenuShown, ADismissedMenuReturnsNothingAndLeavesThePicksAlone) {
  IPopupMenu menu;
  menu.InsertLabel("one", -1, 0);
  menu.InsertLabel("two", -1, 0);
  menu.mPickedIndex = 7;
  EXPECT_EQ(nullptr, Show(&menu, {PressMenuKey(VK_DOWN), PressMenuKey(VK_ESCAPE)}));
  EXPECT_EQ(7, menu.mPickedIndex);
  EXPECT_EQ(nullptr, FindThreadWindow("#32768"));
}

TEST_F(WinMenuShown, AnEmptyMenuOrNoAreaShowsNothing) {
  IPopupMenu empty;
  EXPECT_EQ(nullptr, Show(&empty, {}));
  EXPECT_EQ(nullptr, mEditor.ShowPopupMenu(nullptr, nullptr));
}

// The Track Type caption's way: a press on a caption of an enumeration opens the menu of its value texts, and
// the host hears of the press as one edit whether or not a value is chosen.
class WinCaptionMenu : public WinMenuShown {
 protected:
  void SetUp() override {
    const IText style;
    mEditor.AddControl(new ICaptionControl(&mPlug, IRECT(40, 20, 160, 36), 0, &style, false));
    WinMenuShown::SetUp();
  }
  // A left press as the view window receives it; the menu's loop takes the mouse and swallows the release.
  void PressCaption(std::vector<ModalScript::Step> steps) {
    ModalScript script(std::move(steps));
    SendMessageA(static_cast<HWND>(mEditor.NativeView()), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(60, 28));
    EXPECT_TRUE(script.Finished());
    EXPECT_FALSE(script.Rescued());
  }
  // Steps that note the shown entries and which of them is ticked.
  ModalScript::Step ReadShownMenu() {
    return [this] {
      HWND window = FindThreadWindow("#32768");
      if (!window) return false;
      auto native = reinterpret_cast<HMENU>(SendMessageA(window, MN_GETHMENU, 0, 0));
      for (int i = 0; i < GetMenuItemCount(native); ++i) {
        const NativeEntry entry = ReadEntry(native, i);
        mShown.push_back(entry.text + (entry.state & MF_CHECKED ? "*" : ""));
      }
      return true;
    };
  }
  std::vector<std::string> mShown;
};

TEST_F(WinCaptionMenu, AChoiceSetsTheValue) {
  PressCaption(
      {ReadShownMenu(), PressMenuKey(VK_DOWN), PressMenuKey(VK_DOWN), PressMenuKey(VK_DOWN), PressMenuKey(VK_RETURN)});
  EXPECT_EQ((std::vector<std::string>{"Low", "Mid*", "High"}), mShown);
  EXPECT_EQ(2.0, mPlug.GetParam(0)->mPlainValue.load());
  ASSERT_FALSE(mPlug.mInformed.empty());
  EXPECT_EQ(0, mPlug.mInformed.back().first);
  EXPECT_EQ(1.0, mPlug.mInformed.back().second);
  EXPECT_EQ(std::vector<int>{0}, mPlug.mBegun);
  EXPECT_EQ(std::vector<int>{0}, mPlug.mEnded);
}

TEST_F(WinCaptionMenu, ADismissalChangesNothing) {
  PressCaption({PressMenuKey(VK_ESCAPE)});
  EXPECT_EQ(1.0, mPlug.GetParam(0)->mPlainValue.load());
  EXPECT_TRUE(mPlug.mInformed.empty());
  EXPECT_EQ(std::vector<int>{0}, mPlug.mBegun);
  EXPECT_EQ(std::vector<int>{0}, mPlug.mEnded);
  EXPECT_EQ(-1, mEditor.CapturedControl());
  EXPECT_NE(mEditor.NativeView(), GetCapture());
}

}  // namespace
