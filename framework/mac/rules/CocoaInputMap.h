#pragma once

#include <cstddef>

#include "framework/graphics/IPointerState.h"

// How the Cocoa view turns AppKit's event fields into the editor's input values.

// AppKit's modifier-flag bits the editor reads.
enum CocoaModifierBit : unsigned long {
  kCocoaShiftKeyMask = 1ul << 17,
  kCocoaControlKeyMask = 1ul << 18,
  kCocoaOptionKeyMask = 1ul << 19,
  kCocoaCommandKeyMask = 1ul << 20,
};

// rightButton: the event came from a right-button handler. Otherwise the left button is down and Command stands
// in for the right one, so a Command-click reports both.
IPointerState PointerStateOfModifiers(unsigned long modifierFlags, bool rightButton);

// What keyDown: does with a key.
struct CocoaKeyVerdict {
  enum Action { kDrop, kPassOn, kDispatch };
  Action mAction = kPassOn;
  int mKey = -1;  // the IKeyCode when dispatched
};

// keyCode: the hardware key code; characters: charactersIgnoringModifiers in UTF-16 units. Text of other than
// one character is dropped; the key code is looked up before the character.
CocoaKeyVerdict KeyVerdictOf(unsigned short keyCode, const char16_t* characters, std::size_t length);

// Whole wheel steps for the editor: deltaY truncated toward zero.
int WheelStepsOfDelta(double deltaY);

// Seconds between redraw ticks; frameRate is the editor's (always positive).
double TimerIntervalOfFrameRate(int frameRate);
