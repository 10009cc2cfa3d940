/*
 * Checks the Cocoa input translations. KeyVerdictOf takes a key code and its UTF-16 characters and
 * decides whether the key is dispatched as an IKeyCode key, passed on, or dropped.
 * PointerStateOfModifiers turns modifier flags and a right-click flag into button and modifier
 * booleans. WheelStepsOfDelta and TimerIntervalOfFrameRate convert scroll deltas and frame rates.
 */
#include "framework/mac/rules/CocoaInputMap.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/graphics/IKeyCode.h"

namespace {

TEST(CocoaInputMap, KeysByCodeThenCharacter) {
  struct Case {
    unsigned short keyCode;
    std::u16string characters;
    CocoaKeyVerdict::Action action;
    int key;
  };
  // Letters map by their character in either case, so key code 0 with "A" still gives kKeyLetterA.
  // A single unmapped character, such as a function key, Tab or a non-ASCII letter, is passed on.
  // No characters, or more than one, means the key is dropped.
  const Case cases[] = {
      {123, u"\uF702", CocoaKeyVerdict::kDispatch, kKeyLeft},
      {124, u"\uF703", CocoaKeyVerdict::kDispatch, kKeyRight},
      {125, u"\uF701", CocoaKeyVerdict::kDispatch, kKeyDown},
      {126, u"\uF700", CocoaKeyVerdict::kDispatch, kKeyUp},
      {49, u" ", CocoaKeyVerdict::kDispatch, kKeySpace},
      {0, u"a", CocoaKeyVerdict::kDispatch, kKeyLetterA},
      {0, u"A", CocoaKeyVerdict::kDispatch, kKeyLetterA},
      {6, u"z", CocoaKeyVerdict::kDispatch, kKeyLetterZ},
      {29, u"0", CocoaKeyVerdict::kDispatch, kKeyDigit0},
      {23, u"5", CocoaKeyVerdict::kDispatch, 10},
      {25, u"9", CocoaKeyVerdict::kDispatch, kKeyDigit9},
      {96, u"\uF708", CocoaKeyVerdict::kPassOn, -1},  // F5
      {48, u"\t", CocoaKeyVerdict::kPassOn, -1},      // Tab
      {0, u"\u00e4", CocoaKeyVerdict::kPassOn, -1},
      {0, u"ab", CocoaKeyVerdict::kDrop, -1},  // two characters: neither dispatched nor passed on
      {0, u"", CocoaKeyVerdict::kDrop, -1},
  };
  for (const Case& c : cases) {
    const CocoaKeyVerdict v = KeyVerdictOf(c.keyCode, c.characters.data(), c.characters.size());
    EXPECT_EQ(v.mAction, c.action) << "key code " << c.keyCode;
    // mKey is compared only for dispatched keys, so the -1 in the table is never checked.
    if (c.action == CocoaKeyVerdict::kDispatch) {
      EXPECT_EQ(v.mKey, c.key) << "key code " << c.keyCode;
    }
  }
  // A null character pointer with length 0 is dropped like an empty string.
  EXPECT_EQ(KeyVerdictOf(0, nullptr, 0).mAction, CocoaKeyVerdict::kDrop);
}

TEST(CocoaInputMap, PointerStateFromModifiers) {
  struct Case {
    unsigned long flags;
    bool right;
    bool left, rightButton, shift, ctrl, alt;
  };
  // Without the right flag the left button is down, and Command adds the right button. With the
  // right flag only the right button is down, with or without Command. Bit 16 sets no field at
  // all.
  const Case cases[] = {
      {0, false, true, false, false, false, false},
      {kCocoaCommandKeyMask, false, true, true, false, false, false},  // Command-click: both buttons
      {kCocoaCommandKeyMask, true, false, true, false, false, false},
      {0, true, false, true, false, false, false},
      {kCocoaShiftKeyMask | kCocoaControlKeyMask | kCocoaOptionKeyMask, false, true, false, true, true, true},
      {1ul << 16, false, true, false, false, false, false},  // caps lock is not a modifier here
  };
  for (const Case& c : cases) {
    const IPointerState s = PointerStateOfModifiers(c.flags, c.right);
    EXPECT_EQ(s.mLeftButton, c.left) << c.flags;
    EXPECT_EQ(s.mRightButton, c.rightButton) << c.flags;
    EXPECT_EQ(s.mShiftKey, c.shift) << c.flags;
    EXPECT_EQ(s.mCtrlKey, c.ctrl) << c.flags;
    EXPECT_EQ(s.mAltKey, c.alt) << c.flags;
  }
}

TEST(CocoaInputMap, WheelTruncatesTowardZero) {
  // Deltas are cut toward zero, so 0.7 gives no step and -2.9 gives -2.
  EXPECT_EQ(WheelStepsOfDelta(0.7), 0);
  EXPECT_EQ(WheelStepsOfDelta(-2.9), -2);
  EXPECT_EQ(WheelStepsOfDelta(3.0), 3);
}

TEST(CocoaInputMap, TimerIntervalIsAFractionOfASecond) {
  // The interval in seconds is 1 divided by the frame rate, so 25 gives 0.04.
  EXPECT_DOUBLE_EQ(TimerIntervalOfFrameRate(25), 0.04);
  EXPECT_DOUBLE_EQ(TimerIntervalOfFrameRate(1), 1.0);
  EXPECT_GT(TimerIntervalOfFrameRate(60), 0.0);
}

}  // namespace
