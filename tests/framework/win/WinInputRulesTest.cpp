// The input decisions of the Windows editor as tables: message words to pointer state, keys, wheel notches,
// the value field's character filter and its state machine.
#include "framework/win/WinInputRules.h"

#include <gtest/gtest.h>

#include "framework/IParam.h"
#include "framework/graphics/IKeyCode.h"
#include "tests/framework/win/InputRig.h"

namespace {

using namespace WinInputRules;

// Each 16-bit half of the position must be sign-extended, so -5 and -32768 come back negative
// rather than as 65531 and 32768. The middle button alone is expected to describe as "-", so it is
// not counted as a button here.
TEST(WinInputRules, PointerStateAndSignedPositionFromTheMessageWords) {
  const struct {
    WPARAM keys;
    bool alt;
    LPARAM position;
    const char* state;
    int x;
    int y;
  } cases[] = {
      {MK_LBUTTON, false, PointParam(20, 30), "L", 20, 30},
      {MK_RBUTTON | MK_SHIFT, false, PointParam(0, 0), "RS", 0, 0},
      {MK_LBUTTON | MK_CONTROL, true, PointParam(-5, -7), "LCA", -5, -7},
      {MK_MBUTTON, false, PointParam(-32768, 32767), "-", -32768, 32767},
      {0, true, PointParam(400, -1), "A", 400, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    EXPECT_EQ(c.state, Describe(PointerStateOf(c.keys, c.alt)));
    const POINT at = SignedPointOf(c.position);
    EXPECT_EQ(c.x, at.x);
    EXPECT_EQ(c.y, at.y);
  }
}

// Digits and capital letters map to consecutive codes: '0' is 5, so '7' is 5 + 7 = 12, and 'A'
// comes straight after '9' at 15, so 'Z' is 15 + 25 = 40. Lowercase letters, function keys, numpad
// keys, Tab, Return, Escape, Shift and punctuation all give -1.
TEST(WinInputRules, KeysOfTheEditorAndKeysOfTheHost) {
  const struct {
    WPARAM virtualKey;
    int code;
  } cases[] = {
      {VK_SPACE, kKeySpace},
      {VK_UP, kKeyUp},
      {VK_DOWN, kKeyDown},
      {VK_LEFT, kKeyLeft},
      {VK_RIGHT, kKeyRight},
      {'0', 5},
      {'7', 12},
      {'9', 14},
      {'A', 15},
      {'Q', 31},
      {'Z', 40},
      {VK_F5, -1},
      {VK_TAB, -1},
      {VK_NUMPAD7, -1},
      {VK_RETURN, -1},
      {VK_ESCAPE, -1},
      {'a', -1},
      {VK_SHIFT, -1},
      {'/', -1},
      {'@', -1},
  };
  for (const auto& c : cases) EXPECT_EQ(c.code, KeyCodeOf(c.virtualKey)) << c.virtualKey;
}

TEST(WinInputRules, WheelNotchesTruncateTowardZero) {
  const struct {
    short delta;
    int steps;
  } cases[] = {{120, 1}, {-120, -1}, {60, 0}, {-60, 0}, {240, 2}, {-359, -2}, {0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(c.steps, WheelSteps(MAKEWPARAM(MK_SHIFT, static_cast<WORD>(c.delta)))) << c.delta;
}

// Every kind listed accepts backspace. Enumerations take only minus and digits, doubles add the
// point but not an exponent, and kParamNone or a field not bound to a parameter accepts anything.
TEST(WinInputRules, ValueFieldsLetThroughWhatTheirKindCanRead) {
  const struct {
    bool forParam;
    int kind;
    const char* accepted;
    const char* refused;
  } cases[] = {
      {true, kParamInt, "+-0123456789\b", ".aE ,"}, {true, kParamBool, "+-01\b", ".x"},
      {true, kParamEnum, "-2\b", "Mid."},           {true, kParamDouble, "+-.0123456789\b", "eE ,x"},
      {true, kParamNone, "anything.", ""},          {false, kParamInt, "free text.", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    for (const char* ch = c.accepted; *ch; ++ch) EXPECT_TRUE(EntryAcceptsCharacter(c.forParam, c.kind, *ch)) << *ch;
    for (const char* ch = c.refused; *ch; ++ch) EXPECT_FALSE(EntryAcceptsCharacter(c.forParam, c.kind, *ch)) << *ch;
  }
}

// A press on the view commits while the field is only just painted but cancels once the field has
// focus. The just-painted state skips a frame, and idle redraws.
TEST(WinInputRules, EntryStatesAndWhatTheTickDoesWithThem) {
  const struct {
    EntryState from;
    EntryEvent event;
    EntryState to;
    EntryTick tick;
  } cases[] = {
      {kEntryIdle, EntryEvent::kReturnKey, kEntryCommit, EntryTick::kApplyAndClose},
      {kEntryIdle, EntryEvent::kEscapeKey, kEntryCancel, EntryTick::kClose},
      {kEntryIdle, EntryEvent::kFieldLostFocus, kEntryCommit, EntryTick::kApplyAndClose},
      {kEntryJustPainted, EntryEvent::kPressOnView, kEntryCommit, EntryTick::kApplyAndClose},
      {kEntryFocused, EntryEvent::kPressOnView, kEntryCancel, EntryTick::kClose},
      {kEntryIdle, EntryEvent::kWheelOnView, kEntryCancel, EntryTick::kClose},
      {kEntryIdle, EntryEvent::kAbort, kEntryCancel, EntryTick::kClose},
      {kEntryIdle, EntryEvent::kFieldCommand, kEntryCommit, EntryTick::kApplyAndClose},
      {kEntryCommit, EntryEvent::kFieldFocused, kEntryFocused, EntryTick::kRedraw},
  };
  for (const auto& c : cases) {
    const EntryState to = EntryStateAfter(c.from, c.event);
    EXPECT_EQ(c.to, to) << static_cast<int>(c.event);
    EXPECT_EQ(c.tick, EntryTickFor(to)) << static_cast<int>(c.event);
  }
  EXPECT_EQ(EntryTick::kSkipFrame, EntryTickFor(kEntryJustPainted));
  EXPECT_EQ(EntryTick::kRedraw, EntryTickFor(kEntryIdle));
}

}  // namespace
