// The Windows editor's text-entry field in real windows (Wine with an Xvfb display): what ends an entry and
// whether its text is applied, the characters each kind of value lets in, the colours, and that every way of
// closing gives back the field and its font.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "framework/IParam.h"
#include "tests/framework/win/InputRig.h"

namespace {

using WinInputRules::kEntryFocused;
using WinInputRules::kEntryIdle;
using WinInputRules::kEntryJustPainted;

// True only when some log entry equals the string exactly; a prefix or part of an entry does not
// count.
bool Contains(const Log& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) != log.end();
}

// Reads at most 63 characters into a zeroed buffer, so an empty field or a failed read gives an
// empty string.
std::string FieldText(HWND field) {
  char text[64] = {};
  GetWindowTextA(field, text, sizeof text);
  return text;
}

// Feeds each byte to the field as WM_CHAR, cast through unsigned char so bytes above 127 don't
// become negative codes; the field's own filter then decides what stays, as it would for typed
// keys.
void Type(HWND field, const char* text) {
  for (const char* ch = text; *ch; ++ch) SendMessageA(field, WM_CHAR, static_cast<unsigned char>(*ch), 1);
}

// A deleted font handle no longer reports OBJ_FONT, which is how the closing tests see that the
// font went with the field.
bool FontIsAlive(HFONT font) { return GetObjectType(font) == OBJ_FONT; }

class WinTextEntry : public ::testing::Test {
 protected:
  // The control's value prompt: a field over the control, holding the value's text, all of it selected.
  HWND OpenField(ProbeControl* control) {
    // Cleared so the control opens its prompt. The log is cleared after opening, so each case sees
    // only what its typing and its ending add.
    control->mNoValuePrompt = false;
    control->AskForValue();
    mLog.clear();
    return mRig.editor->EntryWindow();
  }
  // Opens a field for the gain knob with no parameter passed, so the text is not read as a value
  // and goes to the control's AcceptEnteredText.
  HWND OpenFreeText(const char* text) {
    const IRECT area(20, 100, 120, 120);
    mRig.editor->BeginTextEntry(mRig.knob, &mRig.knob->mTextStyle, &area, text, nullptr);
    return mRig.editor->EntryWindow();
  }
  // One redraw tick, as the view's timer would send it. The tests expect the field to close and
  // the paint states to change only on these ticks, so each test sends them by hand.
  void Tick() { SendMessageA(mRig.view, WM_TIMER, IGraphicsWin::kRedrawTimerId, 0); }

  InputRig mRig;
  Log& mLog = mRig.log;
};

TEST_F(WinTextEntry, WhatEndsAnEntryAndWhetherItsTextIsApplied) {
  // Each case types 25 into a field showing 50.00 and ends it its own way. Applied cases must log
  // one begin, a perform of 25 / 100 = 0.25 and an end for parameter 0; the rest must log nothing.
  const struct {
    const char* name;
    void (*end)(InputRig& rig, HWND field);
    bool applied;
  } cases[] = {
      {"Return", [](InputRig&, HWND field) { SendMessageA(field, WM_KEYDOWN, VK_RETURN, 1); }, true},
      {"Escape", [](InputRig&, HWND field) { SendMessageA(field, WM_KEYDOWN, VK_ESCAPE, 1); }, false},
      {"focus loss", [](InputRig& rig, HWND) { SetFocus(rig.view); }, true},
      {"press on the view",
       [](InputRig& rig, HWND) { SendMessageA(rig.view, WM_LBUTTONDOWN, MK_LBUTTON, PointParam(250, 150)); }, true},
      {"press while focus is back in the field",
       [](InputRig& rig, HWND field) {
         // With the focus back in the field, a right press on the view is expected to drop the
         // typed text, not apply it.
         SendMessageA(field, WM_SETFOCUS, 0, 0);
         SendMessageA(rig.view, WM_RBUTTONDOWN, MK_RBUTTON, PointParam(250, 150));
       },
       false},
      {"wheel",
       [](InputRig& rig, HWND) {
         // Unlike the button messages, WM_MOUSEWHEEL carries screen coordinates, hence the
         // conversion.
         const POINT at = rig.OnScreen(250, 150);
         SendMessageA(rig.view, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), PointParam(at.x, at.y));
       },
       false},
      {"abort", [](InputRig& rig, HWND) { rig.editor->AbortTextEntry(); }, false},
      {"command", [](InputRig&, HWND field) { SendMessageA(field, WM_COMMAND, MAKEWPARAM(0, 1), 0); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Reset on each pass, because an applied case leaves the gain at 25 while the next field must
    // show 50.00 again.
    mRig.knob->mNormValue = 0.5;
    mRig.plug.GetParam(kGain)->mPlainValue = 50.0;
    HWND field = OpenField(mRig.knob);
    ASSERT_NE(nullptr, field);
    EXPECT_EQ("50.00", FieldText(field));
    Type(field, "25");
    c.end(mRig, field);
    EXPECT_TRUE(IsWindow(field));  // closed by the next tick, not before
    Tick();
    EXPECT_FALSE(IsWindow(field));
    EXPECT_EQ(nullptr, mRig.editor->EntryWindow());
    EXPECT_EQ(kEntryIdle, mRig.editor->EntryState());
    EXPECT_EQ(c.applied ? Log({"begin 0", "perform 0 0.25", "end 0"}) : Log{}, mLog);
  }
}

TEST_F(WinTextEntry, EachKindLetsInTheCharactersItCanRead) {
  const struct {
    // A pointer to member, so one table can name either knob of the fixture's rig.
    ProbeControl* InputRig::*control;
    const char* typed;
    const char* shown;
    const char* performed;
  } cases[] = {
      {&InputRig::countKnob, "12a", "12", "perform 1 1"},  // 12 is above the range's 10
      {&InputRig::countKnob, "-3.5", "-35", "perform 1 0"},
      {&InputRig::knob, "-3.5", "-3.5", "perform 0 0"},
      {&InputRig::knob, "33.3x", "33.3", "perform 0 0.333"},
      {&InputRig::knob, "123456789", "1234567", "perform 0 1"},  // seven characters at most
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    HWND field = OpenField(mRig.*c.control);
    ASSERT_NE(nullptr, field);
    Type(field, c.typed);
    EXPECT_EQ(c.shown, FieldText(field));
    SendMessageA(field, WM_KEYDOWN, VK_RETURN, 1);
    Tick();
    // Out-of-range values are clamped before they are performed: 12 on the -10..10 int gives 1,
    // -35 gives 0, 1234567 on the 0..100 double gives 1, and 33.3 gives 0.333.
    EXPECT_TRUE(Contains(mLog, c.performed));
  }
}

// With a parameter, a shown text counts only when it matches a value text exactly, case included:
// "High" is value 2 of 0..2, so 1, while "high" matches nothing and gives 0. Typed digits are read
// as the value, and 7 is held at the last value, 2, so 1.
TEST_F(WinTextEntry, ValueTextsMatchExactlyAndTypedDigitsAreValues) {
  const struct {
    ProbeControl* InputRig::*control;
    int param;
    const char* shown;
    const char* typed;
    const char* performed;
  } cases[] = {
      {&InputRig::modeControl, kMode, "High", "", "perform 3 1"},
      {&InputRig::modeControl, kMode, "high", "", "perform 3 0"},
      {&InputRig::modeControl, kMode, "Low", "", "perform 3 0"},
      {&InputRig::modeControl, kMode, "Mid", "2", "perform 3 1"},
      {&InputRig::modeControl, kMode, "Mid", "7", "perform 3 1"},  // above the last value
      {&InputRig::switchControl, kSwitch, "off", "1", "perform 2 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shown) + " " + c.typed);
    ProbeControl* control = mRig.*c.control;
    control->mNormValue = 0.5;
    // Right justification must reach the field's style as ES_RIGHT.
    control->mTextStyle.mJustify = kJustifyRight;
    const IRECT area = control->mArea;
    mRig.editor->BeginTextEntry(control, &control->mTextStyle, &area, c.shown, mRig.plug.GetParam(c.param));
    HWND field = mRig.editor->EntryWindow();
    ASSERT_NE(nullptr, field);
    EXPECT_TRUE(GetWindowLongA(field, GWL_STYLE) & ES_RIGHT);
    Type(field, c.typed);
    SendMessageA(field, WM_KEYDOWN, VK_RETURN, 1);
    // Cleared after Return but before the tick, so only what the tick applies is checked.
    mLog.clear();
    Tick();
    EXPECT_TRUE(Contains(mLog, c.performed));
  }
}

TEST_F(WinTextEntry, FreeTextKeepsReturnInADialogAndGoesToTheControl) {
  HWND field = OpenFreeText("abc");
  ASSERT_NE(nullptr, field);
  // Only one field at a time.
  OpenFreeText("second");
  // A second BeginTextEntry while a field is open leaves the first field in place.
  EXPECT_EQ(field, mRig.editor->EntryWindow());
  // The Return keydown packed as the MSG that a dialog manager passes in lParam; the field must
  // claim it with DLGC_WANTALLKEYS so Return is not taken as the dialog's default button.
  MSG returnKey{field, WM_KEYDOWN, VK_RETURN, 1, 0, {}};
  EXPECT_TRUE(SendMessageA(field, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&returnKey)) & DLGC_WANTALLKEYS);
  // Asked without the message: answered, not read.
  EXPECT_TRUE(SendMessageA(field, WM_GETDLGCODE, 0, 0) & DLGC_WANTCHARS);
  // The dot and the space pass in a free-text field, and the whole text reaches the control with
  // no begin, perform or end.
  Type(field, "x.y z");
  SendMessageA(field, WM_KEYDOWN, VK_RETURN, 1);
  Tick();
  EXPECT_EQ((Log{"text x.y z"}), mLog);
}

TEST_F(WinTextEntry, TicksPaintAroundTheFieldAndThenSkipAFrame) {
  HWND field = OpenField(mRig.knob);
  ASSERT_NE(nullptr, field);
  // A change on the background control, which covers the whole view (0, 0)-(300, 200), so the next
  // tick has something to paint around the field.
  mRig.editor->GetControl(0)->NoteChange(false);
  Tick();
  EXPECT_EQ(kEntryJustPainted, mRig.editor->EntryState());
  // No invalid region is left behind, so that tick did the painting itself rather than only asking
  // for it.
  EXPECT_FALSE(GetUpdateRect(mRig.view, nullptr, FALSE));
  Tick();
  EXPECT_EQ(kEntryIdle, mRig.editor->EntryState());
  EXPECT_TRUE(IsWindowVisible(field));
  // Focus back in the field: the view lets its ticks pass.
  SendMessageA(field, WM_SETFOCUS, 0, 0);
  Tick();
  EXPECT_EQ(kEntryFocused, mRig.editor->EntryState());
  EXPECT_TRUE(IsWindow(field));
}

TEST_F(WinTextEntry, TheFieldAsksForTheControlsEntryColours) {
  mRig.knob->mTextStyle.mEntryBackColour = IColor(255, 10, 20, 30);
  mRig.knob->mTextStyle.mEntryTextColour = IColor(255, 200, 150, 100);
  HDC dc = GetDC(mRig.view);
  // For an lParam that is not the entry field, here a null one before any field exists, the view
  // answers 0.
  EXPECT_EQ(0, SendMessageA(mRig.view, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), 0));
  HWND field = OpenField(mRig.knob);
  ASSERT_NE(nullptr, field);
  EXPECT_EQ(reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH)),
            SendMessageA(mRig.view, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field)));
  // IColor takes alpha first, so IColor(255, 10, 20, 30) must show as RGB(10, 20, 30) for both the
  // background and the DC brush.
  EXPECT_EQ(RGB(10, 20, 30), GetBkColor(dc));
  EXPECT_EQ(RGB(10, 20, 30), GetDCBrushColor(dc));
  EXPECT_EQ(RGB(200, 150, 100), GetTextColor(dc));
  EXPECT_EQ(OPAQUE, GetBkMode(dc));
  ReleaseDC(mRig.view, dc);
}

TEST_F(WinTextEntry, ClosingTheEditorWithTheFieldOpenLeaksNothing) {
  // Three rounds of opening a field and closing the view: each round must destroy the field and
  // its font, and a new field must open in the reopened view.
  const DWORD gdiBefore = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  for (int round = 0; round < 3; ++round) {
    HWND field = OpenField(mRig.knob);
    ASSERT_NE(nullptr, field);
    // The field's font, read before closing so its handle can still be checked afterwards.
    auto font = reinterpret_cast<HFONT>(SendMessageA(field, WM_GETFONT, 0, 0));
    ASSERT_TRUE(FontIsAlive(font));
    mRig.editor->CloseEditorView();
    EXPECT_FALSE(IsWindow(field));
    EXPECT_FALSE(FontIsAlive(font));
    EXPECT_EQ(nullptr, mRig.editor->EntryWindow());
    // A new entry opens at once after reopening.
    mRig.view = static_cast<HWND>(mRig.editor->OpenEditorView(mRig.host.Handle()));
    ASSERT_NE(nullptr, mRig.view);
  }
  // Closed before the count is taken, so the last view's objects are not counted.
  mRig.editor->CloseEditorView();
  // Wine answers 0 for every process; there the font checks above are what holds.
  EXPECT_LE(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), gdiBefore);
}

TEST_F(WinTextEntry, AFieldGoneWithTheHostsWindowTakesItsFontAlong) {
  HWND field = OpenField(mRig.knob);
  ASSERT_NE(nullptr, field);
  auto font = reinterpret_cast<HFONT>(SendMessageA(field, WM_GETFONT, 0, 0));
  // Destroying the host takes the view and its field with it; the editor must free the font,
  // forget the field and report no open view.
  mRig.host.Destroy();
  EXPECT_FALSE(IsWindow(field));
  EXPECT_FALSE(FontIsAlive(font));
  EXPECT_EQ(nullptr, mRig.editor->EntryWindow());
  EXPECT_FALSE(mRig.editor->HasOpenView());
}

TEST_F(WinTextEntry, ClosedFromAnotherThreadTheFieldEndsWithItsView) {
  HWND field = OpenField(mRig.knob);
  ASSERT_NE(nullptr, field);
  auto font = reinterpret_cast<HFONT>(SendMessageA(field, WM_GETFONT, 0, 0));
  // Joined before checking, so the close has fully returned on the other thread.
  std::thread([&] { mRig.editor->CloseEditorView(); }).join();
  EXPECT_EQ(nullptr, mRig.editor->EntryWindow());
  // The field keeps the EDIT's own procedure and its font until the view's thread ends them both.
  EXPECT_TRUE(IsWindow(field));
  EXPECT_TRUE(FontIsAlive(font));
  // Messages are pumped on this thread, the one that made the view, and only then must the field
  // and its font be gone.
  PumpMessages(100);
  EXPECT_FALSE(IsWindow(field));
  EXPECT_FALSE(FontIsAlive(font));
}

}  // namespace
