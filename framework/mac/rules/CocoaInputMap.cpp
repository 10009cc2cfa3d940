/*
 * Translates AppKit event fields into editor input: modifier flags and the handler's button become
 * an IPointerState, a key event becomes a verdict to drop, pass on or dispatch an IKeyCode, wheel
 * deltas become whole steps, and the frame rate becomes a timer interval. The functions keep no
 * state between calls.
 */
#include "framework/mac/rules/CocoaInputMap.h"

#include "framework/graphics/IKeyCode.h"

namespace {

constexpr unsigned short kLeftArrowKeyCode = 123;
constexpr unsigned short kRightArrowKeyCode = 124;
constexpr unsigned short kDownArrowKeyCode = 125;
constexpr unsigned short kUpArrowKeyCode = 126;
constexpr unsigned short kSpaceBarKeyCode = 49;

// Only the four arrows and the space bar have fixed codes here; any other key gives -1, so
// KeyVerdictOf falls back to the character.
int KeyOfKeyCode(unsigned short keyCode) {
  switch (keyCode) {
    case kLeftArrowKeyCode:
      return kKeyLeft;
    case kRightArrowKeyCode:
      return kKeyRight;
    case kDownArrowKeyCode:
      return kKeyDown;
    case kUpArrowKeyCode:
      return kKeyUp;
    case kSpaceBarKeyCode:
      return kKeySpace;
    default:
      return -1;
  }
}

int KeyOfCharacter(char16_t c) {
  // Offsets from kKeyDigit0 and kKeyLetterA, so those codes must run in order; 'c' and 'C' both
  // give kKeyLetterA + 2.
  if (c >= u'0' && c <= u'9') return kKeyDigit0 + (c - u'0');
  if (c >= u'A' && c <= u'Z') return kKeyLetterA + (c - u'A');
  if (c >= u'a' && c <= u'z') return kKeyLetterA + (c - u'a');
  return -1;
}

}  // namespace

IPointerState PointerStateOfModifiers(unsigned long modifierFlags, bool rightButton) {
  IPointerState state;
  state.mShiftKey = (modifierFlags & kCocoaShiftKeyMask) != 0;
  state.mCtrlKey = (modifierFlags & kCocoaControlKeyMask) != 0;
  state.mAltKey = (modifierFlags & kCocoaOptionKeyMask) != 0;
  state.mLeftButton = !rightButton;
  state.mRightButton = rightButton || (modifierFlags & kCocoaCommandKeyMask) != 0;
  return state;
}

CocoaKeyVerdict KeyVerdictOf(unsigned short keyCode, const char16_t* characters, std::size_t length) {
  CocoaKeyVerdict verdict;
  // Text of zero or several UTF-16 units is dropped before the key code is looked at, so even an
  // arrow key with such text is dropped.
  if (characters == nullptr || length != 1) {
    verdict.mAction = CocoaKeyVerdict::kDrop;
    return verdict;
  }
  int key = KeyOfKeyCode(keyCode);
  if (key < 0) key = KeyOfCharacter(characters[0]);
  // With no match the verdict keeps its defaults: kPassOn and key -1.
  if (key >= 0) {
    verdict.mAction = CocoaKeyVerdict::kDispatch;
    verdict.mKey = key;
  }
  return verdict;
}

// The cast truncates: 2.7 gives 2 and -0.5 gives 0.
int WheelStepsOfDelta(double deltaY) { return static_cast<int>(deltaY); }

// In floating point: 1 / 25 in integers is 0, which would make the timer fire without pause.
double TimerIntervalOfFrameRate(int frameRate) { return 1.0 / static_cast<double>(frameRate); }
