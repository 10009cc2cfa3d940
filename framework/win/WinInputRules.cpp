/*
 * Implements the window-free input rules as plain functions of their arguments, with no state of
 * their own. Entry events map to the next entry state, and each state maps to what the redraw tick
 * does. The rest convert the words of mouse and keyboard messages. Only a press on the view looks
 * at the current state; every other event picks its state alone.
 */
#include "framework/win/WinInputRules.h"

#include "framework/IParam.h"
#include "framework/graphics/IKeyCode.h"

namespace WinInputRules {

namespace {

// One wheel notch is WHEEL_DELTA (120) units of the wheel word.
constexpr int kWheelNotch = WHEEL_DELTA;
// Backspace arrives as WM_CHAR code 8 and always passes, so a value field can still be edited.
constexpr WPARAM kBackspace = 8;

bool IsDigit(WPARAM character) { return character >= '0' && character <= '9'; }

}  // namespace

EntryState EntryStateAfter(EntryState state, EntryEvent event) {
  switch (event) {
    case EntryEvent::kFieldFocused:
      return kEntryFocused;
    case EntryEvent::kFieldLostFocus:
    case EntryEvent::kReturnKey:
    case EntryEvent::kFieldCommand:
      return kEntryCommit;
    case EntryEvent::kEscapeKey:
    case EntryEvent::kWheelOnView:
    case EntryEvent::kAbort:
      return kEntryCancel;
    case EntryEvent::kPressOnView:
      // While focus sits in the field the view sees presses only as a way out that keeps nothing.
      return state == kEntryFocused ? kEntryCancel : kEntryCommit;
  }
  // Reached only for an event value outside the enum; the state is kept.
  return state;
}

EntryTick EntryTickFor(EntryState state) {
  switch (state) {
    // RunEntryTick puts the field back to idle on kSkipFrame, so only one frame is skipped.
    case kEntryJustPainted:
      return EntryTick::kSkipFrame;
    case kEntryCancel:
      return EntryTick::kClose;
    case kEntryCommit:
      return EntryTick::kApplyAndClose;
    // Idle and focused keep the field open while the view redraws as usual.
    case kEntryIdle:
    case kEntryFocused:
      break;
  }
  return EntryTick::kRedraw;
}

IPointerState PointerStateOf(WPARAM keys, bool altDown) {
  IPointerState state;
  state.mLeftButton = (keys & MK_LBUTTON) != 0;
  state.mRightButton = (keys & MK_RBUTTON) != 0;
  state.mShiftKey = (keys & MK_SHIFT) != 0;
  state.mCtrlKey = (keys & MK_CONTROL) != 0;
  state.mAltKey = altDown;
  return state;
}

POINT SignedPointOf(LPARAM position) {
  // Each half is read as a signed short: LPARAM 0x0005FFFB gives x = -5, y = 5.
  const auto bits = static_cast<DWORD_PTR>(position);
  return POINT{static_cast<short>(LOWORD(bits)), static_cast<short>(HIWORD(bits))};
}

// Integer division truncates toward zero: 240 gives 2, 180 gives 1, -60 gives 0.
int WheelSteps(WPARAM wParam) { return static_cast<short>(HIWORD(wParam)) / kWheelNotch; }

int KeyCodeOf(WPARAM virtualKey) {
  // Digit and letter virtual keys equal their ASCII codes, so 'C' maps to kKeyLetterA + 2.
  if (virtualKey >= '0' && virtualKey <= '9') return kKeyDigit0 + static_cast<int>(virtualKey - '0');
  if (virtualKey >= 'A' && virtualKey <= 'Z') return kKeyLetterA + static_cast<int>(virtualKey - 'A');
  switch (virtualKey) {
    case VK_SPACE:
      return kKeySpace;
    case VK_UP:
      return kKeyUp;
    case VK_DOWN:
      return kKeyDown;
    case VK_LEFT:
      return kKeyLeft;
    case VK_RIGHT:
      return kKeyRight;
    default:
      return -1;
  }
}

bool EntryAcceptsCharacter(bool forParam, int paramKind, WPARAM character) {
  // Free text and backspace pass before the parameter kind is looked at.
  if (!forParam || character == kBackspace) return true;
  const bool sign = character == '+' || character == '-';
  switch (paramKind) {
    case kParamBool:
    case kParamInt:
    case kParamEnum:
      // Bool, int and enum fields take digits and signs: '7' and '-' pass, 'a' and '.' do not.
      return sign || IsDigit(character);
    case kParamDouble:
      return sign || character == '.' || IsDigit(character);
    default:
      // Any other kind lets every character through.
      return true;
  }
}

}  // namespace WinInputRules
